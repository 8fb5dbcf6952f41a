// SPDX-License-Identifier: MIT
// vin: the prompt's layout, the answer's scan, and the default on anything
// that yields no value, with real standard input.
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <valueio/valueio.h>

#include "guarded.h"
#include "stdio_capture.h"
#include "values.h"

namespace {

using namespace testing_io;
using valueio::VAL_BYTE;
using valueio::VAL_CHAR;
using valueio::VAL_INT;
using valueio::VAL_LONG;
using valueio::VAL_UBYTE;
using valueio::VAL_UINT;
using valueio::VAL_ULONG;

struct Case {
  int line;
  const char* label;
  const char* letters;
  double def;
  const char* unit;
  const char* input;   // everything on standard input
  const char* prompt;  // everything written to standard output
  Value want;          // the destination afterwards; for a text also before
};

TEST(vin, shows_the_default_and_stores_the_answer_or_the_default) {
  const Case cases[] = {
      {__LINE__, "Shaft diameter", "lf", 1.0, "in", "\n", "Shaft diameter [1 in] ? ", real64(1.0)},
      {__LINE__, "Shaft diameter", "lf", 1.0, "in", "2.5\n", "Shaft diameter [1 in] ? ", real64(2.5)},
      {__LINE__, "Shaft diameter", "lf", 1.0, "in", "abc\n", "Shaft diameter [1 in] ? ", real64(1.0)},
      {__LINE__, "Shaft diameter", "lf", 1.0, "in", " 3\n", "Shaft diameter [1 in] ? ", real64(3.0)},
      {__LINE__, "Shaft diameter", "lf", 1.0, "in", "1.5x\n", "Shaft diameter [1 in] ? ", real64(1.5)},
      {__LINE__, "Key width", "lf", 0.25, "in", "   \n", "Key width [0.25 in] ? ", real64(0.25)},
      {__LINE__, "Key height", "lf", 0.3, "in", "2.5\r\n", "Key height [0.3 in] ? ", real64(2.5)},
      {__LINE__, "Key height", "lf", 0.3, "in", "2.5", "Key height [0.3 in] ? ", real64(2.5)},
      {__LINE__, "Count", "d", 5.0, "", "\n", "Count [5] ? ", integer(VAL_INT, 5)},
      {__LINE__, "", "d", 5.0, "", "\n", " [5] ? ", integer(VAL_INT, 5)},
      {__LINE__, "Answer", "c", 89.0, "", " n\n", "Answer [Y] ? ", integer(VAL_CHAR, ' ')},
      {__LINE__, "Answer", "c", 89.0, "", "\n", "Answer [Y] ? ", integer(VAL_CHAR, 'Y')},
      // Defaults converted to the kind: truncated, then reduced to its width.
      {__LINE__, "N", "d", 2.9, "", "\n", "N [2] ? ", integer(VAL_INT, 2)},
      {__LINE__, "N", "d", -1.7, "", "\n", "N [-1] ? ", integer(VAL_INT, -1)},
      {__LINE__, "N", "hu", -1.0, "", "\n", "N [255] ? ", integer(VAL_UBYTE, 255)},
      {__LINE__, "N", "hu", 300.0, "", "\n", "N [44] ? ", integer(VAL_UBYTE, 44)},
      // The default's own text reads back.
      {__LINE__, "N", "d", 12345.0, "", "12,345\n", "N [12,345] ? ", integer(VAL_INT, 12345)},
      {__LINE__, "N", "ld", 1e30, "", "\n", "N [0] ? ", integer(VAL_LONG, 0)},  // 10^30 mod 2^32
      {__LINE__, "N", "ld", 1e300 * 1e300, "", "\n", "N [0] ? ", integer(VAL_LONG, 0)},
      // Beyond every 64-bit integer, a default still keeps its low bits.
      {__LINE__, "N", "d", 0x1p63 + 0x1p11, "", "\n", "N [2,048] ? ", integer(VAL_INT, 2048)},
      {__LINE__, "N", "lu", -0x1p64 - 0x1p12, "", "\n", "N [4,294,963,200] ? ",
       integer(VAL_ULONG, 4294963200u)},
      {__LINE__, "X", "f", 0.1, "", "\n", "X [0.1] ? ", real32(0.1)},
      {__LINE__, "X", "f", -1e300, "", "\n", "X [-inf] ? ", real32(-1e300 * 1e300)},  // beyond a float
      // A default that the letters' format does not fit: the prompt says so.
      {__LINE__, "X", "%5.2f sec", 89, "", "y\n", "X [vpr ERROR\n] ? ", integer(VAL_CHAR, 'y')},
      // Bare letters with more than the real letter show the default as vpr does.
      {__LINE__, "X", "\nlf", 1.5, "in", "\n", "X [1.5\n in] ? ", real64(1.5)},
      {__LINE__, "X", "lf;", 1.5, "in", "\n", "X [1.5; in] ? ", real64(1.5)},
      // Integer answers: decimal only, reduced modulo 2^N.
      {__LINE__, "N", "d", 0, "", "12abc\n", "N [0] ? ", integer(VAL_INT, 12)},
      {__LINE__, "N", "d", 0, "", "70000\n", "N [0] ? ", integer(VAL_INT, 4464)},
      {__LINE__, "N", "u", 0, "", "-1\n", "N [0] ? ", integer(VAL_UINT, 65535)},
      {__LINE__, "N", "hd", 0, "", "200\n", "N [0] ? ", integer(VAL_BYTE, -56)},
      {__LINE__, "N", "hu", 0, "", "-1\n", "N [0] ? ", integer(VAL_UBYTE, 255)},
      {__LINE__, "N", "i", 0, "", "010\n", "N [0] ? ", integer(VAL_INT, 10)},
      {__LINE__, "N", "i", 7, "", "0x1F\n", "N [7] ? ", integer(VAL_INT, 0)},
      {__LINE__, "N", "i", 7, "", "+\n", "N [7] ? ", integer(VAL_INT, 7)},
      {__LINE__, "N", "i", 7, "", "+12\n", "N [7] ? ", integer(VAL_INT, 12)},
      // White space before the number is skipped, every kind of it.
      {__LINE__, "N", "d", 0, "", " 12\n", "N [0] ? ", integer(VAL_INT, 12)},
      {__LINE__, "N", "d", 0, "", "\t12\n", "N [0] ? ", integer(VAL_INT, 12)},
      {__LINE__, "N", "d", 0, "", "\v12\n", "N [0] ? ", integer(VAL_INT, 12)},
      {__LINE__, "N", "d", 0, "", "\f12\n", "N [0] ? ", integer(VAL_INT, 12)},
      {__LINE__, "N", "d", 0, "", "\r12\n", "N [0] ? ", integer(VAL_INT, 12)},
      {__LINE__, "N", "d", 0, "", " \t-12\n", "N [0] ? ", integer(VAL_INT, -12)},
      {__LINE__, "N", "d", 7, "", "- 12\n", "N [7] ? ", integer(VAL_INT, 7)},  // not after a sign
      {__LINE__, "N", "d", 0, "", "99999999999999999999\n", "N [0] ? ", integer(VAL_INT, -1)},
      {__LINE__, "N", "hd", 0, "", "99999999999999999999\n", "N [0] ? ", integer(VAL_BYTE, -1)},
      {__LINE__, "N", "lu", 0, "", "99999999999999999999\n", "N [0] ? ", integer(VAL_ULONG, 1661992959)},
      {__LINE__, "N", "ld", 0, "", "-99999999999999999999\n", "N [0] ? ", integer(VAL_LONG, -1661992959)},
      // Real answers: decimal only, within the kind's range.
      {__LINE__, "X", "%.3lf", 1, "", "2.5\n", "X [1.000] ? ", real64(2.5)},
      {__LINE__, "X", "le", 1, "", "2.5e3\n", "X [1 E0] ? ", real64(2500.0)},
      {__LINE__, "X", "f", 1, "", "0.1\n", "X [1] ? ", real32(0.1)},
      {__LINE__, "X", "lf", 1, "", "inf\n", "X [1] ? ", real64(1)},
      {__LINE__, "X", "lf", 1, "", "nan\n", "X [1] ? ", real64(1)},
      {__LINE__, "X", "lf", 1, "", "0x1F\n", "X [1] ? ", real64(0)},
      {__LINE__, "X", "lf", 1, "", "1e999\n", "X [1] ? ", real64(1)},
      {__LINE__, "X", "lf", 1, "", "-1e999\n", "X [1] ? ", real64(1)},
      {__LINE__, "X", "f", 1, "", "1e39\n", "X [1] ? ", real32(1)},
      {__LINE__, "X", "lf", 1, "", "1e-400\n", "X [1] ? ", real64(0)},
      {__LINE__, "X", "lf", 1, "", ".5\n", "X [1] ? ", real64(0.5)},
      {__LINE__, "X", "lf", 1, "", "-.\n", "X [1] ? ", real64(1)},
      {__LINE__, "X", "lf", 1, "", "7e\n", "X [1] ? ", real64(7)},
      {__LINE__, "X", "lf", 1, "", "\t2.5\n", "X [1] ? ", real64(2.5)},
      {__LINE__, "X", "lf", 1, "", "\v2.5\n", "X [1] ? ", real64(2.5)},
      {__LINE__, "X", "lf", 1, "", "\f2.5\n", "X [1] ? ", real64(2.5)},
      {__LINE__, "X", "lf", 1, "", "\r-2.5\n", "X [1] ? ", real64(-2.5)},
      {__LINE__, "X", "f", 1, "", "\v0.1\n", "X [1] ? ", real32(0.1)},
      // Read whole: the forms the printer writes, and no number cut short.
      {__LINE__, "X", "lf", 1, "", "1-1/4\n", "X [1] ? ", real64(1.25)},
      {__LINE__, "X", "lf", 1, "", "1,234.5\n", "X [1] ? ", real64(1234.5)},
      {__LINE__, "X", "lf", 1, "", "12.5 E-3\n", "X [1] ? ", real64(0.0125)},
      {__LINE__, "X", "f", 1, "", "5/16\n", "X [1] ? ", real32(0.3125)},
      {__LINE__, "X", "lf", 1, "", "1,5\n", "X [1] ? ", real64(1)},
      {__LINE__, "N", "u", 7, "", "1,200\n", "N [7] ? ", integer(VAL_UINT, 1200)},
      {__LINE__, "N", "u", 7, "", "1/4\n", "N [7] ? ", integer(VAL_UINT, 7)},
      // An answer keeps 39 bytes: a number that reaches them may have lost
      // digits, one that ends before them has not.
      {__LINE__, "X", "lf", 1, "", "1234567890123456789012345678901234567890\n", "X [1] ? ",
       real64(1)},
      {__LINE__, "N", "ld", 7, "", "   1234567890123456789012345678901234567\n", "N [7] ? ",
       integer(VAL_LONG, 7)},
      {__LINE__, "X", "lf", 1, "", "2.5                                     x\n", "X [1] ? ",
       real64(2.5)},
      {__LINE__, "X", "lf", 1, "", "123456789012345678901234567890123456789\n", "X [1] ? ",
       real64(123456789012345678901234567890123456789.0)},
      // Texts: the current text is the default, and the unit is not shown.
      {__LINE__, "Material", "s", 0, "in", "\n", "Material [steel] ? ", text("steel")},
      {__LINE__, "Material", "s", 0, "in", "  brass \n", "Material [steel] ? ", text("  brass ")},
      {__LINE__, "Material", "s", 0, "in", "brass\r\n", "Material [steel] ? ", text("brass")},
      // Only a line feed ends a line: a carriage return without one is kept.
      {__LINE__, "Material", "s", 0, "in", "brass\r", "Material [steel] ? ", text("brass\r")},
      {__LINE__, "Material", "s", 0, "in", "a\rb\n", "Material [steel] ? ", text("a\rb")},
      {__LINE__, "Material", "s", 0, "in", "", "Material [steel] ? ", text("steel")},
      {__LINE__, "Material", "s", 0, "in", "brass", "Material [steel] ? ", text("brass")},
      {__LINE__, "Material", "s", 0, "in",
       "0123456789012345678901234567890123456789xyz\n", "Material [steel] ? ",
       text("012345678901234567890123456789012345678")},
      // Letters that name no kind: nothing is read or stored.
      {__LINE__, "Speed", "x", 1, "in", "2\n", "Speed [cf ERROR\nVIN ERROR\n", real64(-7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const bool is_text = c.want.kind == valueio::VAL_STRING;
    bool is_invalid = false;
    capture_output([&] { is_invalid = valueio::cf(c.letters) < 0; });
    // A text starts as "steel"; any other destination starts as guard bytes,
    // or as the expected value when nothing may be stored.
    Guarded<sizeof(Stored::bytes)> guarded;
    if (is_text || is_invalid) {
      const Stored start(is_text ? text("steel") : c.want);
      std::memcpy(guarded.dest, start.bytes, sizeof start.bytes);
    }
    const std::string prompt = run_with_input(c.input, [&] {
      valueio::vin(c.label, guarded.dest, c.letters, c.def, c.unit);
    });
    EXPECT_EQ(prompt, c.prompt);
    const Stored want(c.want);
    const std::size_t width = is_text ? std::strlen(c.want.text) + 1 : width_of(c.want.kind);
    EXPECT_EQ(0, std::memcmp(guarded.dest, want.bytes, width));
    if (!is_text && !is_invalid) {
      EXPECT_TRUE(guarded.untouched_from(width));
    }
  }
}

// One call after another on the same input: each takes exactly one line.
TEST(vin, takes_one_whole_line_per_call_and_defaults_at_the_end_of_input) {
  struct Run {
    int line;
    const char* input;
    Source source;
    double want[3];
  };
  const std::string long_line(1000, '7');
  const std::string long_input = "1.5" + long_line + "\n2\n";
  const Run runs[] = {
      {__LINE__, "2\n0.5\n0.5\n", Source::pipe, {2, 0.5, 0.5}},
      {__LINE__, "2\n0.5\n0.5\n", Source::file, {2, 0.5, 0.5}},
      {__LINE__, "", Source::closed_at_end, {1, 0.25, 0.3}},
      {__LINE__, "2\r\n\r\n3", Source::pipe, {2, 0.25, 3}},
      {__LINE__, "4\n", Source::pipe, {4, 0.25, 0.3}},     // input ends after one line
      {__LINE__, "\n\n\n", Source::pipe, {1, 0.25, 0.3}},
      // The rest of a long line is dropped, not left for the next prompt; the
      // number it held may have lost digits, and keeps the default.
      {__LINE__, long_input.c_str(), Source::file, {1, 2, 0.3}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.line);
    double got[3] = {-1, -1, -1};
    const std::string out = run_with_input(r.input, [&] {
      valueio::vin("D", &got[0], "lf", 1.0, "in");
      valueio::vin("K", &got[1], "lf", 0.25, "in");
      valueio::vin("H", &got[2], "lf", 0.3, "in");
    }, r.source);
    EXPECT_EQ(out, "D [1 in] ? K [0.25 in] ? H [0.3 in] ? ");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i], r.want[i]) << i;
  }
}

// A text destination has room for 40 characters: its default is read no
// further, even when no terminator ends it there.
TEST(vin, reads_a_text_default_for_at_most_its_forty_characters) {
  struct Row {
    int line;
    std::string start;  // the destination's first bytes; 40 leave no terminator
    const char* input;
    std::string shown;
    std::string stored;  // the 40 bytes afterwards, up to the first terminator
  };
  const std::string forty(40, 'x');
  const std::string thirty_nine(39, 'x');
  const Row rows[] = {
      {__LINE__, forty, "\n", forty, forty},                  // no terminator: 40, then the guards
      {__LINE__, forty, "brass\n", forty, "brass"},
      {__LINE__, thirty_nine + '\0', "\n", thirty_nine, thirty_nine},  // the longest text
      {__LINE__, std::string("a\0b", 3), "\n", "a", "a"},
      {__LINE__, std::string("a\0", 2), "0123456789012345678901234567890123456789xyz\n", "a",
       "012345678901234567890123456789012345678"},  // the longest answer, and no more
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    struct {
      char dest[40];
      char after[16];
    } guarded;
    std::memset(&guarded, 'y', sizeof guarded);
    std::memcpy(guarded.dest, r.start.data(), r.start.size());
    const std::string prompt = run_with_input(r.input, [&] {
      valueio::vin("M", guarded.dest, "s", 0, "in");
    });
    EXPECT_EQ(prompt, "M [" + r.shown + "] ? ");
    EXPECT_EQ(std::string(guarded.dest, strnlen(guarded.dest, sizeof guarded.dest)), r.stored);
    EXPECT_EQ(std::string(guarded.after, sizeof guarded.after), std::string(16, 'y'));
  }
}

// A prompt is built whole before it is written; one longer than the room
// kept for it moves to the heap, whichever of its pieces crosses that room's
// end.
TEST(vin, writes_a_prompt_of_any_length) {
  for (const std::size_t length : {0, 240, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254,
                                   255, 256, 257, 300, 1000}) {
    SCOPED_TRACE(length);
    const std::string label(length, 'L');
    double got = 0;
    const std::string prompt = run_with_input("2.5\n", [&] {
      valueio::vin(label.c_str(), &got, "lf", 1.0, "in");
    });
    EXPECT_EQ(prompt, label + " [1 in] ? ");
    EXPECT_EQ(got, 2.5);
  }
}

// An answer keeps at most 39 bytes; when its line is valid UTF-8, only the
// whole characters among them, so that no text ends in half a character.
TEST(vin, cuts_a_long_answer_at_a_whole_utf8_character) {
  struct Row {
    int line;
    std::string answer;
    std::string stored;
  };
  const std::string ae = "\xC3\xA4";          // "ä", two bytes
  const std::string euro = "\xE2\x82\xAC";   // "€", three
  const std::string clef = "\xF0\x9D\x84\x9E";  // a four-byte character
  const auto times = [](int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  const std::string x37(37, 'x');
  const std::string x38(38, 'x');
  const Row rows[] = {
      {__LINE__, times(25, ae), times(19, ae)},        // 38 bytes: the 20th would split
      {__LINE__, x38 + ae, x38},                      // "ä" would take bytes 39 and 40
      {__LINE__, x37 + ae + "y", x37 + ae},           // ends exactly at byte 39
      {__LINE__, x37 + euro, x37},
      {__LINE__, "xx" + x37 + clef, "xx" + x37},       // 39 bytes before it
      {__LINE__, x37 + clef, x37},
      {__LINE__, x38 + "\xFF" + ae, x38 + "\xFF"},    // not UTF-8: cut at 39 bytes
      {__LINE__, x38 + ae + "\xFF", x38 + "\xC3"},    // invalid later on: the same
      {__LINE__, x38 + "\xC0\x80", x38 + "\xC0"},     // an overlong form is not UTF-8
      {__LINE__, x37 + "\xED\xA0\x80", x37 + "\xED\xA0"},  // nor a surrogate
      {__LINE__, "xx" + x37, "xx" + x37},              // 39 bytes fit as they are
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    char dest[40];
    std::memset(dest, 0, sizeof dest);
    run_with_input(r.answer + "\nnext\n", [&] { valueio::vin("M", dest, "s", 0, ""); });
    EXPECT_EQ(std::string(dest), r.stored);
  }
}

TEST(vin, letters_that_name_no_kind_leave_the_line_for_the_next_reader) {
  double first = -7;
  double second = -7;
  const std::string out = run_with_input("2.5\n", [&] {
    valueio::vin("Speed", &first, "x", 1.0, "in");
    valueio::vin("Speed", &second, "lf", 1.0, "in");
  });
  EXPECT_EQ(out, "Speed [cf ERROR\nVIN ERROR\nSpeed [1 in] ? ");
  EXPECT_EQ(first, -7);
  EXPECT_EQ(second, 2.5);
}

}  // namespace
