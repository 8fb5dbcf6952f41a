// SPDX-License-Identifier: MIT
// Whole runs of keyway on a pseudo-terminal of 25 rows and 80 columns, with
// what it writes fed to a real terminal emulator (libvterm) and the answers
// typed as keystrokes. The final screen is checked cell by cell.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <vterm.h>

#include "child_process.h"

namespace {

using keyway_test::Clock;

constexpr int kRows = 25;
constexpr int kColumns = 80;

// Palette indexes of libvterm: SGR 93 is bright yellow (8 + 3), SGR 42 green.
constexpr int kYellow = 11;
constexpr int kGreen = 2;

// What a terminal left by an earlier program might show: red cells, text,
// a scrolling region of rows 5 to 10 and the cursor inside it.
constexpr std::string_view kEarlierSession =
    "\x1b[41;37mleft over from before\r\n\x1b[5;10r\x1b[7;3H\x1b[44mmore";

// The emulated screen.
class Terminal {
 public:
  Terminal() : vt_(vterm_new(kRows, kColumns)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
  }
  ~Terminal() { vterm_free(vt_); }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void feed(std::string_view bytes) {
    vterm_input_write(vt_, bytes.data(), bytes.size());
  }

  VTermScreenCell cell(int row, int column) const {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
    return cell;
  }

  // The characters of row up to column, blanks for empty cells.
  std::string text(int row, int columns = kColumns) const {
    std::string text;
    for (int column = 0; column < columns; ++column) {
      const uint32_t c = cell(row, column).chars[0];
      text += c == 0 ? ' ' : c < 0x80 ? static_cast<char>(c) : '?';
    }
    return text;
  }

  VTermPos cursor() const {
    VTermPos at;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &at);
    return at;
  }

 private:
  VTerm* vt_;
  VTermScreen* screen_;
};

// keyway running on a pseudo-terminal that is its controlling terminal.
class Session {
 public:
  // stdout_fd and stdin_fd, when not -1, replace the terminal as standard
  // output and input.
  explicit Session(int stdout_fd = -1, int stdin_fd = -1)
      : deadline_(Clock::now() + keyway_test::kRunTime) {
    terminal_.feed(kEarlierSession);
    winsize size{};
    size.ws_row = kRows;
    size.ws_col = kColumns;
    // Typing goes to a program that may have ended.
    std::signal(SIGPIPE, SIG_IGN);
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      std::signal(SIGPIPE, SIG_DFL);
      if (stdout_fd >= 0) dup2(stdout_fd, STDOUT_FILENO);
      if (stdin_fd >= 0) dup2(stdin_fd, STDIN_FILENO);
      execl(keyway_test::kKeywayPath, keyway_test::kKeywayPath,
            static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  ~Session() {
    if (pid_ > 0) keyway_test::wait_for_exit(pid_, Clock::now());
    if (master_ >= 0) close(master_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool started() const { return pid_ > 0; }
  const Terminal& terminal() const { return terminal_; }

  // Waits until the cursor stands right after prompt on its row.
  bool wait_for_prompt(std::string_view prompt) {
    return pump([&] {
      const VTermPos at = terminal_.cursor();
      return at.col == static_cast<int>(prompt.size()) &&
             terminal_.text(at.row, at.col) == prompt;
    });
  }

  void type(std::string_view keys) {
    const ssize_t written = write(master_, keys.data(), keys.size());
    EXPECT_EQ(written, static_cast<ssize_t>(keys.size()));
  }

  // Shows all the program writes until it ends; its wait status.
  int wait_for_exit() {
    pump([] { return false; });
    const int status = keyway_test::wait_for_exit(pid_, deadline_);
    pid_ = -1;
    return status;
  }

 private:
  // Feeds the program's output to the terminal until done() holds; false when
  // the program's side closes or the deadline passes first.
  template <typename Done>
  bool pump(Done done) {
    while (!done()) {
      pollfd ready{master_, POLLIN, 0};
      const int polled =
          poll(&ready, 1, keyway_test::milliseconds_until(deadline_));
      if (polled < 0 && errno == EINTR) continue;
      if (polled <= 0) return false;
      char buffer[4096];
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;  // EIO: every process on the slave is gone
      terminal_.feed({buffer, static_cast<std::size_t>(got)});
    }
    return true;
  }

  Terminal terminal_;
  Clock::time_point deadline_;
  int master_ = -1;
  pid_t pid_ = -1;
};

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

struct Answer {
  const char* prompt;
  const char* keys;
};

void run_answering(const Answer (&answers)[3], const Screen& want) {
  Session session;
  ASSERT_TRUE(session.started());
  for (const Answer& answer : answers) {
    ASSERT_TRUE(session.wait_for_prompt(answer.prompt)) << answer.prompt;
    session.type(answer.keys);
  }
  EXPECT_TRUE(keyway_test::exited_with_0(session.wait_for_exit()));
  expect_screen(session.terminal(), want);
}

TEST(keyway_screen, shows_the_defaults_report_yellow_on_green) {
  const Answer answers[3] = {{"Shaft diameter [1 in] ? ", "\r"},
                             {"Key width [0.25 in] ? ", "\r"},
                             {"Key height [0.3 in] ? ", "\r"}};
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
  run_answering(answers, want);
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
