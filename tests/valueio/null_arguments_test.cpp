// SPDX-License-Identifier: MIT
// Null pointers handed to the four routines: a label or unit counts as empty,
// letters as letters that name no kind, and a value or destination gives the
// routine's error line without a read of either.
#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <valueio/valueio.h>

#include "stdio_capture.h"

namespace {

struct Case {
  int line;
  // One call; returns the routine's result, or for vin what it stored.
  std::function<double()> call;
  const char* want;  // everything written to standard output
  double result;
  const char* left;  // what the call leaves unread of the input "2.5\nrest\n"
};

TEST(null_arguments, count_as_empty_texts_or_give_the_routines_error_line) {
  double x = 1234.5;
  double d = -7;
  const auto ndp = [](const void* value, const char* letters) {
    return [=] { return static_cast<double>(valueio::ndp(value, letters)); };
  };
  const auto vpr = [](const char* label, const void* value, const char* letters) {
    return [=] { return static_cast<double>(valueio::vpr(label, value, letters)); };
  };
  const auto vin = [&d](const char* label, void* dest, const char* letters, const char* unit) {
    return [=, &d] {
      d = -7;
      valueio::vin(label, dest, letters, 1.0, unit);
      return d;
    };
  };
  constexpr const char* kAll = "2.5\nrest\n";
  constexpr const char* kRest = "rest\n";
  const Case cases[] = {
      {__LINE__, [] { return static_cast<double>(valueio::cf(nullptr)); }, "cf ERROR\n", -1, kAll},
      {__LINE__, ndp(nullptr, "lf"), "", 0, kAll},
      {__LINE__, ndp(&x, nullptr), "", 0, kAll},  // and no "cf ERROR"
      {__LINE__, ndp(nullptr, nullptr), "", 0, kAll},
      {__LINE__, vpr(nullptr, &x, "lf"), "1,234.5", 7, kAll},
      {__LINE__, vpr("Width", nullptr, "lf"), "vpr ERROR\n", 0, kAll},
      {__LINE__, vpr("Width", nullptr, "s"), "vpr ERROR\n", 0, kAll},  // no text to print
      {__LINE__, vpr("Width", &x, nullptr), "cf ERROR\nvpr ERROR\n", 0, kAll},
      {__LINE__, vpr("Width", nullptr, nullptr), "cf ERROR\nvpr ERROR\n", 0, kAll},
      {__LINE__, vin(nullptr, &d, "lf", "in"), " [1 in] ? ", 2.5, kRest},
      {__LINE__, vin("D", &d, "lf", nullptr), "D [1] ? ", 2.5, kRest},
      {__LINE__, vin("D", nullptr, "lf", "in"), "D [VIN ERROR\n", -7, kAll},
      {__LINE__, vin("M", nullptr, "s", "in"), "M [VIN ERROR\n", -7, kAll},
      {__LINE__, vin("D", &d, nullptr, "in"), "D [cf ERROR\nVIN ERROR\n", -7, kAll},
      {__LINE__, vin(nullptr, nullptr, nullptr, nullptr), " [cf ERROR\nVIN ERROR\n", -7, kAll},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    double result = 0;
    std::string left;
    const std::string out = testing_io::run_with_input(kAll, [&] {
      result = c.call();
      std::fflush(stdout);
      for (int ch; (ch = std::getchar()) != EOF;) left += static_cast<char>(ch);
    });
    EXPECT_EQ(out, c.want);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(left, c.left);
  }
}

}  // namespace
