// SPDX-License-Identifier: MIT
// Output that fails, as on a full disk: a routine that reports how much it
// wrote gives -1 instead, also when its text fitted into standard output's
// buffer and only the flush at its end failed.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <valueio/typed.h>
#include <valueio/valueio.h>
#include <valueio/valueio_c.h>

#include "stdio_capture.h"

namespace {

TEST(full_output, gives_minus_one_for_every_write_that_fails) {
  struct Case {
    int line;
    std::function<int()> call;
  };
  static const double x = 1234.5;
  const Case cases[] = {
      {__LINE__, [] { return valueio::vpr("Width", &x, "lf"); }},
      {__LINE__, [] { return valueio::vpr("", &x, "lf in\n"); }},
      {__LINE__, [] { return valueio::vpr(nullptr, &x, "%.2le"); }},
      {__LINE__, [] { return valueio::vpr("Width", &x, "x"); }},        // the error lines
      {__LINE__, [] { return valueio::vpr("Width", nullptr, "lf"); }},
      {__LINE__, [] { return valueio_vpr("Width", &x, "lf"); }},
      {__LINE__, [] { return valueio::show("Length", 1.5, " m"); }},
      {__LINE__, [] { return valueio::show("", 1.5); }},
      {__LINE__, [] { return valueio::show("", 0.0125, valueio::Notation::engineering); }},
      {__LINE__, [] { return valueio::show("Material", std::string("steel"), "\n"); }},
      {__LINE__, [] { return valueio::show("", 'Y'); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    int result = 0;
    testing_io::run_on_full_output([&] { result = c.call(); });
    EXPECT_EQ(result, -1);
  }
}

}  // namespace
