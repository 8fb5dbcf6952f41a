// SPDX-License-Identifier: MIT
// Whole runs of keyway on a pseudo-terminal of 25 rows and 80 columns, with
// what it writes fed to a real terminal emulator (libvterm) and the answers
// typed as keystrokes. The final screen is checked cell by cell, and so is
// what the terminal shows after the run; NO_COLOR and TERM=dumb are honoured.
#include <cstdint>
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
using keyway_test::Conditions;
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

// The colours that every cell of a screen is to show.
enum class Colours {
  yellow_on_green,  // the run's own
  terminals_own,    // none set: the terminal's default ones
};

bool has_colours(const VTermScreenCell& cell, Colours colours) {
  if (cell.attrs.blink) return false;
  if (colours == Colours::terminals_own) {
    return VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg);
  }
  return VTERM_COLOR_IS_INDEXED(&cell.fg) && cell.fg.indexed.idx == kYellow &&
         VTERM_COLOR_IS_INDEXED(&cell.bg) && cell.bg.indexed.idx == kGreen;
}

// Every row's text, and the colours in every cell, blank or not.
void expect_screen(const Terminal& terminal, const Screen& want,
                   Colours colours = Colours::yellow_on_green) {
  ASSERT_EQ(want.size(), static_cast<std::size_t>(kRows));
  int wrong_colours = 0;
  for (int row = 0; row < kRows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row + 1));
    std::string want_text = want[static_cast<std::size_t>(row)];
    want_text.resize(kColumns, ' ');
    EXPECT_EQ(terminal.text(row), want_text);
    for (int column = 0; column < kColumns; ++column) {
      if (!has_colours(terminal.cell(row, column), colours) && wrong_colours++ == 0) {
        ADD_FAILURE() << "first cell in other colours: column " << column + 1;
      }
    }
  }
  EXPECT_EQ(wrong_colours, 0);
}

// Every line of a run, from the title to the empty one where the cursor
// ends, when texts were typed after the prompts and the answers gave set.
std::vector<std::string> lines_of_run(std::initializer_list<std::string_view> texts,
                                      const AnswerSet& set) {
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
  return lines;
}

// What the last screen of such a run shows: the last 25 lines of the whole
// run. The run writes more than 25, so the title scrolls off the top.
Screen screen_of_run(std::initializer_list<std::string_view> texts, const AnswerSet& set) {
  const std::vector<std::string> lines = lines_of_run(texts, set);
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

// All that a run writes to the terminal in the session's conditions; when
// its input is the terminal, each answer is an Enter alone, typed when the
// prompt shows.
Outcome run_taking_the_defaults(Session& session, const Conditions& conditions) {
  if (!session.started()) {
    ADD_FAILURE() << "not started";
    return {};
  }
  if (conditions.in == Stream::terminal) {
    const std::vector<Answer> typed = keyway_test::answers_typing();
    const Answer* missed = session.answer(typed);
    if (missed != nullptr) ADD_FAILURE() << "prompt not answered: " << missed->prompt;
  }
  return session.finish();
}

// Without its line ends' carriage returns, as a pipe would get the text.
std::string without_carriage_returns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// Every Select Graphic Rendition sequence in bytes (ESC [ ... m), by its
// parameters: "0;93;42" for yellow on green.
std::vector<std::string> renditions_in(std::string_view bytes) {
  std::vector<std::string> found;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos;
       at = bytes.find("\x1b[", at + 1)) {
    const std::size_t end = bytes.find_first_not_of("0123456789;", at + 2);
    if (end != std::string_view::npos && bytes[end] == 'm') {
      found.emplace_back(bytes.substr(at + 2, end - at - 2));
    }
  }
  return found;
}

TEST(keyway_screen, shows_the_defaults_report_yellow_on_green) {
  run_typing({}, "\n\n\n");
}

TEST(keyway_screen, shows_the_domain_message_on_its_own_line) {
  run_typing({"1", "2"}, "1\n2\n\n");
}

