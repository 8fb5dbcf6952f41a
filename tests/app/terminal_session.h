// SPDX-License-Identifier: MIT
// keyway on a pseudo-terminal of 25 rows and 80 columns, with all it writes
// fed to a real terminal emulator (libvterm): the screen a user would see.
#ifndef KEYWAY_TESTS_APP_TERMINAL_SESSION_H
#define KEYWAY_TESTS_APP_TERMINAL_SESSION_H

#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

#include <vterm.h>

#include "child_process.h"

namespace keyway_test {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// The emulated screen.
class Terminal {
 public:
  Terminal();
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void feed(std::string_view bytes);

  VTermScreenCell cell(int row, int column) const;

  // The characters of row up to column, blanks for empty cells.
  std::string text(int row, int columns = kColumns) const;

  VTermPos cursor() const;

 private:
  VTerm* vt_;
  VTermScreen* screen_;
};

// A prompt that the run waits for, and the keys then typed.
struct Answer {
  std::string_view prompt;
  std::string_view keys;
};

// The three prompts, each answered with Enter alone: the run that takes the
// defaults.
inline constexpr Answer kDefaultAnswers[3] = {
    {"Shaft diameter [1 in] ? ", "\r"},
    {"Key width [0.25 in] ? ", "\r"},
    {"Key height [0.3 in] ? ", "\r"},
};

// keyway running on a pseudo-terminal that is its controlling terminal. The
// terminal first shows what an earlier program might have left: red cells,
// text, a scrolling region and the cursor inside it.
class Session {
 public:
  // stdout_fd and stdin_fd, when not -1, replace the terminal as standard
  // output and input.
  explicit Session(int stdout_fd = -1, int stdin_fd = -1);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool started() const { return pid_ > 0; }
  const Terminal& terminal() const { return terminal_; }

  // Waits until the cursor stands right after prompt on its row.
  bool wait_for_prompt(std::string_view prompt);

  // Types keys; false when they could not all be written.
  bool type(std::string_view keys);

  // Waits for each prompt in turn and types its keys. The first answer whose
  // prompt never came or whose keys could not be typed, or nullptr.
  const Answer* answer(std::span<const Answer> answers);

  // Shows all the program writes until it ends; its wait status.
  int wait_for_exit();

 private:
  // Feeds the program's output to the terminal until done() holds; false when
  // the program's side closes or the deadline passes first.
  template <typename Done>
  bool pump(Done done);

  Terminal terminal_;
  Clock::time_point deadline_;
  int master_ = -1;
  pid_t pid_ = -1;
};

}  // namespace keyway_test

#endif  // KEYWAY_TESTS_APP_TERMINAL_SESSION_H
