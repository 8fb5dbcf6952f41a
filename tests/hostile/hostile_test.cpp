// Whole runs of keyway in hostile surroundings: standard streams closed, at
// their end, full or gone; no terminal at all, or a small one; answers of a
// megabyte, with NUL bytes or invalid UTF-8. Every run ends with exit status
// 0, takes the default where no answer came, and writes nothing where it must
// not: no control sequence into a pipe or file, no report on a terminal that
// is not its standard output, no message but the square root's.
#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "child_process.h"
#include "launch.h"

namespace {

using hostile::Conditions;
using hostile::Stream;
using hostile::Window;

// The seven values of the report: D, K, H, M, N, Q and R.
using Report = std::array<const char*, 7>;

constexpr Report kDefaults = {"1.0000", "0.2500", "0.3000", "0.8341",
                              "1.1341", "0.1659", "0.1341"};
constexpr Report kTwoHalfHalf = {"2.0000", "0.5000", "0.5000", "1.7182",
                                 "2.2182", "0.2818", "0.2182"};
constexpr Report kTwo = {"2.0000", "0.2500", "0.3000", "1.8422",
                         "2.1422", "0.1578", "0.1422"};
constexpr Report kTwoHalf = {"2.0000", "0.5000", "0.3000", "1.8182",
                             "2.1182", "0.1818", "0.1182"};
constexpr Report kThree = {"3.0000", "0.2500", "0.3000", "2.8448",
                           "3.1448", "0.1552", "0.1448"};
constexpr Report kWidthTwo = {"1.0000", "2.0000", "0.3000", "0.3500",
                              "0.6500", "0.6500", "-0.3500"};

constexpr std::string_view kDomainMessage = "sqrt: DOMAIN error\r\n";

constexpr std::string_view kStart =
    "KEYWAY CALCULATIONS\n\n"
    "Shaft Diameter   Recommended Key Size\n\n"
    "0.3125-0.4375    0.0625-0.1250\n"
    "0.4375-0.5000    0.0625-0.1562\n"
    "0.5000-0.8750    0.0938-0.3125\n"
    "0.8750-1.1250    0.1250-0.4375\n"
    "1.1250-1.1500    0.1562-0.5000\n"
    "1.5000-2.0000    0.1875-0.5000\n"
    "\n";
constexpr std::string_view kPrompts =
    "Shaft diameter [1 in] ? Key width [0.25 in] ? Key height [0.3 in] ? ";

// The report's lines, each ended by a newline, then the two notes.
std::string report_text(const Report& values) {
  static constexpr const char* kLabels[7] = {
      "Shaft diameter (D)         = ", "Key width (K)              = ",
      "Key height (H)             = ", "Keyseat depth (M)          = ",
      "Keyway depth (N)           = ", "Depth of cut in shaft (Q)  = ",
      "Depth of cut in hub (R)    = "};
  std::string text;
  for (int i = 0; i < 7; ++i) text += std::string(kLabels[i]) + values[i] + " in\n";
  return text +
         "\nKeyseat depth measured bottom of keyseat to opposite side of shaft on cl.\n"
         "Keyway depth measured top of hub keyway to opposide side of hole on cl.\n";
}

// Everything a run with answers that are not echoed writes on standard
// output.
std::string transcript(const Report& values) {
  return std::string(kStart) + std::string(kPrompts) + "\n" + report_text(values);
}

// What a terminal shows as text: control sequences dropped and line ends as
// plain newlines.
std::string shown_text(std::string_view terminal) {
  std::string text;
  for (std::size_t i = 0; i < terminal.size(); ++i) {
    const char c = terminal[i];
    if (c == '\x1b' && i + 1 < terminal.size() && terminal[i + 1] == '[') {
      i += 2;
      while (i < terminal.size() && !(terminal[i] >= '@' && terminal[i] <= '~')) ++i;
    } else if (c == '\x1b') {
      ++i;  // a two-character sequence
    } else if (c != '\r') {
      text += c;
    }
  }
  return text;
}

bool holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

const std::string kMegabyte(1 << 20, 'x');
const std::string kMegabyteOfNul(1 << 20, '\0');

struct Row {
  int line;
  Conditions conditions;
  Report report;  // what the report shows, wherever it can be seen
  bool domain_message = false;
};

// A run whose every standard stream is a terminal of the given size, with the
// answers typed on it.
Conditions typed_on(Window window, std::string answers) {
  return {.in = Stream::terminal, .out = Stream::terminal, .err = Stream::terminal,
          .answers = std::move(answers), .terminal = window};
}

const Window kFull{80, 25};

// One whole run in the row's conditions, and everything it must and must not
// have written.
void check_run(const Row& row) {
  SCOPED_TRACE(row.line);
  const Conditions& s = row.conditions;
  const hostile::Outcome run = hostile::run_keyway(s);
  EXPECT_TRUE(keyway_test::exited_with_0(run.status));

  if (s.reader_leaves_after_first_line) {
    EXPECT_TRUE(run.out.starts_with("KEYWAY CALCULATIONS\n")) << run.out;
  } else if (s.out == Stream::pipe || s.out == Stream::file) {
    // The whole text, and nothing else: no control sequence, no message.
    EXPECT_EQ(run.out, transcript(row.report));
  }
  if (s.err == Stream::pipe) {
    EXPECT_EQ(run.err, row.domain_message ? kDomainMessage : "");
  }
  if (s.terminal) {
    const std::string shown = shown_text(run.terminal);
    EXPECT_EQ(holds(shown, report_text(row.report)), s.out == Stream::terminal) << shown;
    EXPECT_EQ(holds(shown, "KEYWAY CALCULATIONS\n"), s.out == Stream::terminal) << shown;
    EXPECT_EQ(holds(shown, "DOMAIN"), row.domain_message && s.err == Stream::terminal)
        << shown;
  }
}

TEST(keyway_hostile, exits_0_with_defaults_and_writes_only_where_it_may) {
  const Row rows[] = {
      // Standard input closed, at its end from the start, ending mid-line.
      {__LINE__, {.in = Stream::closed}, kDefaults},
      {__LINE__, {.in = Stream::null}, kDefaults},
      {__LINE__, {.in = Stream::pipe, .answers = ""}, kDefaults},
      {__LINE__, {.in = Stream::pipe, .answers = "2\n0.5"}, kTwoHalf},
      {__LINE__, {.in = Stream::file, .answers = "2\n0.5"}, kTwoHalf},
      // Standard output to a file, to /dev/full, closed, to a reader that
      // leaves after the first line: the square root's message still reaches
      // standard error, and nothing else does.
      {__LINE__, {.out = Stream::file, .answers = "2\n0.5\n0.5\n"}, kTwoHalfHalf},
      {__LINE__, {.out = Stream::full, .answers = "1\n2\n\n"}, kWidthTwo, true},
      {__LINE__, {.out = Stream::closed, .answers = "1\n2\n\n"}, kWidthTwo, true},
      {__LINE__, {.out = Stream::null, .answers = "1\n2\n\n"}, kWidthTwo, true},
      {__LINE__, {.answers = "1\n2\n\n", .reader_leaves_after_first_line = true}, kWidthTwo, true},
      // Standard error closed or full: the message is lost, the run goes on.
      {__LINE__, {.err = Stream::closed, .answers = "1\n2\n\n"}, kWidthTwo, true},
      {__LINE__, {.err = Stream::full, .answers = "1\n2\n\n"}, kWidthTwo, true},
      // Everything closed at once.
      {__LINE__, {.in = Stream::closed, .out = Stream::closed, .err = Stream::closed}, kDefaults},
      // Answers of a megabyte: the first 39 characters are the answer, the
      // rest of the line is dropped, not left for the next prompt.
      {__LINE__, {.in = Stream::file, .answers = "2" + kMegabyte + "\n0.5\n0.5\n"}, kTwoHalfHalf},
      {__LINE__, {.answers = "2" + kMegabyte + "\n0.5\n0.5\n"}, kTwoHalfHalf},
      {__LINE__, {.answers = "3" + std::string(1 << 20, ' ')}, kThree},  // and no line end
      {__LINE__, {.answers = kMegabyteOfNul + "\n2\n"}, kWidthTwo, true},
      // NUL bytes end an answer; bytes that are not UTF-8 are not a number.
      {__LINE__, {.answers = std::string("2\0\xff\n\xff\xfe" "0.5\n\xc3\x28\n", 14)}, kTwo},
      {__LINE__, {.answers = std::string("2\xff\n0.5\xc3\x28\n0.5\0\xe2\x82\n", 17)},
       kTwoHalfHalf},
      {__LINE__, {.answers = std::string("\0" "5\n\0\n\0\n", 7)}, kDefaults},
      // A terminal narrower or shorter than 80 by 25, with the answers typed.
      {__LINE__, typed_on({40, 25}, "2\n0.5\n0.5\n"), kTwoHalfHalf},
      {__LINE__, typed_on({80, 10}, "2\n0.5\n0.5\n"), kTwoHalfHalf},
      {__LINE__, typed_on({20, 5}, "1\n2\n\n"), kWidthTwo, true},
      // A terminal that is not where the text goes: it gets the screen's
      // control sequences, never the text, the message or a read.
      {__LINE__, {.answers = "2\n0.5\n0.5\n", .terminal = kFull}, kTwoHalfHalf},
      {__LINE__, {.in = Stream::closed, .terminal = kFull}, kDefaults},
  };
  for (const Row& row : rows) check_run(row);
}

// A closed standard stream stays closed: the terminal that the screen
// operations reach does not take its place.
TEST(keyway_hostile, DISABLED_never_puts_its_text_on_a_terminal_in_place_of_a_closed_stream) {
  const Row rows[] = {
      {__LINE__, {.out = Stream::closed, .answers = "1\n2\n\n", .terminal = kFull},
       kWidthTwo, true},
      {__LINE__, {.err = Stream::closed, .answers = "1\n2\n\n", .terminal = kFull},
       kWidthTwo, true},
  };
  for (const Row& row : rows) check_run(row);
}

}  // namespace
