// SPDX-License-Identifier: MIT
// Bounded waits for child processes.
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <sys/wait.h>

namespace keyway_test {

// Bounds the waits of a test run: a deadline on the steady clock becomes a poll timeout, and a
// child's end becomes a wait status. wait_for_exit returns that status, or -1 when there was no
// child to reap, and exited_with_0 turns either into a test message.
int milliseconds_until(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

int wait_for_exit(pid_t pid, Clock::time_point deadline) {
  int status = 0;
  while (Clock::now() < deadline) {
    const pid_t reaped = waitpid(pid, &status, WNOHANG);
    if (reaped == pid) return status;
    if (reaped < 0 && errno != EINTR) return -1;
    // With WNOHANG waitpid returns 0 at once while the child runs; the pause keeps this loop from
    // spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

testing::AssertionResult exited_with_0(int status) {
  // Tested first, since the W macros would decode -1 as if it were a real status.
  if (status == -1) return testing::AssertionFailure() << "no child to wait for";
  if (WIFSIGNALED(status)) {
    return testing::AssertionFailure()
           << "ended by signal " << WTERMSIG(status) << " ("
           << strsignal(WTERMSIG(status)) << ")";
  }
  if (WEXITSTATUS(status) != 0) {
    return testing::AssertionFailure() << "exit status " << WEXITSTATUS(status);
  }
  return testing::AssertionSuccess();
}

}  // namespace keyway_test
