// SPDX-License-Identifier: MIT
// Whole runs of keyway on a pseudo-terminal of 25 rows and 80 columns, with
// what it writes fed to a real terminal emulator (libvterm) and the answers
// typed as keystrokes. The final screen is checked cell by cell.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <vterm.h>

#include "keyway_runs.h"
#include "terminal_session.h"

namespace {

using keyway_test::Answer;
using keyway_test::AnswerSet;
using keyway_test::exited_with_0;
using keyway_test::keyway_runs;
using keyway_test::KeywayRuns;
using keyway_test::kColumns;
using keyway_test::kRows;
using keyway_test::Outcome;
using keyway_test::Session;
using keyway_test::Stream;
using keyway_test::Terminal;

// Palette indexes of libvterm: SGR 93 is bright yellow (8 + 3), SGR 42 green.
constexpr int kYellow = 11;
constexpr int kGreen = 2;

// The text of each of the 25 rows.
using Screen = std::vector<std::string>;

// Every row's text, and yellow on green in every cell, blank or not.
void expect_screen(const Terminal& terminal, const Screen& want) {
  ASSERT_EQ(want.size(), static_cast<std::size_t>(kRows));
  int wrong_colours = 0;
  for (int row = 0; row < kRows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row + 1));
    std::string want_text = want[static_cast<std::size_t>(row)];
    want_text.resize(kColumns, ' ');
    EXPECT_EQ(terminal.text(row), want_text);
    for (int column = 0; column < kColumns; ++column) {
      const VTermScreenCell cell = terminal.cell(row, column);
      const bool right = VTERM_COLOR_IS_INDEXED(&cell.fg) &&
                         cell.fg.indexed.idx == kYellow &&
                         VTERM_COLOR_IS_INDEXED(&cell.bg) &&
                         cell.bg.indexed.idx == kGreen && !cell.attrs.blink;
      if (!right && wrong_colours++ == 0) {
        ADD_FAILURE() << "first cell not yellow on green: column "
                      << column + 1;
      }
    }
  }
  EXPECT_EQ(wrong_colours, 0);
}

// What the last screen of a run shows when texts were typed after the
// prompts and the answers gave set: the last 25 lines of the whole run. The
// run writes more than 25, so the title scrolls off the top.
Screen screen_of_run(std::initializer_list<std::string_view> texts, const AnswerSet& set) {
  const KeywayRuns& runs = keyway_runs();
  Screen lines = runs.transcript.start;
  for (std::size_t i = 0; i < runs.transcript.prompts.size(); ++i) {
    const std::string_view typed = i < texts.size() ? texts.begin()[i] : "";
    lines.push_back(runs.transcript.prompts[i] + std::string(typed));
  }
  // The domain message of standard error shares the screen, on a line of its
  // own.
  if (set.domain_message) {
    lines.push_back(runs.domain_message.substr(0, runs.domain_message.find_first_of("\r\n")));
  }
  lines.push_back("");
  for (std::size_t i = 0; i < set.values.size(); ++i) {
    lines.push_back(runs.report_line(i, set.values[i]));
  }
  lines.insert(lines.end(), runs.transcript.notes.begin(), runs.transcript.notes.end());
  lines.push_back("");  // where the cursor ends
  return Screen(lines.end() - kRows, lines.end());
}

// Types the texts after the prompts, each with Enter, and checks the last
// screen against the data file's set for those answers.
void run_typing(std::initializer_list<std::string_view> texts, std::string_view answers) {
  const std::vector<Answer> typed = keyway_test::answers_typing(texts);
  Session session;
  ASSERT_TRUE(session.started());
  const Answer* missed = session.answer(typed);
  ASSERT_EQ(missed, nullptr) << "prompt not answered: " << missed->prompt;
  EXPECT_TRUE(exited_with_0(session.finish().status));
  expect_screen(session.terminal(), screen_of_run(texts, keyway_runs().answer_set(answers)));
}

TEST(keyway_screen, shows_the_defaults_report_yellow_on_green) {
  run_typing({}, "\n\n\n");
}

TEST(keyway_screen, shows_the_domain_message_on_its_own_line) {
  run_typing({"1", "2"}, "1\n2\n\n");
}

// With standard output in a file, the controlling terminal is still set up
// and cleared, and nothing else reaches it; the file gets the text alone,
// without a control sequence.
TEST(keyway_screen, is_cleared_when_the_output_goes_to_a_file) {
  Session session({.in = Stream::null, .out = Stream::file, .err = Stream::terminal});
  ASSERT_TRUE(session.started());
  const Outcome run = session.finish();
  EXPECT_TRUE(exited_with_0(run.status));
  expect_screen(session.terminal(), Screen(kRows));
  EXPECT_EQ(run.out, keyway_runs().transcript.text);
}

}  // namespace
