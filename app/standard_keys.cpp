// SPDX-License-Identifier: MIT
// The table of standard keys, its lookup by shaft diameter, and lengths
// written as the table writes them.
#include "standard_keys.h"

#include <numeric>

namespace keyway {
namespace {

constexpr Inches32 kNone{0};

// over, to (and including), width, square height, rectangular height.
constexpr StandardKeyRow kRows[] = {
    {inches(0, 5, 16), inches(0, 7, 16), inches(0, 3, 32), inches(0, 3, 32), kNone},
    {inches(0, 7, 16), inches(0, 9, 16), inches(0, 1, 8), inches(0, 1, 8), inches(0, 3, 32)},
    {inches(0, 9, 16), inches(0, 7, 8), inches(0, 3, 16), inches(0, 3, 16), inches(0, 1, 8)},
    {inches(0, 7, 8), inches(1, 1, 4), inches(0, 1, 4), inches(0, 1, 4), inches(0, 3, 16)},
    {inches(1, 1, 4), inches(1, 3, 8), inches(0, 5, 16), inches(0, 5, 16), inches(0, 1, 4)},
    {inches(1, 3, 8), inches(1, 3, 4), inches(0, 3, 8), inches(0, 3, 8), inches(0, 1, 4)},
    {inches(1, 3, 4), inches(2, 1, 4), inches(0, 1, 2), inches(0, 1, 2), inches(0, 3, 8)},
    {inches(2, 1, 4), inches(2, 3, 4), inches(0, 5, 8), inches(0, 5, 8), inches(0, 7, 16)},
    {inches(2, 3, 4), inches(3, 1, 4), inches(0, 3, 4), inches(0, 3, 4), inches(0, 1, 2)},
    {inches(3, 1, 4), inches(3, 3, 4), inches(0, 7, 8), inches(0, 7, 8), inches(0, 5, 8)},
    {inches(3, 3, 4), inches(4, 1, 2), inches(1), inches(1), inches(0, 3, 4)},
    {inches(4, 1, 2), inches(5, 1, 2), inches(1, 1, 4), inches(1, 1, 4), inches(0, 7, 8)},
    {inches(5, 1, 2), inches(6, 1, 2), inches(1, 1, 2), inches(1, 1, 2), inches(1)},
    {inches(6, 1, 2), inches(7, 1, 2), inches(1, 3, 4), inches(1, 3, 4), inches(1, 1, 2)},
    {inches(7, 1, 2), inches(9), inches(2), inches(2), inches(1, 1, 2)},
    {inches(9), inches(11), inches(2, 1, 2), inches(2, 1, 2), inches(1, 3, 4)},
};

}  // namespace

std::span<const StandardKeyRow> standard_key_rows() { return kRows; }

const StandardKeyRow* standard_key_row(Real diameter) {
  for (const StandardKeyRow& row : kRows) {
    if (diameter > row.over.inches() && diameter <= row.to.inches()) return &row;
  }
  return nullptr;
}

std::string fraction_text(Inches32 length) {
  const int whole = length.count / 32;
  const int part = length.count % 32;
  if (part == 0) return std::to_string(whole);
  const int common = std::gcd(part, 32);
  std::string fraction = std::to_string(part / common) + "/" + std::to_string(32 / common);
  return whole == 0 ? fraction : std::to_string(whole) + "-" + fraction;
}

}  // namespace keyway