// The last thing the run sends its terminal resets every attribute (SGR 0):
// the screen keeps the run's colours, and what comes after the run, a
// shell's prompt, comes in the terminal's own. So it is with the output on
// the terminal and with the output in a file, the screen set up all the
// same.
TEST(keyway_screen, gives_what_follows_the_run_the_terminals_own_colours) {
  struct Case {
    int line;
    Conditions conditions;
  };
  const Case cases[] = {
      {__LINE__, {.in = Stream::terminal, .out = Stream::terminal, .err = Stream::terminal}},
      {__LINE__, {.in = Stream::null, .out = Stream::file, .err = Stream::terminal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Session session(c.conditions);
    const Outcome run = run_taking_the_defaults(session, c.conditions);
    EXPECT_TRUE(exited_with_0(run.status));
    EXPECT_TRUE(run.terminal.ends_with("\x1b[0m"));
    const VTermPos at = session.terminal().cursor();
    session.terminal().feed("$ ");
    const VTermScreenCell prompt = session.terminal().cell(at.row, at.col);
    EXPECT_EQ(prompt.chars[0], static_cast<std::uint32_t>('$'));
    EXPECT_TRUE(has_colours(prompt, Colours::terminals_own));
  }
}

// NO_COLOR set to any text: the screen is set up and cleared, whatever
// colours an earlier program left, in the terminal's own colours, and no
// sequence sets a colour. Set to nothing, it asks for nothing.
TEST(keyway_screen, sets_no_colour_when_NO_COLOR_is_set) {
  struct Case {
    int line;
    std::string no_color;
    Colours want;
  };
  const Case cases[] = {
      {__LINE__, "NO_COLOR=1", Colours::terminals_own},
      {__LINE__, "NO_COLOR=no", Colours::terminals_own},  // any text at all
      {__LINE__, "NO_COLOR=", Colours::yellow_on_green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Conditions conditions = {
        .in = Stream::terminal, .out = Stream::terminal, .err = Stream::terminal,
        .environment = keyway_test::environment_with({"TERM=xterm", c.no_color})};
    Session session(conditions);
    const Outcome run = run_taking_the_defaults(session, conditions);
    EXPECT_TRUE(exited_with_0(run.status));
    expect_screen(session.terminal(), screen_of_run({}, keyway_runs().answer_set("\n\n\n")),
                  c.want);
    if (c.want == Colours::terminals_own) {
      for (const std::string& rendition : renditions_in(run.terminal)) {
        EXPECT_EQ(rendition, "0");
      }
    }
  }
}

// TERM=dumb: not a single control sequence, on the terminal that is the
// output or on the controlling one; the text is what a pipe gets, with the
// answers typed echoed by the terminal itself.
TEST(keyway_screen, sends_a_dumb_terminal_the_text_alone) {
  const std::vector<std::string> dumb = keyway_test::environment_with({"TERM=dumb"});
  std::string typed_run;
  for (const std::string& line : lines_of_run({}, keyway_runs().answer_set("\n\n\n"))) {
    typed_run += line + "\n";
  }
  typed_run.pop_back();  // the cursor's line is not ended
  struct Case {
    int line;
    Conditions conditions;
    std::string terminal;  // what it shows, line ends as line feeds
    std::string out;       // what the file gets
  };
  const Case cases[] = {
      {__LINE__,
       {.in = Stream::terminal, .out = Stream::terminal, .err = Stream::terminal,
        .environment = dumb},
       typed_run, ""},
      {__LINE__,
       {.in = Stream::pipe, .out = Stream::terminal, .err = Stream::terminal,
        .answers = "\n\n\n", .environment = dumb},
       keyway_runs().transcript.text, ""},
      {__LINE__,
       {.in = Stream::pipe, .out = Stream::file, .err = Stream::terminal,
        .answers = "\n\n\n", .environment = dumb},
       "", keyway_runs().transcript.text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Session session(c.conditions);
    const Outcome run = run_taking_the_defaults(session, c.conditions);
    EXPECT_TRUE(exited_with_0(run.status));
    EXPECT_EQ(without_carriage_returns(run.terminal), c.terminal);
    EXPECT_EQ(run.out, c.out);
  }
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
