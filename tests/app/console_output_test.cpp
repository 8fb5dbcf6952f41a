// SPDX-License-Identifier: MIT
// Console output is on its way to the screen when each call returns, before
// the program reads an answer: nothing waits in standard output's buffer.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include <console/console.h>
#include <gtest/gtest.h>

namespace {

// Runs write with standard output on a pipe, and returns what the pipe holds
// right after it, before anything else flushes standard output.
std::string left_in_pipe_after(const std::function<void()>& write) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  dup2(fds[1], STDOUT_FILENO);
  write();
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  std::string got;
  char buffer[256];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) got.append(buffer, n);
  std::fflush(stdout);  // whatever was held back goes to the pipe, not the log
  dup2(saved, STDOUT_FILENO);
  close(saved);
  close(fds[0]);
  close(fds[1]);
  return got;
}

TEST(console_output, is_written_out_at_the_end_of_each_call) {
  EXPECT_EQ(left_in_pipe_after([] { console::write_line("KEYWAY CALCULATIONS"); }),
            "KEYWAY CALCULATIONS\n");
  EXPECT_EQ(left_in_pipe_after([] {
              console::write_formatted("Key width (K)  = %.4lf in\n", 0.25);
            }),
            "Key width (K)  = 0.2500 in\n");
}

}  // namespace
