// SPDX-License-Identifier: MIT
// The shortest decimal of a real and what the fast core reads from it: its
// digits, their rounding, whether they are the value itself, and how the
// reals around the value lie. Where these answer wrong the formatter's text
// often comes out the same, so the routines' own tests cannot always tell.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "shortest.h"

namespace {

using valueio::detail::Digits;
using valueio::detail::Shortest;
using valueio::detail::shortest;
constexpr auto kDouble = valueio::detail::Kind::float64;
constexpr auto kFloat = valueio::detail::Kind::float32;

std::string digits_of(const Digits& d) { return std::string(d.digits, d.count); }

TEST(shortest, gives_the_fewest_digits_that_read_back_and_their_point) {
  struct Case {
    int line;
    double value;
    valueio::detail::Kind kind;
    const char* digits;  // "" for a value without digits
    int point;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {__LINE__, 0.25, kDouble, "25", 0},
      {__LINE__, 1234.5, kDouble, "12345", 4},
      {__LINE__, -0.001, kDouble, "1", -2},
      {__LINE__, 0.1, kDouble, "1", 0},
      {__LINE__, 0.1, kFloat, "1", 0},              // the float nearest 0.1
      {__LINE__, 1.0 / 3, kDouble, "3333333333333333", 0},
      {__LINE__, 1.0 / 3, kFloat, "33333334", 0},
      {__LINE__, 123456789012345678.0, kDouble, "12345678901234568", 18},
      {__LINE__, 1e21, kDouble, "1", 22},
      {__LINE__, 1.5e300, kDouble, "15", 301},      // an exponent of three digits
      {__LINE__, 1e-300, kDouble, "1", -299},
      {__LINE__, 5e-324, kDouble, "5", -323},
      {__LINE__, 16777216.0, kFloat, "16777216", 8},
      {__LINE__, 0.0, kDouble, "", 0},
      {__LINE__, -0.0, kDouble, "", 0},
      {__LINE__, inf, kDouble, "", 0},
      {__LINE__, std::nan(""), kDouble, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Shortest s = shortest(c.value, c.kind);
    EXPECT_EQ(s.has_digits, *c.digits != '\0');
    EXPECT_EQ(s.negative, std::signbit(c.value));
    if (!s.has_digits) continue;
    EXPECT_EQ(digits_of(s), c.digits);
    EXPECT_EQ(s.point, c.point);
    EXPECT_EQ(valueio::detail::significand_of(s), std::stoull(c.digits));
  }
}

TEST(shortest, rounds_to_fewer_digits_half_up_and_tells_a_tie) {
  struct Case {
    int line;
    double value;
    int keep;
    const char* digits;
    int point;
    bool tie;
  };
  const Case cases[] = {
      {__LINE__, 1.25, 2, "13", 1, true},     // exactly half: a tie, rounded up
      {__LINE__, 1.251, 2, "13", 1, false},   // more than half
      {__LINE__, 1.24, 2, "12", 1, false},
      {__LINE__, 1.26, 1, "1", 1, false},
      {__LINE__, 1.5, 1, "2", 1, true},
      {__LINE__, 0.996, 2, "10", 1, false},   // 99.6 to 100: one place higher
      {__LINE__, 0.996, 0, "1", 1, false},    // above its first digit, rounded up
      {__LINE__, 0.4, 0, "", 0, false},       // ... and down
      {__LINE__, 0.996, -1, "", 0, false},    // below half a unit: zero
      {__LINE__, 0.996, 3, "996", 0, false},  // nothing dropped
      {__LINE__, 0.996, 5, "996", 0, false},
      {__LINE__, 199.5, 3, "200", 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto r = valueio::detail::round_to(shortest(c.value, kDouble), c.keep);
    EXPECT_EQ(digits_of(r), c.digits);
    if (r.count > 0) {
      EXPECT_EQ(r.point, c.point);
    }
    EXPECT_EQ(r.tie, c.tie);
  }
}

// Only a power of two has a real nearer below it than above it, and only
// from the second power of the normal range up; is_exact knows the integers
// below the type's 2^digits and the powers of two whose shortest decimal is
// exact.
TEST(shortest, tells_how_the_reals_around_a_value_lie) {
  struct Case {
    int line;
    double value;
    valueio::detail::Kind kind;
    bool evenly_spaced;
    bool exact;
    double spacing_above;
  };
  const double dmin = std::numeric_limits<double>::min();
  const double fmin = std::numeric_limits<float>::min();
  const Case cases[] = {
      {__LINE__, 1.0, kDouble, false, true, 0x1p-52},
      {__LINE__, 1.5, kDouble, true, false, 0x1p-52},
      {__LINE__, -2.0, kDouble, false, true, 0x1p-51},
      {__LINE__, 0.25, kDouble, false, true, 0x1p-54},
      {__LINE__, 0.1, kDouble, true, false, 0x1p-56},
      {__LINE__, 3.0, kDouble, true, true, 0x1p-51},
      {__LINE__, 0x1p53, kDouble, false, true, 2.0},      // "9007199254740992"
      {__LINE__, 0x1p54, kDouble, false, true, 4.0},      // all 17 digits
      {__LINE__, 0x1p55, kDouble, false, false, 8.0},     // "3602879701896397" and a power of ten
      {__LINE__, 0x1p60, kDouble, false, false, 256.0},
      {__LINE__, 0x1p-20, kDouble, false, true, 0x1p-72},   // "95367431640625" 10^-20
      {__LINE__, 0x1p-23, kDouble, false, true, 0x1p-75},   // 17 digits
      {__LINE__, 0x1p-24, kDouble, false, false, 0x1p-76},  // 16 digits, the last rounded
      {__LINE__, 0x1p-30, kDouble, false, false, 0x1p-82},
      {__LINE__, 0x1p-100, kDouble, false, false, 0x1p-152},
      {__LINE__, dmin, kDouble, true, false, 0x1p-1074},  // subnormals below: the same spacing
      {__LINE__, 2 * dmin, kDouble, false, false, 0x1p-1073},
      {__LINE__, 5e-324, kDouble, true, false, 0x1p-1074},
      {__LINE__, 1 + 0x1p-52, kDouble, true, false, 0x1p-52},   // the lowest significand bit
      {__LINE__, 1.0, kFloat, false, true, 0x1p-23},
      {__LINE__, 3.0, kFloat, true, true, 0x1p-22},
      {__LINE__, 0.1, kFloat, true, false, 0x1p-27},
      {__LINE__, 0x1p24, kFloat, false, true, 2.0},       // "16777216"
      {__LINE__, 0x1p25, kFloat, false, true, 4.0},
      {__LINE__, 0x1p30, kFloat, false, false, 128.0},    // "10737418" and a power of ten
      {__LINE__, 0x1p-20, kFloat, false, false, 0x1p-43},
      {__LINE__, 0.5, kFloat, false, true, 0x1p-24},
      {__LINE__, 1 + 0x1p-23, kFloat, true, false, 0x1p-23},
      {__LINE__, fmin, kFloat, true, false, 0x1p-149},          // a power of two, spaced as a float
      {__LINE__, 2 * fmin, kFloat, false, false, 0x1p-148},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Shortest s = shortest(c.value, c.kind);
    EXPECT_EQ(valueio::detail::evenly_spaced(s), c.evenly_spaced);
    EXPECT_EQ(valueio::detail::is_exact(s), c.exact);
    EXPECT_EQ(valueio::detail::nearer_reads_back(s), c.evenly_spaced || c.exact);
    EXPECT_EQ(valueio::detail::spacing_above(s), c.spacing_above);
  }
  // 2^-k is exactly 5^k times 10^-k, and 5^k has at most 17 digits up to
  // k = 23: the shortest decimal is the value itself. From 2^-24 on it is not.
  for (int k = 1; k <= 30; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(valueio::detail::is_exact(shortest(std::ldexp(1.0, -k), kDouble)), k <= 23);
  }
}

}  // namespace
