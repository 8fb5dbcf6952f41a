// SPDX-License-Identifier: MIT
// Starting keyway on a pseudo-terminal and pumping its output into libvterm.
#include "terminal_session.h"

#include <cerrno>
#include <csignal>
#include <cstdint>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace keyway_test {
namespace {

// What a terminal left by an earlier program might show: red cells, text,
// a scrolling region of rows 5 to 10 and the cursor inside it.
constexpr std::string_view kEarlierSession =
    "\x1b[41;37mleft over from before\r\n\x1b[5;10r\x1b[7;3H\x1b[44mmore";

}  // namespace

Terminal::Terminal() : vt_(vterm_new(kRows, kColumns)) {
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_reset(screen_, 1);
}

Terminal::~Terminal() { vterm_free(vt_); }

void Terminal::feed(std::string_view bytes) {
  vterm_input_write(vt_, bytes.data(), bytes.size());
}

VTermScreenCell Terminal::cell(int row, int column) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
  return cell;
}

std::string Terminal::text(int row, int columns) const {
  std::string text;
  for (int column = 0; column < columns; ++column) {
    const std::uint32_t c = cell(row, column).chars[0];
    text += c == 0 ? ' ' : c < 0x80 ? static_cast<char>(c) : '?';
  }
  return text;
}

VTermPos Terminal::cursor() const {
  VTermPos at;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &at);
  return at;
}

Session::Session(int stdout_fd, int stdin_fd)
    : deadline_(Clock::now() + kRunTime) {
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
    execl(kKeywayPath, kKeywayPath, static_cast<char*>(nullptr));
    _exit(127);
  }
}

Session::~Session() {
  if (pid_ > 0) keyway_test::wait_for_exit(pid_, Clock::now());
  if (master_ >= 0) close(master_);
}

bool Session::wait_for_prompt(std::string_view prompt) {
  return pump([&] {
    const VTermPos at = terminal_.cursor();
    return at.col == static_cast<int>(prompt.size()) &&
           terminal_.text(at.row, at.col) == prompt;
  });
}

bool Session::type(std::string_view keys) {
  const ssize_t written = write(master_, keys.data(), keys.size());
  return written == static_cast<ssize_t>(keys.size());
}

const Answer* Session::answer(std::span<const Answer> answers) {
  for (const Answer& answer : answers) {
    if (!wait_for_prompt(answer.prompt) || !type(answer.keys)) return &answer;
  }
  return nullptr;
}

int Session::wait_for_exit() {
  pump([] { return false; });
  const int status = keyway_test::wait_for_exit(pid_, deadline_);
  pid_ = -1;
  return status;
}

template <typename Done>
bool Session::pump(Done done) {
  while (!done()) {
    pollfd ready{master_, POLLIN, 0};
    const int polled = poll(&ready, 1, milliseconds_until(deadline_));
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

}  // namespace keyway_test
