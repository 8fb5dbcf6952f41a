// SPDX-License-Identifier: MIT
// Whole runs of keyway on a pseudo-terminal of 25 rows and 80 columns, with
// what it writes fed to a real terminal emulator (libvterm) and the answers
// typed as keystrokes. The final screen is checked cell by cell.
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <vterm.h>

#include "child_process.h"
#include "terminal_session.h"

namespace {

using keyway_test::Answer;
using keyway_test::kColumns;
using keyway_test::kRows;
using keyway_test::Session;
using keyway_test::Terminal;

// Palette indexes of libvterm: SGR 93 is bright yellow (8 + 3), SGR 42 green.
constexpr int kYellow = 11;
constexpr int kGreen = 2;

// The text of each of the 25 rows.
using Screen = std::vector<std::string_view>;

// Every row's text, and yellow on green in every cell, blank or not.
void expect_screen(const Terminal& terminal, const Screen& want) {
  ASSERT_EQ(want.size(), static_cast<std::size_t>(kRows));
  int wrong_colours = 0;
  for (int row = 0; row < kRows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row + 1));
    std::string want_text(want[static_cast<std::size_t>(row)]);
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

// What a run shows when its prompts, with the answers typed after them, and
// its report come to the given lines: the last 25 lines of the whole run.
// The run writes more than 25, so the title scrolls off the top.
Screen screen_of_run(std::initializer_list<std::string_view> middle) {
  Screen lines = {
      "KEYWAY CALCULATIONS",
      "",
      "Shaft Diameter   Recommended Key Size",
      "",
      "0.3125-0.4375    0.0625-0.1250",
      "0.4375-0.5000    0.0625-0.1562",
      "0.5000-0.8750    0.0938-0.3125",
      "0.8750-1.1250    0.1250-0.4375",
      "1.1250-1.1500    0.1562-0.5000",
      "1.5000-2.0000    0.1875-0.5000",
      "",
  };
  lines.insert(lines.end(), middle);
  lines.insert(lines.end(), {
      "",
      "Keyseat depth measured bottom of keyseat to opposite side of shaft on "
      "cl.",
      "Keyway depth measured top of hub keyway to opposide side of hole on cl.",
      "",  // where the cursor ends
  });
  return Screen(lines.end() - kRows, lines.end());
}

void run_answering(std::span<const Answer> answers, const Screen& want) {
  Session session;
  ASSERT_TRUE(session.started());
  const Answer* missed = session.answer(answers);
  ASSERT_EQ(missed, nullptr) << "prompt not answered: " << missed->prompt;
  EXPECT_TRUE(keyway_test::exited_with_0(session.wait_for_exit()));
  expect_screen(session.terminal(), want);
}

TEST(keyway_screen, shows_the_defaults_report_yellow_on_green) {
  const Screen want = screen_of_run({
      "Shaft diameter [1 in] ? ",
      "Key width [0.25 in] ? ",
      "Key height [0.3 in] ? ",
      "",
      "Shaft diameter (D)         = 1.0000 in",
      "Key width (K)              = 0.2500 in",
      "Key height (H)             = 0.3000 in",
      "Keyseat depth (M)          = 0.8341 in",
      "Keyway depth (N)           = 1.1341 in",
      "Depth of cut in shaft (Q)  = 0.1659 in",
      "Depth of cut in hub (R)    = 0.1341 in",
  });
  run_answering(keyway_test::kDefaultAnswers, want);
}

// The domain message of standard error shares the screen, on a line of its
// own.
TEST(keyway_screen, shows_the_domain_message_on_its_own_line) {
  const Answer answers[3] = {{"Shaft diameter [1 in] ? ", "1\r"},
                             {"Key width [0.25 in] ? ", "2\r"},
                             {"Key height [0.3 in] ? ", "\r"}};
  const Screen want = screen_of_run({
      "Shaft diameter [1 in] ? 1",
      "Key width [0.25 in] ? 2",
      "Key height [0.3 in] ? ",
      "sqrt: DOMAIN error",
      "",
      "Shaft diameter (D)         = 1.0000 in",
      "Key width (K)              = 2.0000 in",
      "Key height (H)             = 0.3000 in",
      "Keyseat depth (M)          = 0.3500 in",
      "Keyway depth (N)           = 0.6500 in",
      "Depth of cut in shaft (Q)  = 0.6500 in",
      "Depth of cut in hub (R)    = -0.3500 in",
  });
  run_answering(answers, want);
}

// With standard output in a file, the controlling terminal is still set up
// and cleared, and nothing else reaches it.
TEST(keyway_screen, is_cleared_when_the_output_goes_to_a_file) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const int no_input = open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(no_input, 0);
  std::string out;
  {
    Session session(fileno(file), no_input);
    ASSERT_TRUE(session.started());
    EXPECT_TRUE(keyway_test::exited_with_0(session.wait_for_exit()));
    expect_screen(session.terminal(), Screen(kRows));
  }
  close(no_input);
  std::rewind(file);
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    out.append(buffer, got);
  }
  std::fclose(file);
  EXPECT_NE(out.find("Depth of cut in hub (R)    = 0.1341 in\n"),
            std::string::npos);
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
}

}  // namespace
