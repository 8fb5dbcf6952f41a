// SPDX-License-Identifier: MIT
// The table of standard keys as the tests know it, row by row in inches as
// the standard prints it, apart from the program's own table: shafts over
// `over` up to and including `to`, the key's width, the height of its square
// and of its rectangular form (0 where there is none).
#ifndef KEYWAY_TESTS_APP_STANDARD_KEY_TABLE_H
#define KEYWAY_TESTS_APP_STANDARD_KEY_TABLE_H

#include <optional>

namespace keyway_test {

struct KeyRow {
  double over, to, width, square, rectangular;
};

inline constexpr KeyRow kKeyRows[] = {
    {5 / 16., 7 / 16., 3 / 32., 3 / 32., 0},
    {7 / 16., 9 / 16., 1 / 8., 1 / 8., 3 / 32.},
    {9 / 16., 7 / 8., 3 / 16., 3 / 16., 1 / 8.},
    {7 / 8., 1 + 1 / 4., 1 / 4., 1 / 4., 3 / 16.},
    {1 + 1 / 4., 1 + 3 / 8., 5 / 16., 5 / 16., 1 / 4.},
    {1 + 3 / 8., 1 + 3 / 4., 3 / 8., 3 / 8., 1 / 4.},
    {1 + 3 / 4., 2 + 1 / 4., 1 / 2., 1 / 2., 3 / 8.},
    {2 + 1 / 4., 2 + 3 / 4., 5 / 8., 5 / 8., 7 / 16.},
    {2 + 3 / 4., 3 + 1 / 4., 3 / 4., 3 / 4., 1 / 2.},
    {3 + 1 / 4., 3 + 3 / 4., 7 / 8., 7 / 8., 5 / 8.},
    {3 + 3 / 4., 4 + 1 / 2., 1, 1, 3 / 4.},
    {4 + 1 / 2., 5 + 1 / 2., 1 + 1 / 4., 1 + 1 / 4., 7 / 8.},
    {5 + 1 / 2., 6 + 1 / 2., 1 + 1 / 2., 1 + 1 / 2., 1},
    {6 + 1 / 2., 7 + 1 / 2., 1 + 3 / 4., 1 + 3 / 4., 1 + 1 / 2.},
    {7 + 1 / 2., 9, 2, 2, 1 + 1 / 2.},
    {9, 11, 2 + 1 / 2., 2 + 1 / 2., 1 + 3 / 4.},
};

// The row for a shaft of diameter, by a search of its own.
inline std::optional<KeyRow> key_row_for(double diameter) {
  for (const KeyRow& row : kKeyRows) {
    if (row.over < diameter && diameter <= row.to) return row;
  }
  return std::nullopt;
}

}  // namespace keyway_test

#endif  // KEYWAY_TESTS_APP_STANDARD_KEY_TABLE_H
