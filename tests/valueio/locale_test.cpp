// SPDX-License-Identifier: MIT
// The same bytes in every locale: under one whose decimal point is a comma
// and whose thousands are grouped by points, every text written and every
// answer read is what it is in the "C" locale. The locale de_DE.UTF-8 must
// exist (make test makes it with localedef); where it does not, the test is
// skipped and says so.
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <valueio/typed.h>
#include <valueio/valueio.h>

#include "stdio_capture.h"

namespace {

using testing_io::capture_output;
using testing_io::run_with_input;

// While it lives, the process runs in a locale with a decimal comma.
class DecimalCommaLocale {
 public:
  DecimalCommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        active_ = true;
        return;
      }
    }
  }
  ~DecimalCommaLocale() { std::setlocale(LC_ALL, "C"); }
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
  bool active() const { return active_; }

 private:
  bool active_ = false;
};

TEST(locale, changes_no_byte_written_or_read) {
  const DecimalCommaLocale german;
  if (!german.active()) GTEST_SKIP() << "no locale de_DE.UTF-8 here (make it with localedef)";
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");

  struct Case {
    int line;
    double value;
    const char* letters;
    const char* want;
  };
  const Case cases[] = {
      {__LINE__, 1234567.891, "%.1lf\n", "1,234,567.9\n"},
      {__LINE__, 1234.5, "%.2lf m", "1,234.50 m"},
      {__LINE__, 0.5, "%08.3lf", "0000.500"},
      {__LINE__, 1234.5678, "%10.2le", "1.2345678 E3"},
      {__LINE__, 1234.5, "lf", "1,234.5"},
      {__LINE__, 0.0125, "le", "12.5 E-3"},
      {__LINE__, 1e21, "%lg", "1 E21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(capture_output([&] { valueio::vpr("", &c.value, c.letters); }), c.want);
  }
  EXPECT_EQ(valueio::text(1234.5), "1,234.5");
  // The caller's own formatting keeps the caller's locale.
  char own[16];
  std::snprintf(own, sizeof own, "%.1f", 2.5);
  EXPECT_STREQ(own, "2,5");

  double x = 0;
  EXPECT_EQ(run_with_input("2.5\n", [&] { valueio::vin("x", &x, "%.2lf", 1234.5, "m"); }),
            "x [1,234.50 m] ? ");
  EXPECT_EQ(x, 2.5);
  EXPECT_EQ(run_with_input("1,5\n", [&] { valueio::vin("x", &x, "lf", 7, ""); }), "x [7] ? ");
  EXPECT_EQ(x, 7);  // a decimal comma is no number here either
  std::int32_t n = 0;
  run_with_input("1.234\n", [&] { valueio::ask("n", n, 0); });
  EXPECT_EQ(n, 1);  // nor a point between thousands
}

}  // namespace
