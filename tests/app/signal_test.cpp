// SPDX-License-Identifier: MIT
// A signal that ends the interactive run at a prompt, on a pseudo-terminal
// read by a real terminal emulator (libvterm), with keyway started by a
// shell as a user starts it: the shell's next prompt, and what is typed
// after it, are in the terminal's own colours, and the shell sees the run
// ended by that signal, not by an exit with the shell's number for it.
#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <console/signal_guard.h>
#include <gtest/gtest.h>
#include <vterm.h>

#include "keyway_runs.h"
#include "terminal_session.h"

namespace {

using keyway_test::Conditions;
using keyway_test::environment_with;
using keyway_test::keyway_runs;
using keyway_test::kRows;
using keyway_test::Session;
using keyway_test::Stream;

// A shell that outlives the signals, as an interactive one does: trapped
// there, they take their default action again in keyway. It then says how
// keyway ended, shows its prompt and reads a line, which is typed on the
// terminal. No core file is left by SIGQUIT.
constexpr const char* kShell =
    "trap : INT QUIT TERM HUP\n"
    "ulimit -c 0\n"
    "\"$0\"\n"
    "printf '\\nstatus %s\\n$ ' \"$?\"\n"
    "read line\n";

// As nohup starts a program: SIGHUP ignored, and so inherited by keyway.
constexpr const char* kShellIgnoringHangups =
    "trap '' HUP\n"
    "\"$0\"\n"
    "printf 'status %s\\n' \"$?\"\n";

// The shell running script, with keyway's path as $0, on the terminal of a
// colour terminal's session.
Conditions shell_starting_keyway(const char* script) {
  return {.in = Stream::terminal,
          .out = Stream::terminal,
          .err = Stream::terminal,
          .arguments = {"-c", script, KEYWAY_PATH},
          .environment = environment_with({"TERM=xterm"}),
          .program = "/bin/sh"};
}

bool in_terminals_own_colours(const VTermScreenCell& cell) {
  return VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) &&
         !cell.attrs.blink;
}

// The row of the screen whose text begins with start, or -1.
int row_beginning(const keyway_test::Terminal& terminal, const std::string& start) {
  for (int row = kRows - 1; row >= 0; --row) {
    if (terminal.text(row).starts_with(start)) return row;
  }
  return -1;
}

TEST(keyway_signals, give_the_terminal_its_own_colours_and_end_the_run_by_the_signal) {
  struct Case {
    int line;
    int signal;
    const char* keys;  // typed to raise it, or nullptr: sent to the run's processes
    std::string status;
  };
  const Case cases[] = {
      {__LINE__, SIGINT, "\x03", "status 130"},   // Ctrl-C
      {__LINE__, SIGQUIT, "\x1c", "status 131"},  // Ctrl-backslash
      {__LINE__, SIGTERM, nullptr, "status 143"},
      {__LINE__, SIGHUP, nullptr, "status 129"},  // as a hangup sends it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Session session(shell_starting_keyway(kShell));
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for_prompt(keyway_runs().transcript.prompts.at(0)));
    if (c.keys != nullptr) {
      ASSERT_TRUE(session.type(c.keys));
    } else {
      ASSERT_EQ(kill(-session.pid(), c.signal), 0);
    }
    ASSERT_TRUE(session.wait_for_prompt("$ "));
    ASSERT_TRUE(session.type("ls\r"));
    session.finish();

    const keyway_test::Terminal& terminal = session.terminal();
    const int status_row = row_beginning(terminal, c.status);
    ASSERT_GE(status_row, 0) << "no line '" << c.status << "'";
    const int prompt_row = status_row + 1;
    EXPECT_EQ(terminal.text(prompt_row, 4), "$ ls");
    for (int column = 0; column < 4; ++column) {
      SCOPED_TRACE("column " + std::to_string(column + 1));
      EXPECT_TRUE(in_terminals_own_colours(terminal.cell(prompt_row, column)));
    }
  }
}

// A shell's status cannot tell a run ended by SIGINT from one that exited
// with 130, but its parent can, and a shell script stops at the first: the
// process that a guarded signal ends dies of that very signal.
TEST(keyway_signals, end_a_guarded_process_by_the_signal_itself) {
  for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const rlimit no_core{0, 0};  // SIGQUIT leaves no core file
      setrlimit(RLIMIT_CORE, &no_core);
      const console::SignalGuard guard;
      kill(getpid(), signal);
      _exit(0);  // not reached: the signal ends the process
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), signal);
    }
  }
}

// Started with SIGHUP ignored, as nohup starts a program, keyway keeps it
// ignored: a hangup leaves the run going, and it ends as usual.
TEST(keyway_signals, a_signal_ignored_at_the_start_stays_ignored) {
  Session session(shell_starting_keyway(kShellIgnoringHangups));
  ASSERT_TRUE(session.started());
  const std::vector<keyway_test::Answer> typed = keyway_test::answers_typing();
  ASSERT_TRUE(session.wait_for_prompt(typed.at(0).prompt));
  ASSERT_EQ(kill(-session.pid(), SIGHUP), 0);
  EXPECT_EQ(session.answer(typed), nullptr);
  session.finish();
  EXPECT_GE(row_beginning(session.terminal(), "status 0"), 0);
}

}  // namespace
