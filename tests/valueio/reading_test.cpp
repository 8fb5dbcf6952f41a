// SPDX-License-Identifier: MIT
// How the number of an answer is read: every form, the boundaries of each,
// and the answers that would be cut short into another number. Each row is
// read by the library (from_text, which prompts read with) and by the
// reference model, which must agree with it and with the row.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <valueio/typed.h>

#include "number_reading.h"
#include "page_end.h"

namespace {

enum Read { number, unreadable, overflow };

struct RealCase {
  int line;
  const char* answer;
  Read read;
  double want;       // the number, for a row that reads one
  const char* rest;  // what is left after the number
};

const RealCase kRealCases[] = {
    // Plain decimals.
    {__LINE__, "2.5", number, 2.5, ""},
    {__LINE__, "-.5", number, -0.5, ""},
    {__LINE__, "+7.", number, 7, ""},
    {__LINE__, "+25", number, 25, ""},
    {__LINE__, "1e3", number, 1000, ""},
    {__LINE__, " \t\v\f3", number, 3, ""},  // all white space skipped
    {__LINE__, "2.5 in", number, 2.5, " in"},
    {__LINE__, "1.5x", number, 1.5, "x"},
    {__LINE__, "7e", number, 7, "e"},  // an exponent needs its digits
    {__LINE__, "2.5.3", number, 2.5, ".3"},
    {__LINE__, "12 3", number, 12, " 3"},  // a blank ends the number
    {__LINE__, "2.5E3", number, 2500, ""},
    {__LINE__, "2.5E-3", number, 0.0025, ""},
    // Grouped as the printer writes them: 1 to 3 digits, then groups of
    // exactly three.
    {__LINE__, "1,234.5", number, 1234.5, ""},
    {__LINE__, "-12,345,678", number, -12345678, ""},
    {__LINE__, "999,999", number, 999999, ""},
    {__LINE__, "1,234.", number, 1234, ""},
    {__LINE__, "1,234,567.25e2", number, 123456725, ""},
    {__LINE__, "1,000 in", number, 1000, " in"},
    {__LINE__, "1, 5", number, 1, ", 5"},  // a comma before a blank ends it
    {__LINE__, "1,5", unreadable, 0, ""},  // a decimal comma, not valueio's
    {__LINE__, "1,23", unreadable, 0, ""},
    {__LINE__, "1,2345", unreadable, 0, ""},
    {__LINE__, "1,234,5", unreadable, 0, ""},
    {__LINE__, "1234,567", unreadable, 0, ""},  // four digits before a comma
    {__LINE__, ",123", unreadable, 0, ""},
    {__LINE__, "1,2x4", unreadable, 0, ""},  // a group is a comma and three digits
    {__LINE__, "1,23x", unreadable, 0, ""},
    {__LINE__, "1,x34", number, 1, ",x34"},
    {__LINE__, "1,000e", number, 1000, "e"},  // an exponent needs its digits here too
    {__LINE__, "1,1/4", unreadable, 0, ""},   // only "-" or a blank joins a fraction
    // Engineering text: one blank, then "E".
    {__LINE__, "12.5 E-3", number, 0.0125, ""},
    {__LINE__, "-12.5 E3", number, -12500, ""},
    {__LINE__, "1 E21", number, 1e21, ""},
    {__LINE__, "500 E-3 m", number, 0.5, " m"},
    {__LINE__, "12.5 e-3", number, 12.5, " e-3"},
    {__LINE__, "12.5  E3", number, 12.5, "  E3"},
    {__LINE__, "1 E", number, 1, " E"},
    {__LINE__, "1 E999", overflow, 0, ""},
    // Inch fractions.
    {__LINE__, "1/4", number, 0.25, ""},
    {__LINE__, "5/16", number, 0.3125, ""},
    {__LINE__, "3/2", number, 1.5, ""},
    {__LINE__, "0/4", number, 0, ""},
    {__LINE__, "1-1/4", number, 1.25, ""},
    {__LINE__, "1 1/4", number, 1.25, ""},
    {__LINE__, "-1-1/4", number, -1.25, ""},
    {__LINE__, "+1/2 in", number, 0.5, " in"},
    {__LINE__, "2-3/8x", number, 2.375, "x"},
    {__LINE__, "1  1/4", number, 1, "  1/4"},  // two blanks are no fraction
    {__LINE__, "1/0", unreadable, 0, ""},
    {__LINE__, "1/00", unreadable, 0, ""},
    {__LINE__, "1/4/8", unreadable, 0, ""},
    {__LINE__, "1.5/2", unreadable, 0, ""},
    {__LINE__, "1/", number, 1, "/"},
    {__LINE__, "- 1/4", unreadable, 0, ""},  // no whole number before the blank
    {__LINE__, "--1/4", unreadable, 0, ""},
    // Beyond the range, below it, and no number at all.
    {__LINE__, "1e999", overflow, 0, ""},
    {__LINE__, "-1e999", overflow, 0, ""},
    {__LINE__, "1e-400", number, 0, ""},
    {__LINE__, "abc", unreadable, 0, ""},
    {__LINE__, "", unreadable, 0, ""},
    {__LINE__, "-", unreadable, 0, ""},
    {__LINE__, "-.", unreadable, 0, ""},
    {__LINE__, ".", unreadable, 0, ""},
    {__LINE__, "+.", unreadable, 0, ""},
    {__LINE__, ".e5", unreadable, 0, ""},
    {__LINE__, "inf", unreadable, 0, ""},
};

// Each row is read as it stands and with a unit after it: a plain number
// alone is read at once, one with a blank after it by weighing every form,
// and both readings must give the row, reading nothing past the answer.
TEST(reading, takes_the_longest_form_of_a_real) {
  for (const RealCase& c : kRealCases) {
    for (const std::string unit : {"", " in"}) {
      const std::string answer = c.answer + unit;
      const std::string rest = c.rest + unit;
      SCOPED_TRACE(c.line);
      SCOPED_TRACE(answer);
      // The answer ends its page, without a terminator: a read past its
      // end faults.
      const testing_io::PageEnd bytes(answer);
      const char* first = bytes.bytes();
      const char* last = first + answer.size();
      double value = -7;
      const auto result = valueio::from_text(first, last, value);
      const auto modelled = model::read_double(answer);
      switch (c.read) {
        case number:
          EXPECT_EQ(result.ec, std::errc{});
          EXPECT_EQ(value, c.want);
          EXPECT_EQ(std::string(result.ptr, last), rest);
          ASSERT_TRUE(modelled && !modelled->overflow);
          EXPECT_EQ(modelled->value, c.want);
          break;
        case unreadable:
          EXPECT_EQ(result.ec, std::errc::invalid_argument);
          EXPECT_EQ(result.ptr, first);
          EXPECT_EQ(value, -7);
          EXPECT_FALSE(modelled);
          break;
        case overflow:
          EXPECT_EQ(result.ec, std::errc::result_out_of_range);
          EXPECT_EQ(value, -7);
          ASSERT_TRUE(modelled);
          EXPECT_TRUE(modelled->overflow);
          break;
      }
    }
  }
}

TEST(reading, reads_a_float_at_its_own_width) {
  struct Case {
    int line;
    const char* answer;
    Read read;
    float want;
  };
  const Case cases[] = {
      {__LINE__, "0.1", number, 0.1f},
      {__LINE__, "1/3", number, static_cast<float>(1.0 / 3.0)},
      {__LINE__, "12.5 E-3", number, 0.0125f},
      {__LINE__, "16,777,217", number, 16777216.0f},  // rounded to 24 bits
      {__LINE__, "1e39", overflow, 0},
      {__LINE__, "1 E39", overflow, 0},
      {__LINE__, "1,5", unreadable, 0},
      {__LINE__, "1000000000000000000000000000000000000000/2", overflow, 0},  // 5e38
  };
  for (const Case& c : cases) {
    for (const std::string unit : {"", " in"}) {  // read at once, and weighed
      const std::string answer = c.answer + unit;
      SCOPED_TRACE(c.line);
      SCOPED_TRACE(answer);
      const testing_io::PageEnd bytes(answer);
      float value = -7;
      const auto result = valueio::from_text(bytes.bytes(), bytes.bytes() + answer.size(), value);
      const auto modelled = model::read_float(answer);
      if (c.read == number) {
        EXPECT_EQ(result.ec, std::errc{});
        EXPECT_EQ(value, c.want);
        ASSERT_TRUE(modelled);
        EXPECT_EQ(modelled->value, c.want);
      } else {
        EXPECT_EQ(result.ec, c.read == overflow ? std::errc::result_out_of_range
                                                : std::errc::invalid_argument);
        EXPECT_EQ(value, -7);
        EXPECT_EQ(modelled.has_value(), c.read == overflow);
      }
    }
  }
}

TEST(reading, reads_integers_plain_or_grouped_and_never_as_fractions) {
  struct Case {
    int line;
    const char* answer;
    std::optional<std::int64_t> want;  // as a 32-bit integer; nullopt: unreadable
    const char* rest;
  };
  const Case cases[] = {
      {__LINE__, "1,200", 1200, ""},
      {__LINE__, "-12,345", -12345, ""},
      {__LINE__, "12,345,678", 12345678, ""},
      {__LINE__, " 12", 12, ""},
      {__LINE__, "\v\f12", 12, ""},
      {__LINE__, "+5 pieces", 5, " pieces"},
      {__LINE__, "12.5", 12, ".5"},  // an integer has no point
      {__LINE__, "1e3", 1, "e3"},
      {__LINE__, "12 E3", 12, " E3"},
      {__LINE__, "1 1/4", 1, " 1/4"},
      {__LINE__, "4,294,967,297", 1, ""},  // modulo 2^32
      {__LINE__, "1/4", std::nullopt, ""},
      {__LINE__, "1,5", std::nullopt, ""},
      {__LINE__, "1,2345", std::nullopt, ""},
      {__LINE__, "12a3", 12, "a3"},
      {__LINE__, "0x1F", 0, "x1F"},
      {__LINE__, "-", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SCOPED_TRACE(c.answer);
    std::int32_t value = -7;
    const char* last = c.answer + std::strlen(c.answer);
    const auto result = valueio::from_text(c.answer, last, value);
    const auto modelled = model::read_integer(c.answer);
    if (c.want) {
      EXPECT_EQ(result.ec, std::errc{});
      EXPECT_EQ(value, *c.want);
      EXPECT_STREQ(result.ptr, c.rest);
      ASSERT_TRUE(modelled);
      EXPECT_EQ(static_cast<std::int32_t>(modelled->value), *c.want);
    } else {
      EXPECT_EQ(result.ec, std::errc::invalid_argument);
      EXPECT_EQ(value, -7);
      EXPECT_FALSE(modelled);
    }
  }
}

TEST(reading, wraps_integers_at_the_width_of_their_type) {
  std::int16_t i16 = 0;
  std::uint16_t u16 = 0;
  std::int8_t i8 = 0;
  std::uint8_t u8 = 0;
  const auto read = [](const char* text, auto& v) {
    return valueio::from_text(text, text + std::strlen(text), v).ec;
  };
  EXPECT_EQ(read("70,000", i16), std::errc{});
  EXPECT_EQ(i16, 4464);
  EXPECT_EQ(read("-1", u16), std::errc{});
  EXPECT_EQ(u16, 65535);
  EXPECT_EQ(read("200", i8), std::errc{});
  EXPECT_EQ(i8, -56);
  EXPECT_EQ(read("1,000", u8), std::errc{});
  EXPECT_EQ(u8, 232);
}

// from_text reads within [first, last) only: the text need not end there.
TEST(reading, stops_at_the_end_it_is_given) {
  const char text[] = "1-1/4";
  double value = 0;
  auto result = valueio::from_text(text, text + 3, value);  // "1-1"
  EXPECT_EQ(result.ec, std::errc{});
  EXPECT_EQ(value, 1);
  EXPECT_EQ(result.ptr, text + 1);
  result = valueio::from_text(text, text, value);
  EXPECT_EQ(result.ec, std::errc::invalid_argument);
  // A comma or a group at the end given is read as if nothing followed it.
  const char grouped[] = "1,234";
  result = valueio::from_text(grouped, grouped + 2, value);  // "1,"
  EXPECT_EQ(result.ec, std::errc{});
  EXPECT_EQ(value, 1);
  EXPECT_EQ(result.ptr, grouped + 1);
  result = valueio::from_text(grouped, grouped + 4, value);  // "1,23" runs on
  EXPECT_EQ(result.ec, std::errc::invalid_argument);
  result = valueio::from_text<double>(nullptr, nullptr, value);
  EXPECT_EQ(result.ec, std::errc::invalid_argument);
  result = valueio::from_text(text + 2, text + 1, value);  // an end before "1/4"
  EXPECT_EQ(result.ec, std::errc::invalid_argument);
  EXPECT_EQ(result.ptr, text + 2);
  EXPECT_EQ(value, 1);
}

}  // namespace
