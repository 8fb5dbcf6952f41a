// SPDX-License-Identifier: MIT
// The key geometry on its own: the results that docs/geometry.md and
// keyway(1) give, and inputs so large that D*D - K*K overflows.
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "geometry.h"

namespace {

using keyway::KeyDepths;
using keyway::Real;

// What the square root was asked for since the last reset.
int root_calls = 0;
int negative_roots = 0;

Real counting_root(Real x) {
  ++root_calls;
  if (x < 0) {
    ++negative_roots;
    return 0;
  }
  return std::sqrt(x);
}

KeyDepths depths_of(Real D, Real K, Real H) {
  root_calls = 0;
  negative_roots = 0;
  return keyway::key_depths(D, K, H, counting_root);
}

std::string four_decimals(Real x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", x);
  return text;
}

// The first two rows are the defaults of docs/geometry.md's table and the
// first example of keyway(1) (docs/keyway.1.in); then the edges.
TEST(key_depths, gives_the_documented_depths) {
  struct Case {
    int line;
    Real D, K, H;
    const char *M, *N, *Q, *R;
    int negative_roots;
  };
  const Case cases[] = {
      {__LINE__, 1.0, 0.25, 0.3, "0.8341", "1.1341", "0.1659", "0.1341", 0},
      {__LINE__, 2, 0.5, 0.5, "1.7182", "2.2182", "0.2818", "0.2182", 0},
      // s = 0 exactly, with no domain error.
      {__LINE__, 1, 1, 0.3, "0.3500", "0.6500", "0.6500", "-0.3500", 0},
      // Key wider than the shaft: the root of a negative number is 0.
      {__LINE__, 1, 2, 0.3, "0.3500", "0.6500", "0.6500", "-0.3500", 1},
      {__LINE__, 0, 0, 0, "0.0000", "0.0000", "0.0000", "0.0000", 0},
      {__LINE__, 0, 0.25, 0.3, "-0.1500", "0.1500", "0.1500", "0.1500", 1},
      // A negative diameter is used as it is.
      {__LINE__, -1, 0.25, 0.3, "-0.1659", "0.1341", "-0.8341", "1.1341", 0},
      // s rounds to D, so the chordal height is 0.
      {__LINE__, 1e10, 0.25, 0.3, "9999999999.8500", "10000000000.1500",
       "0.1500", "0.1500", 0},
      // K*K overflows: still one root, of a negative number.
      {__LINE__, 1, 1e200, 0.3, "0.3500", "0.6500", "0.6500", "-0.3500", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const KeyDepths got = depths_of(c.D, c.K, c.H);
    EXPECT_EQ(four_decimals(got.M), c.M);
    EXPECT_EQ(four_decimals(got.N), c.N);
    EXPECT_EQ(four_decimals(got.Q), c.Q);
    EXPECT_EQ(four_decimals(got.R), c.R);
    EXPECT_EQ(root_calls, 1);
    EXPECT_EQ(negative_roots, c.negative_roots);
  }
}

// Scaling all three inputs by a power of two scales every exact result by the
// same power, so beyond the overflow of D*D - K*K the depths must be those of
// the ordinary inputs, scaled, to the last bit.
TEST(key_depths, beyond_the_overflow_of_the_squares_scales_like_ordinary_inputs) {
  struct Case {
    int line;
    Real D, K, H;
    int exponent;
  };
  const Case cases[] = {
      // The last power of two whose square is finite, and the first that
      // overflows.
      {__LINE__, 1.0, 0.25, 0.3, 511},
      {__LINE__, 1.0, 0.25, 0.3, 512},
      {__LINE__, 2, 0.5, 0.5, 600},
      {__LINE__, 1, 1, 0.3, 600},
      {__LINE__, 1, 2, 0.3, 600},
      {__LINE__, 0, 0.25, 0.3, 600},
      // Near the top of the range D - s itself would overflow.
      {__LINE__, -1.5, 0.25, 0.3, 1023},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const KeyDepths ordinary = depths_of(c.D, c.K, c.H);
    const int ordinary_negative_roots = negative_roots;
    const KeyDepths huge =
        depths_of(std::ldexp(c.D, c.exponent), std::ldexp(c.K, c.exponent),
                  std::ldexp(c.H, c.exponent));
    EXPECT_EQ(huge.Y, std::ldexp(ordinary.Y, c.exponent));
    EXPECT_EQ(huge.M, std::ldexp(ordinary.M, c.exponent));
    EXPECT_EQ(huge.N, std::ldexp(ordinary.N, c.exponent));
    EXPECT_EQ(huge.Q, std::ldexp(ordinary.Q, c.exponent));
    EXPECT_EQ(huge.R, std::ldexp(ordinary.R, c.exponent));
    EXPECT_TRUE(std::isfinite(huge.M) && std::isfinite(huge.N) &&
                std::isfinite(huge.Q) && std::isfinite(huge.R));
    EXPECT_EQ(root_calls, 1);
    EXPECT_EQ(negative_roots, ordinary_negative_roots);
  }
}

// At 1e200 the key's chordal height is far below the last digit of D, so the
// written steps give M = N = D, Q = 0 and R = H.
TEST(key_depths, huge_diameter_with_an_ordinary_key_gives_finite_depths) {
  const KeyDepths got = depths_of(1e200, 0.25, 0.3);
  EXPECT_EQ(got.Y, 0.0);
  EXPECT_EQ(got.M, 1e200);
  EXPECT_EQ(got.N, 1e200);
  EXPECT_EQ(got.Q, 0.0);
  EXPECT_EQ(got.R, 0.3);
  EXPECT_EQ(root_calls, 1);
  EXPECT_EQ(negative_roots, 0);
}

}  // namespace
