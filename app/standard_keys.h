// SPDX-License-Identifier: MIT
// The standard keys for shafts by diameter (ANSI B17.1, "Key Size Versus
// Shaft Diameter"): for each range of shaft diameters, the key's width and
// the heights of its square and its rectangular form. Lengths are in inches,
// held as whole 32nds so that the table's fractions are exact and can be
// written as fractions again.
#ifndef KEYWAY_APP_STANDARD_KEYS_H
#define KEYWAY_APP_STANDARD_KEYS_H

#include <span>
#include <string>

#include <valueio/valueio.h>

namespace keyway {

using valueio::Real;

// A length in 32nds of an inch.
struct Inches32 {
  int count;

  Real inches() const { return count / 32.0; }
};

// whole and numerator/denominator of an inch, as the table writes it:
// inches(1, 1, 4) is 1-1/4 in. The denominator divides 32.
constexpr Inches32 inches(int whole, int numerator = 0, int denominator = 1) {
  return {whole * 32 + numerator * (32 / denominator)};
}

// The two forms of a standard key: as high as it is wide, or lower.
enum class KeyShape { square, rectangular };

// One row of the table: shafts over `over` up to and including `to`.
struct StandardKeyRow {
  Inches32 over;
  Inches32 to;
  Inches32 width;
  Inches32 square_height;
  Inches32 rectangular_height;  // 0 where the table has no rectangular key

  bool has(KeyShape shape) const {
    return shape == KeyShape::square || rectangular_height.count > 0;
  }
  Inches32 height(KeyShape shape) const {
    return shape == KeyShape::square ? square_height : rectangular_height;
  }
};

// Every row, from the smallest shafts up; each row's `over` is the `to` of
// the row before.
std::span<const StandardKeyRow> standard_key_rows();

// The row for a shaft of diameter inches: the one with over < D <= to, or
// nullptr for a shaft of 5/16 in or less, or over 11 in.
//   standard_key_row(1.25)->width is 1/4 in; standard_key_row(1.26)->width
//   is 5/16 in.
const StandardKeyRow* standard_key_row(Real diameter);

// The length as a whole number of inches and a fraction in lowest terms, as
// the table writes it: "3/32", "1-1/4", "2", "0".
//   fraction_text(inches(1, 3, 8)) is "1-3/8".
std::string fraction_text(Inches32 length);

}  // namespace keyway

#endif  // KEYWAY_APP_STANDARD_KEYS_H
