// SPDX-License-Identifier: MIT
// The key geometry, step by step as the shop formula writes it.
#include "geometry.h"

#include <cmath>

namespace keyway {
namespace {

// D and K are scaled by 2^-kScale when their squares overflow: the larger of
// them is then at least 2^512, so its scaled square lies between 2^-176 and
// 2^848, well inside the range of a Real. Scaling by a power of two is exact,
// and so is scaling the root back.
constexpr int kScale = 600;

}  // namespace

KeyDepths key_depths(Real D, Real K, Real H, SquareRoot root) {
  KeyDepths depths;
  const Real d = D * D - K * K;
  if (std::isfinite(d)) {
    const Real s = root(d);
    depths.Y = (D - s) * 0.5;
  } else {
    const Real scaled_D = std::ldexp(D, -kScale);
    const Real scaled_K = std::ldexp(K, -kScale);
    const Real s = std::ldexp(root(scaled_D * scaled_D - scaled_K * scaled_K),
                              kScale);
    // Halving before subtracting gives the same Y wherever D - s is finite,
    // and a finite Y for a huge negative D too.
    depths.Y = D * 0.5 - s * 0.5;
  }
  depths.M = D - (H * 0.5 + depths.Y);
  depths.N = depths.M + H;
  depths.Q = D - depths.M;
  depths.R = H - depths.Q;
  return depths;
}

}  // namespace keyway
