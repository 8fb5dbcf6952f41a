// SPDX-License-Identifier: MIT
// decimal_to_real keeps from_chars' contract for reals, however it is built:
// the nearest real, ties to even; out of range where that is an infinity, or
// zero for a number that is not, with the value left alone; no number, no
// plus sign, no locale.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "decimal_to_real.h"

namespace {

using valueio::detail::decimal_to_real;

constexpr double kUntouched = 42.0;  // what a refused text leaves behind
constexpr std::errc kOk{};
constexpr std::errc kRange = std::errc::result_out_of_range;
constexpr std::errc kNone = std::errc::invalid_argument;

template <class T>
struct Case {
  int line;
  const char* text;
  std::errc ec;
  int read;  // characters taken
  T want;    // kUntouched where ec is not kOk
};

template <class T>
void check(const Case<T>& c) {
  SCOPED_TRACE(c.line);
  SCOPED_TRACE(c.text);
  T value = static_cast<T>(kUntouched);
  const char* const last = c.text + std::strlen(c.text);
  const auto result = decimal_to_real(c.text, last, value);
  EXPECT_EQ(result.ec, c.ec);
  if (c.ec != kNone) {
    EXPECT_EQ(result.ptr - c.text, c.read);
  }
  if (std::isnan(c.want)) {
    EXPECT_TRUE(std::isnan(value));
  } else {
    EXPECT_EQ(value, c.want);
    EXPECT_EQ(std::signbit(value), std::signbit(c.want));
  }
}

TEST(decimal_to_real, reads_doubles_as_from_chars_does) {
  const double inf = std::numeric_limits<double>::infinity();
  const double untouched = kUntouched;
  const Case<double> cases[] = {
      {__LINE__, "1.5", kOk, 3, 1.5},
      {__LINE__, "0.1", kOk, 3, 0x1.999999999999ap-4},
      {__LINE__, "-2.5e3", kOk, 6, -2500.0},
      {__LINE__, ".5", kOk, 2, 0.5},
      {__LINE__, "5.", kOk, 2, 5.0},
      {__LINE__, "1.5x", kOk, 3, 1.5},
      {__LINE__, "1e", kOk, 1, 1.0},                   // an exponent needs digits
      {__LINE__, "1e+", kOk, 1, 1.0},
      {__LINE__, "1E2", kOk, 3, 100.0},
      {__LINE__, "-0", kOk, 2, -0.0},
      {__LINE__, "0e999", kOk, 5, 0.0},                // zero is in range at any exponent
      {__LINE__, "0.000e-999", kOk, 10, 0.0},
      {__LINE__, "0E5", kOk, 3, 0.0},                  // an exponent's digits are no digit of it
      {__LINE__, "9007199254740993", kOk, 16, 0x1p53},  // halfway: ties to even
      {__LINE__, "9007199254740995", kOk, 16, 0x1.0000000000002p53},
      {__LINE__, "1.00000000000000011102230246251565404236316680908203125", kOk, 55, 1.0},
      {__LINE__, "1.00000000000000011102230246251565404236316680908203126", kOk, 55,
       0x1.0000000000001p0},                         // one digit past halfway, 55 digits in
      {__LINE__, "2.5e-324", kOk, 8, 0x1p-1074},       // the least subnormal
      {__LINE__, "1e-310", kOk, 6, 0x0.012688b70e62bp-1022},
      {__LINE__, "1.7976931348623158e308", kOk, 22, 0x1.fffffffffffffp1023},
      {__LINE__, "inf", kOk, 3, inf},                  // spelled out, an infinity is in range
      {__LINE__, "-infinity", kOk, 9, -inf},
      {__LINE__, "INF", kOk, 3, inf},                  // in either case
      {__LINE__, "nan", kOk, 3, std::numeric_limits<double>::quiet_NaN()},
      {__LINE__, "1e-400", kRange, 6, untouched},
      {__LINE__, "-1e-400", kRange, 7, untouched},
      {__LINE__, "2e-324", kRange, 6, untouched},      // rounds to zero
      {__LINE__, "0.0000000000000000001e-310", kRange, 26, untouched},
      {__LINE__, "1.8e308", kRange, 7, untouched},
      {__LINE__, "-1e400", kRange, 6, untouched},
      {__LINE__, "1e999999999999", kRange, 14, untouched},
      {__LINE__, "", kNone, 0, untouched},
      {__LINE__, "abc", kNone, 0, untouched},
      {__LINE__, "+1", kNone, 0, untouched},           // no plus sign
      {__LINE__, " 1", kNone, 0, untouched},           // nor white space
      {__LINE__, "-", kNone, 0, untouched},
      {__LINE__, ".", kNone, 0, untouched},
      {__LINE__, "1,5", kOk, 1, 1.0},                  // no locale's decimal comma
  };
  for (const auto& c : cases) check(c);
}

TEST(decimal_to_real, reads_floats_as_from_chars_does) {
  const float untouched = static_cast<float>(kUntouched);
  const Case<float> cases[] = {
      {__LINE__, "0.1", kOk, 3, 0x1.99999ap-4f},
      {__LINE__, "16777217", kOk, 8, 0x1p24f},         // halfway: ties to even
      {__LINE__, "16777219", kOk, 8, 0x1.000004p24f},
      {__LINE__, "1e-45", kOk, 5, 0x1p-149f},          // the least subnormal
      {__LINE__, "1e-40", kOk, 5, 0x1.16c2p-133f},
      {__LINE__, "3.4028235e38", kOk, 12, 0x1.fffffep127f},
      {__LINE__, "-0.0", kOk, 4, -0.0f},
      {__LINE__, "7e-46", kRange, 5, untouched},       // rounds to zero
      {__LINE__, "3.40282357e38", kRange, 13, untouched},  // rounds to an infinity
      {__LINE__, "1e39", kRange, 4, untouched},        // a double, but no float
      {__LINE__, "x", kNone, 0, untouched},
  };
  for (const auto& c : cases) check(c);
}

#if defined(VALUEIO_USE_FAST_FLOAT) && defined(KEYWAY_STD_READS_REALS)
// A decimal text of random digits, point and exponent, from the least
// subnormals to beyond the largest reals, with zeros and long mantissas.
std::string random_decimal(std::mt19937_64& random) {
  std::uniform_int_distribution<int> digit_count(1, 30), digit(0, 9), exponent(-360, 330),
      coin(0, 3);
  std::string text = coin(random) == 0 ? "-" : "";
  const int digits = digit_count(random);
  const int point = std::uniform_int_distribution<int>(0, digits)(random);
  for (int i = 0; i < digits; ++i) {
    if (i == point) text += '.';
    text += static_cast<char>('0' + (coin(random) == 0 ? 0 : digit(random)));
  }
  if (coin(random) != 0) text += 'e' + std::to_string(exponent(random));
  return text;
}

template <class T>
void compare_with_from_chars(std::uint64_t seed) {
  std::mt19937_64 random(seed);
  for (int i = 0; i < 200000; ++i) {
    const std::string text = random_decimal(random);
    T mine = static_cast<T>(kUntouched), theirs = mine;
    const auto a = decimal_to_real(text.data(), text.data() + text.size(), mine);
    const auto b =
        std::from_chars(text.data(), text.data() + text.size(), theirs, std::chars_format::general);
    ASSERT_EQ(a.ec, b.ec) << text;
    ASSERT_EQ(a.ptr, b.ptr) << text;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(mine)),
              std::bit_cast<std::uint64_t>(static_cast<double>(theirs)))
        << text;
  }
}

TEST(decimal_to_real, reads_random_decimals_as_the_standard_library_does) {
  compare_with_from_chars<double>(20260101);
  compare_with_from_chars<float>(20260102);
}
#endif

}  // namespace
