// SPDX-License-Identifier: MIT
// ndp: the least precision whose text reads back within 10^-9.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>
#include <valueio/valueio.h>

#include "decimals.h"
#include "stdio_capture.h"

namespace {

struct Case {
  int line;
  double value;  // read as a 32-bit real when letters name VAL_FLOAT
  const char* letters;
  int want;
};

int decimals(const Case& c) {
  if (valueio::cf(c.letters) == valueio::VAL_FLOAT) {
    const float f = static_cast<float>(c.value);
    return valueio::ndp(&f, c.letters);
  }
  return valueio::ndp(&c.value, c.letters);
}

TEST(ndp, finds_the_least_precision_that_reads_back_within_the_tolerance) {
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {__LINE__, 1.0, "lf", 0},
      {__LINE__, 0.0, "lf", 0},
      {__LINE__, 0.25, "lf", 2},
      {__LINE__, -0.25, "lf", 2},
      {__LINE__, 0.3, "lf", 1},
      {__LINE__, 0.1 + 0.2, "lf", 1},         // "0.3" misses by 5.6e-17
      {__LINE__, 1.0 / 3, "lf", 9},
      {__LINE__, 2.0 / 3, "lf", 9},
      {__LINE__, 3.14159, "lf", 5},
      {__LINE__, 1234.5678, "lf", 4},
      {__LINE__, 123456789.123, "lf", 3},
      {__LINE__, 1e-12, "lf", 0},             // below the tolerance: "0"
      {__LINE__, 5e-10, "lf", 0},
      {__LINE__, 1e-9, "lf", 9},              // "0" misses by exactly 10^-9
      {__LINE__, 1.5e-9, "lf", 9},
      {__LINE__, 1e20, "lf", 0},
      {__LINE__, 1e20, "le", 0},
      {__LINE__, 1234.5678, "le", 7},
      {__LINE__, 1234.5678, "lg", 8},
      {__LINE__, 1234.5678, "lge", 8},        // the first real letter, "g"
      {__LINE__, 0.25, "lF", 2},              // "F" is fixed notation too
      {__LINE__, 0.1, "f", 1},                // the 32-bit real nearest 0.1
      {__LINE__, 0.1, "hlf", 1},              // VAL_FLOAT without "f" alone
      {__LINE__, 1234.5678, "f", 4},          // "1234.568" is another float
      {__LINE__, 1e300, "lf", 0},             // a 301-digit text reads back
      {__LINE__, 1e22, "lf", 0},
      {__LINE__, inf, "lf", 10},
      {__LINE__, -inf, "le", 10},
      {__LINE__, std::numeric_limits<double>::quiet_NaN(), "lf", 10},
      {__LINE__, std::numeric_limits<double>::max(), "le", 10},  // rounds up out of range
      {__LINE__, std::numeric_limits<double>::denorm_min(), "le", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(decimals(c), c.want);
  }
}

// ndp reads its letters as cf does and writes cf's error line for letters
// that name no kind; the value is a double unless they name VAL_FLOAT.
TEST(ndp, writes_the_error_line_of_cf_for_letters_that_name_no_kind) {
  struct Row {
    int line;
    const char* letters;
    int want;
    const char* out;  // everything written to standard output
  };
  const Row rows[] = {
      {__LINE__, "lf", 4, ""},
      {__LINE__, "c", 4, ""},   // the code of a character is 0, not an error
      {__LINE__, "d", 4, ""},
      {__LINE__, "le", 7, ""},
      {__LINE__, "x", 4, "cf ERROR\n"},
      {__LINE__, "h", 4, "cf ERROR\n"},
  };
  const double x = 1234.5678;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    int got = 0;
    EXPECT_EQ(testing_io::capture_output([&] { got = valueio::ndp(&x, row.letters); }), row.out);
    EXPECT_EQ(got, row.want);
  }
}

TEST(ndp, tolerance_is_the_double_nearest_to_one_billionth) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(valueio::detail::kTolerance),
            0x3E112E0BE826D695u);
}

}  // namespace
