// SPDX-License-Identifier: MIT
// The reference model on the examples of docs/valueio.md and the rules it
// is built from, so that a fault in the model shows here and not as a difference
// blamed on the library: decimals, texts of every kind, grouping of the
// number's own digits only, engineering mantissas below 1000, and the
// reading back of decimal text and of an answer's line.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "answer_line.h"
#include "decimal_scan.h"
#include "digit_grouping.h"
#include "printf_model.h"

namespace {

// A value at its kind's width, as the model reads it.
struct Value {
  alignas(8) unsigned char bytes[8] = {};
  const char* text = nullptr;  // a VAL_STRING's own text
  const void* address() const { return text != nullptr ? static_cast<const void*>(text) : bytes; }
};

template <class T>
Value of(T v) {
  Value value;
  std::memcpy(value.bytes, &v, sizeof v);
  return value;
}

Value text(const char* s) {
  Value value;
  value.text = s;
  return value;
}

TEST(reference_model, finds_the_least_decimals_that_read_back_within_the_tolerance) {
  struct Case {
    int line;
    Value value;
    const char* letters;
    int decimals;
  } const cases[] = {
      {__LINE__, of(0.25), "lf", 2},
      {__LINE__, of(1.0), "lf", 0},
      {__LINE__, of(1.0 / 3), "lf", 9},      // 0.333333333 is within 10^-9
      {__LINE__, of(2.0 / 3), "lf", 9},      // rounded up at the ninth
      {__LINE__, of(0.1f), "f", 1},          // read back at 32 bits
      {__LINE__, of(1e-10), "lf", 0},        // 0 is within the tolerance
      {__LINE__, of(1e-9), "lf", 9},         // 10^-9 itself is not
      {__LINE__, of(12345.678), "le", 7},    // "%.6e" gives 1.234568e+04: too far
      {__LINE__, of(0.5), "lg", 0},          // "%.0g" gives 0.5
      {__LINE__, of(1e300), "lf", 0},
      {__LINE__, of(1e300), "le", 0},
      {__LINE__, of(1.2345678912345e300), "le", 10},  // none reads back within 10^-9
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model::ndp(c.value.address(), c.letters), c.decimals) << "line " << c.line;
  }
}

