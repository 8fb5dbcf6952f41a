// SPDX-License-Identifier: MIT
// Whole runs of keyway in hostile surroundings: standard streams closed, at
// their end, full or gone; no terminal at all, or a small one; answers of a
// megabyte, with NUL bytes or invalid UTF-8. Every run ends with exit status
// 0 and writes what an ordinary run (answers on a pipe, output to pipes, no
// terminal) writes for the answers as they must be understood: the defaults
// where no answer came. Nothing goes where it must not: no control sequence
// into a pipe or file, no text on a terminal that is not the output, no
// message but the square root's.
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "keyway_runs.h"
#include "launch.h"

namespace {

using keyway_test::Conditions;
using keyway_test::keyway_runs;
using keyway_test::Outcome;
using keyway_test::Stream;
using keyway_test::Window;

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

// The report and its notes, from the report's first line on.
std::string_view report_of(std::string_view transcript) {
  const std::size_t start = transcript.find(keyway_runs().transcript.labels.at(0));
  return start == std::string_view::npos ? std::string_view() : transcript.substr(start);
}

const std::string kMegabyte(1 << 20, 'x');
const std::string kMegabyteOfNul(1 << 20, '\0');

struct Row {
  int line;
  Conditions conditions;
  // The answers as an ordinary run gets them; unset when they are the same.
  const char* understood_as = nullptr;
};

// A run whose every standard stream is a terminal of the given size, with the
// answers typed on it.
Conditions typed_on(Window window, std::string answers) {
  return {.in = Stream::terminal, .out = Stream::terminal, .err = Stream::terminal,
          .answers = std::move(answers), .terminal = window};
}

const Window kFull{80, 25};

// One whole run in the row's conditions, against an ordinary run.
void check_run(const Row& row) {
  SCOPED_TRACE(row.line);
  const Conditions& c = row.conditions;
  const Outcome ordinary = keyway_test::run_keyway(
      {.answers = row.understood_as != nullptr ? row.understood_as : c.answers});
  ASSERT_TRUE(keyway_test::exited_with_0(ordinary.status));
  ASSERT_FALSE(report_of(ordinary.out).empty()) << ordinary.out;
  const bool domain_message = !ordinary.err.empty();

  const Outcome run = keyway_test::run_keyway(c);
  EXPECT_TRUE(keyway_test::exited_with_0(run.status));
  if (c.reader_leaves_after_lines > 0) {
    EXPECT_EQ(run.out, ordinary.out.substr(0, run.out.size()));
  } else if (c.out == Stream::file && c.no_room_in_files) {
    EXPECT_EQ(run.out, "");
  } else if (c.out == Stream::pipe || c.out == Stream::file) {
    EXPECT_EQ(run.out, ordinary.out);  // the whole text, no control sequence
  }
  if (c.err == Stream::pipe) {
    EXPECT_EQ(run.err, ordinary.err);
  } else if (c.err == Stream::file) {
    EXPECT_EQ(run.err, c.no_room_in_files ? "" : ordinary.err);
  }
  if (c.terminal) {
    const std::string shown = shown_text(run.terminal);
    const bool text_on_terminal = c.out == Stream::terminal;
    EXPECT_EQ(holds(shown, report_of(ordinary.out)), text_on_terminal) << shown;
    EXPECT_EQ(holds(shown, keyway_runs().transcript.start.at(0) + "\n"), text_on_terminal)
        << shown;
    EXPECT_EQ(holds(shown, "DOMAIN"), domain_message && c.err == Stream::terminal) << shown;
  }
}

// Every run is in a session of its own: unless a row gives it a terminal, it
// has no controlling terminal at all.
TEST(keyway_hostile, exits_0_and_writes_what_an_ordinary_run_writes) {
  const Row rows[] = {
      // Standard input closed, at its end from the start, ending mid-line:
      // as if the missing answers were empty.
      {__LINE__, {.in = Stream::closed}, "\n\n\n"},
      {__LINE__, {.in = Stream::null}, "\n\n\n"},
      {__LINE__, {.in = Stream::pipe, .answers = ""}, "\n\n\n"},
      {__LINE__, {.in = Stream::pipe, .answers = "2\n0.5"}, "2\n0.5\n\n"},
      {__LINE__, {.in = Stream::file, .answers = "2\n0.5"}, "2\n0.5\n\n"},
      // Standard output to a file, to /dev/full, closed, thrown away, to a
      // reader that leaves after the first line: the square root's message
      // still reaches standard error, and nothing else does.
      {__LINE__, {.out = Stream::file, .answers = "2\n0.5\n0.5\n"}},
      {__LINE__, {.out = Stream::full, .answers = "1\n2\n\n"}},
      {__LINE__, {.out = Stream::closed, .answers = "1\n2\n\n"}},
      {__LINE__, {.out = Stream::null, .answers = "1\n2\n\n"}},
      {__LINE__, {.answers = "1\n2\n\n", .reader_leaves_after_lines = 1}},
      // A file size limit of 0: the writes to the file fail, and the pipes
      // still get theirs.
      {__LINE__, {.out = Stream::file, .answers = "1\n2\n\n", .no_room_in_files = true}},
      {__LINE__, {.out = Stream::file, .err = Stream::file, .answers = "1\n2\n\n",
                  .no_room_in_files = true}},
      // Standard error closed or full: the message is lost, the run goes on.
      {__LINE__, {.err = Stream::closed, .answers = "1\n2\n\n"}},
      {__LINE__, {.err = Stream::full, .answers = "1\n2\n\n"}},
      // Everything closed at once.
      {__LINE__, {.in = Stream::closed, .out = Stream::closed, .err = Stream::closed}},
      // Answers of a megabyte: the first 39 characters are the answer, the
      // rest of the line is dropped, not left for the next prompt.
      {__LINE__, {.in = Stream::file, .answers = "2" + kMegabyte + "\n0.5\n0.5\n"},
       "2\n0.5\n0.5\n"},
      {__LINE__, {.answers = "2" + kMegabyte + "\n0.5\n0.5\n"}, "2\n0.5\n0.5\n"},
      {__LINE__, {.answers = "3" + std::string(1 << 20, ' ')}, "3\n\n\n"},  // and no line end
      {__LINE__, {.answers = kMegabyteOfNul + "\n2\n"}, "\n2\n\n"},
      // NUL bytes end an answer; bytes that are not UTF-8 are not a number.
      {__LINE__, {.answers = std::string("2\0\xff\n\xff\xfe" "0.5\n\xc3\x28\n", 14)},
       "2\n\n\n"},
      {__LINE__, {.answers = std::string("2\xff\n0.5\xc3\x28\n0.5\0\xe2\x82\n", 17)},
       "2\n0.5\n0.5\n"},
      {__LINE__, {.answers = std::string("\0" "5\n\0\n\0\n", 7)}, "\n\n\n"},
      // A terminal narrower or shorter than 80 by 25, with the answers typed.
      {__LINE__, typed_on({40, 25}, "2\n0.5\n0.5\n")},
      {__LINE__, typed_on({80, 10}, "2\n0.5\n0.5\n")},
      {__LINE__, typed_on({20, 5}, "1\n2\n\n")},
      // A terminal that is not where the text goes: it gets the screen's
      // control sequences, never the text, the message or a read.
      {__LINE__, {.answers = "2\n0.5\n0.5\n", .terminal = kFull}},
      {__LINE__, {.in = Stream::closed, .terminal = kFull}, "\n\n\n"},
  };
  for (const Row& row : rows) check_run(row);
}

// A closed standard stream stays closed: the terminal that the screen
// operations reach does not take its place.
TEST(keyway_hostile, never_puts_its_text_on_a_terminal_in_place_of_a_closed_stream) {
  const Row rows[] = {
      {__LINE__, {.out = Stream::closed, .answers = "1\n2\n\n", .terminal = kFull}},
      {__LINE__, {.err = Stream::closed, .answers = "1\n2\n\n", .terminal = kFull}},
      // Two or three closed at once: the terminal takes none of their numbers.
      {__LINE__, {.out = Stream::closed, .err = Stream::closed, .answers = "1\n2\n\n",
                  .terminal = kFull}},
      {__LINE__, {.in = Stream::closed, .out = Stream::closed, .terminal = kFull}, "\n\n\n"},
      {__LINE__, {.in = Stream::closed, .err = Stream::closed, .terminal = kFull}, "\n\n\n"},
      {__LINE__, {.in = Stream::closed, .out = Stream::closed, .err = Stream::closed,
                  .terminal = kFull}, "\n\n\n"},
  };
  for (const Row& row : rows) check_run(row);
}

}  // namespace
