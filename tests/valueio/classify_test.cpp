// SPDX-License-Identifier: MIT
// cf: every character of the letters counts, in a fixed order of tests.
#include <string>

#include <gtest/gtest.h>
#include <valueio/valueio.h>

#include "stdio_capture.h"

namespace {

struct Case {
  int line;
  const char* letters;
  int want;
};

TEST(cf, classifies_letters_by_the_characters_they_hold) {
  const Case cases[] = {
      {__LINE__, "c", 0},           {__LINE__, "s", 1},
      {__LINE__, "d", 4},           {__LINE__, "i", 4},
      {__LINE__, "u", 5},           {__LINE__, "hd", 2},
      {__LINE__, "hu", 3},          {__LINE__, "ld", 6},
      {__LINE__, "lu", 7},          {__LINE__, "f", 8},
      {__LINE__, "lf", 9},          {__LINE__, "e", 8},
      {__LINE__, "le", 9},          {__LINE__, "g", 8},
      {__LINE__, "Lf", 9},          {__LINE__, "%.2lf\n", 9},
      {__LINE__, "du", 5},          // "u" overrides "d"
      {__LINE__, "fd", 8},          // a real letter overrides "d"
      {__LINE__, "fu", 8},          // and "u": a double is never stored as
      {__LINE__, "lf um", 9},       // an integer because of a unit's "u"
      {__LINE__, "hlu", 5},         // "h" then "l": 5 - 2 + 2
      {__LINE__, "hf", 6},          // "h" on a real gives VAL_LONG
      {__LINE__, "hlf", 8},         // "l" adds 2 to anything but a plain real
      {__LINE__, "l", 1},           // -1 + 2, a string without a message
      {__LINE__, "lx", 1},          {__LINE__, "lo", 1},
      {__LINE__, "ls", 1},          // "s" answers before "l" is looked at
      {__LINE__, "lc", 0},          // so does "c"
      {__LINE__, "LD", 1},          // upper-case "D" is not an integer letter
      {__LINE__, "hhd", 2},         // repeats count once
      {__LINE__, "lld", 6},
      {__LINE__, "%5.2f sec", 0},   // the "c" of "sec"
      {__LINE__, "%5.2f s", 1},     // the "s" after the conversion
      {__LINE__, "%d items", 1},    // the "s" of "items"
      {__LINE__, "%.3lf in", 9},    // the "i" of "in" is overridden by "f"
      {__LINE__, "", -1},           {__LINE__, "x", -1},
      {__LINE__, "D", -1},          {__LINE__, "h", -3},
      {__LINE__, "hl", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    int got = 0;
    const std::string out = testing_io::capture_output([&] { got = valueio::cf(c.letters); });
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(out, c.want < 0 ? "cf ERROR\n" : "");
  }
}

}  // namespace
