// SPDX-License-Identifier: MIT
// The table of ANSI B17.1 fits for inch keys, its lookup by class, kind and
// key size, and the side fit that a row's tolerances make.
#include "inch_fits.h"

#include <cstddef>
#include <iterator>

#include "standard_keys.h"

namespace keyway {
namespace {

// Which keys a row is for: the kind of key and whether it is square
// (height = width) or rectangular; taper rows take either form.
enum class RowKeys { parallel_square, parallel_rectangular, taper };

struct InchFitRow {
  InchFitClass fit;
  RowKeys keys;
  Inches32 over;  // key widths over `over` up to and including `to`
  Inches32 to;
  InchFit tolerances;  // thousandths of an inch
};

constexpr Inches32 kNone{0};

// ANSI B17.1-1967 (R2013), "Fits for Parallel and Taper Keys", as
// Machinery's Handbook reprints it ("ANSI Standard Fits for Parallel and
// Taper Keys", 31st edition): the side fit columns (the key's and the
// keyseat's width tolerance) and the key's depth tolerance, rows in the
// table's order. The keyseat width tolerance holds for the shaft and the hub
// alike; the table's "fit range" column is what side_fit derives from them.
//
// The class 1 rows are checked against the reprint of Engineers Edge
// ("Standard Design Fits for Parallel and Taper Keys per ANSI B17.1") and,
// up to 1 in, against a maker's catalogue (Keystone, "ANSI Standard Fits
// for Keys"); the class 2 rows still await a second printing.
//
// key width: upper, lower; key height: upper, lower; keyseat width.
constexpr InchFitRow kRows[] = {
    // Class 1, parallel keys from bar stock: clearance or metal to metal.
    {InchFitClass::class1, RowKeys::parallel_square, kNone, inches(0, 1, 2),
     {{0, -2}, {0, -2}, {2, 0}}},
    {InchFitClass::class1, RowKeys::parallel_square, inches(0, 1, 2), inches(0, 3, 4),
     {{0, -2}, {0, -2}, {3, 0}}},
    {InchFitClass::class1, RowKeys::parallel_square, inches(0, 3, 4), inches(1),
     {{0, -3}, {0, -3}, {3, 0}}},
    {InchFitClass::class1, RowKeys::parallel_square, inches(1), inches(1, 1, 2),
     {{0, -3}, {0, -3}, {4, 0}}},
    {InchFitClass::class1, RowKeys::parallel_square, inches(1, 1, 2), inches(2, 1, 2),
     {{0, -4}, {0, -4}, {4, 0}}},
    {InchFitClass::class1, RowKeys::parallel_square, inches(2, 1, 2), inches(3, 1, 2),
     {{0, -6}, {0, -6}, {4, 0}}},
    {InchFitClass::class1, RowKeys::parallel_rectangular, kNone, inches(0, 1, 2),
     {{0, -3}, {0, -3}, {2, 0}}},
    {InchFitClass::class1, RowKeys::parallel_rectangular, inches(0, 1, 2), inches(0, 3, 4),
     {{0, -3}, {0, -3}, {3, 0}}},
    {InchFitClass::class1, RowKeys::parallel_rectangular, inches(0, 3, 4), inches(1),
     {{0, -4}, {0, -4}, {3, 0}}},
    {InchFitClass::class1, RowKeys::parallel_rectangular, inches(1), inches(1, 1, 2),
     {{0, -4}, {0, -4}, {4, 0}}},
    {InchFitClass::class1, RowKeys::parallel_rectangular, inches(1, 1, 2), inches(3),
     {{0, -5}, {0, -5}, {4, 0}}},
    {InchFitClass::class1, RowKeys::parallel_rectangular, inches(3), inches(4),
     {{0, -6}, {0, -6}, {4, 0}}},
    {InchFitClass::class1, RowKeys::parallel_rectangular, inches(4), inches(6),
     {{0, -8}, {0, -8}, {4, 0}}},
    {InchFitClass::class1, RowKeys::parallel_rectangular, inches(6), inches(7),
     {{0, -13}, {0, -13}, {4, 0}}},
    // Class 2, keys from keystock: possible interference.
    {InchFitClass::class2, RowKeys::parallel_square, kNone, inches(1, 1, 4),
     {{1, 0}, {1, 0}, {2, 0}}},
    {InchFitClass::class2, RowKeys::parallel_square, inches(1, 1, 4), inches(3),
     {{2, 0}, {2, 0}, {2, 0}}},
    {InchFitClass::class2, RowKeys::parallel_square, inches(3), inches(3, 1, 2),
     {{3, 0}, {3, 0}, {2, 0}}},
    {InchFitClass::class2, RowKeys::parallel_rectangular, kNone, inches(1, 1, 4),
     {{1, 0}, {5, -5}, {2, 0}}},
    {InchFitClass::class2, RowKeys::parallel_rectangular, inches(1, 1, 4), inches(3),
     {{2, 0}, {5, -5}, {2, 0}}},
    {InchFitClass::class2, RowKeys::parallel_rectangular, inches(3), inches(7),
     {{3, 0}, {5, -5}, {2, 0}}},
    // Its last row: square taper keys up to 3-1/2 in, rectangular up to 7.
    {InchFitClass::class2, RowKeys::taper, kNone, inches(1, 1, 4), {{1, 0}, {5, 0}, {2, 0}}},
    {InchFitClass::class2, RowKeys::taper, inches(1, 1, 4), inches(3), {{2, 0}, {5, 0}, {2, 0}}},
    {InchFitClass::class2, RowKeys::taper, inches(3), inches(7), {{3, 0}, {5, 0}, {2, 0}}},
};

// The rows of each class and kind of key follow one another from the
// smallest width up, each starting where the one before it ends: a slip
// in a bound would leave widths without a row, or give them two.
constexpr bool rows_follow_on() {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const bool continues =
        i > 0 && kRows[i].fit == kRows[i - 1].fit && kRows[i].keys == kRows[i - 1].keys;
    const int start = continues ? kRows[i - 1].to.count : kNone.count;
    if (kRows[i].over.count != start || kRows[i].to.count <= start) return false;
  }
  return true;
}
static_assert(rows_follow_on(), "a row does not start where the one before it ends");

constexpr Real kWidestSquareTaperKey = 3.5;

RowKeys keys_of(KeyKind kind, bool square) {
  if (kind == KeyKind::taper) return RowKeys::taper;
  return square ? RowKeys::parallel_square : RowKeys::parallel_rectangular;
}

}  // namespace

std::optional<InchFit> inch_fit(InchFitClass fit, KeyKind kind, double width_in,
                                double height_in) {
  // Class 1 is for parallel keys only.
  if (fit == InchFitClass::class1 && kind == KeyKind::taper) return std::nullopt;
  const bool square = height_in == width_in;
  if (kind == KeyKind::taper && square && width_in > kWidestSquareTaperKey) return std::nullopt;
  const RowKeys keys = keys_of(kind, square);
  for (const InchFitRow& row : kRows) {
    if (row.fit == fit && row.keys == keys && width_in > row.over.inches() &&
        width_in <= row.to.inches()) {
      return row.tolerances;
    }
  }
  return std::nullopt;
}

SideFit side_fit(const InchFit& fit) {
  return {fit.keyseat_width.upper - fit.key_width.lower,
          fit.keyseat_width.lower - fit.key_width.upper};
}

}  // namespace keyway