// The table of docs/valueio.md, Printing, and more rows of its rules.
TEST(reference_model, writes_the_documented_texts) {
  struct Case {
    int line;
    Value value;
    const char* letters;
    const char* written;
  } const cases[] = {
      {__LINE__, of(1234567.5), "lf", "1,234,567.5"},
      {__LINE__, of(-1234.5), "lf", "-1,234.5"},
      {__LINE__, of(1.0), "lf", "1"},
      {__LINE__, of(1234.0), "lf", "1,234"},
      {__LINE__, of(0.0125), "le", "12.5 E-3"},
      {__LINE__, of(-0.0125), "le", "-12.5 E-3"},
      {__LINE__, of(12345.0), "le", "12.345 E3"},
      {__LINE__, of(12000.0), "le", "12 E3"},
      {__LINE__, of(0.5), "le", "500 E-3"},
      {__LINE__, of(5.0), "le", "5 E0"},
      {__LINE__, of(0.0125f), "e", "12.5 E-3"},
      {__LINE__, of(0.0), "le", "0 E0"},
      {__LINE__, of(-0.0), "le", "0 E0"},
      {__LINE__, of(1e21), "le", "1 E21"},                // a mantissa never reads 1000
      {__LINE__, of(999.9999999996), "le", "1 E3"},
      {__LINE__, of(-999.9999999996), "le", "-1 E3"},
      {__LINE__, of(999.99), "le", "999.99 E0"},
      {__LINE__, of(1234567.0), "lg", "1,234,567"},
      {__LINE__, of(1.5), "lf feet", "1.5 E0 feet"},      // the tail's "e" turns it on
      {__LINE__, of(1.5), "lf in", "1.5 in"},
      {__LINE__, of(1234.5678), "%10.2lf", "   1,234.57"},
      {__LINE__, of(1234.5), "lf\n", "1,234.5\n"},
      {__LINE__, of(HUGE_VAL), "lf feet", "inf feet"},    // no engineering text for it
      {__LINE__, of(std::int32_t{-123456}), "ld", "-123,456"},
      {__LINE__, of(std::int32_t{-1234567}), "ld", "-1,234,567"},
      {__LINE__, of(std::int16_t{-32768}), "d", "-32,768"},
      {__LINE__, of(std::uint16_t{65535}), "u", "65,535"},
      {__LINE__, of(std::int16_t{12345}), "+d", "+12,345"},
      {__LINE__, of(std::int16_t{1234}), "8d", "    1,234"},
      {__LINE__, of(std::int16_t{999}), "d", "999"},
      {__LINE__, of(std::uint32_t{4294967295}), "lu", "4,294,967,295"},
      {__LINE__, of(std::int8_t{-100}), "hd", "-100"},    // kinds below 16 bits: never
      {__LINE__, of(std::uint8_t{200}), "hu", "200"},
      {__LINE__, of('Y'), "c", "Y"},
      {__LINE__, text("12345"), "s", "12345"},
      {__LINE__, text("50%"), "s", "50%"},
      {__LINE__, of(std::int16_t{50}), "%d%%", "50%"},
      // The number's own text alone is grouped: never a tail or a format's
      // words, never hexadecimal, octal or "%a" text, in engineering text
      // only the mantissa.
      {__LINE__, of(1234.5), "lf in.", "1,234.5 in."},
      {__LINE__, of(std::int16_t{1234}), "d m2", "1,234 m2"},
      {__LINE__, of(std::int32_t{123456}), "ld mm2", "123,456 mm2"},
      {__LINE__, of(2.0), "lf 12345", "2 12345"},
      {__LINE__, of(std::int16_t{1234}), "%d/1000", "1,234/1000"},
      {__LINE__, of(1234.5), "%.2lf.", "1,234.50."},
      {__LINE__, of(1234.5), "No. 12345: %.1lf", "No. 12345: 1,234.5"},
      {__LINE__, of(std::int32_t{1234567}), "%ld 100%%", "1,234,567 100%"},
      {__LINE__, of(1234.5), "%-9.1lf|", "1,234.5   |"},
      {__LINE__, of(12345.0), "le m2 1234", "12.345 E3 m2 1234"},
      {__LINE__, of(std::int32_t{-123456}), "%+ld 1000", "-123,456 1000"},
      {__LINE__, of(std::int32_t{-1234}), "%07ld", "-001,234"},  // padding zeros are digits
      {__LINE__, of(std::uint16_t{0x86A0}), "%X u", "86A0 u"},
      {__LINE__, of(std::int16_t{0x1234}), "%x d", "1234 d"},
      {__LINE__, of(std::uint32_t{01234567}), "%lo lu", "1234567 lu"},
      {__LINE__, of(1024.0), "%.0a lf", "0x1p+10 lf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model::value_text(c.value.address(), c.letters).value_or("(none)"), c.written)
        << "line " << c.line;
  }
}

TEST(reference_model, writes_a_label_and_the_error_lines_of_vpr) {
  const double v = 1234.5;
  EXPECT_EQ(model::vpr_output("Width", &v, "lf"), "Width = 1,234.5");
  EXPECT_EQ(model::vpr_output("", &v, "\nlf"), "1,234.5\n");  // the newline lost before "lf"
  EXPECT_EQ(model::vpr_output("Width", &v, "x"), "cf ERROR\nvpr ERROR\n");
  EXPECT_EQ(model::value_text(&v, "h"), std::nullopt);
}

TEST(reference_model, classifies_letters_as_the_rules_say) {
  struct Case {
    const char* letters;
    int kind;
  } const cases[] = {
      {"c", 0}, {"s", 1}, {"hd", 2}, {"hu", 3}, {"d", 4}, {"i", 4}, {"u", 5}, {"ld", 6},
      {"lu", 7}, {"f", 8}, {"e", 8}, {"G", 8}, {"lf", 9}, {"Lg", 9}, {"%10.3le\n", 9},
      {"lf feet", 9}, {"sc", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(model::classify(c.letters), c.kind) << c.letters;
  for (const char* none : {"", "x", "h"}) EXPECT_LT(model::classify(none), 0) << none;
}

TEST(reference_model, groups_the_integer_digits_of_a_number_in_threes) {
  struct Case {
    const char* number;
    const char* grouped;
  } const cases[] = {
      {"", ""}, {"1", "1"}, {"999", "999"}, {"1000", "1,000"}, {"123456", "123,456"},
      {"1234567", "1,234,567"}, {"-123456", "-123,456"}, {"+12345", "+12,345"},
      {"   1234.57", "   1,234.57"}, {"1234.5678", "1,234.5678"}, {"0.123456", "0.123456"},
      {"1234.", "1,234."}, {"1234   ", "1,234   "}, {"-inf", "-inf"}, {"nan", "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(model::grouped(c.number), c.grouped) << c.number;

  EXPECT_TRUE(model::well_grouped("-1,234,567.25"));
  EXPECT_TRUE(model::well_grouped("999"));
  EXPECT_FALSE(model::well_grouped("1234"));
  EXPECT_FALSE(model::well_grouped("12,34"));
  EXPECT_FALSE(model::well_grouped(",123"));
  EXPECT_FALSE(model::well_grouped("1,234a"));
  EXPECT_FALSE(model::well_grouped("1.2.3"));
  EXPECT_EQ(model::without_commas("1,234,567.5"), "1234567.5");
}

TEST(reference_model, reads_back_the_decimal_number_that_begins_a_text) {
  EXPECT_EQ(model::decimal_prefix("  -12.5e-3 m"), "-12.5e-3");
  EXPECT_EQ(model::decimal_prefix(".5"), ".5");
  EXPECT_EQ(model::decimal_prefix("5.e"), "5.");   // an exponent needs a digit
  EXPECT_EQ(model::decimal_prefix("+.e5"), "");
  EXPECT_EQ(model::decimal_prefix("inf"), "");
  EXPECT_EQ(model::scan_double("1,234"), 1.0);      // a comma ends the number
  EXPECT_EQ(model::scan_double("x"), std::nullopt);
  EXPECT_EQ(model::scan_float("0.1"), 0.1f);
  EXPECT_EQ(model::scan_integer(" -1"), UINT64_MAX);  // modulo 2^64
  EXPECT_EQ(model::scan_integer("18446744073709551617"), 1u);
  EXPECT_EQ(model::scan_integer("-"), std::nullopt);
  EXPECT_EQ(model::nearest_float(0x1.ffffffp127), INFINITY);  // the halfway point
  EXPECT_EQ(model::nearest_float(0x1.fffffefffp127), 0x1.fffffep127f);
  EXPECT_EQ(model::nearest_float(-1e300), -INFINITY);
}

TEST(reference_model, takes_one_answer_line_off_the_input) {
  const std::string whole = "12\r\n\r\n" + std::string(45, 'x') + "\nlast";
  std::string_view input = whole;
  EXPECT_EQ(model::take_answer(input), "12");
  EXPECT_EQ(model::take_answer(input), "");
  EXPECT_EQ(model::take_answer(input), std::string(model::kMaxAnswer, 'x'));
  EXPECT_EQ(model::take_answer(input), "last");
  EXPECT_EQ(model::take_answer(input), std::nullopt);

  std::string_view with_nul("ab\0cd\rx\n", 8);
  EXPECT_EQ(model::take_answer(with_nul), "ab");  // read as a C text
  EXPECT_TRUE(with_nul.empty());
  std::string_view lone_return("a\r");
  EXPECT_EQ(model::take_answer(lone_return), "a\r");  // no line feed: kept
}

}  // namespace
