// SPDX-License-Identifier: MIT
// Running the built keyway program as a child process. Every wait has a
// deadline, so a program that hangs fails its test instead of stalling it.
#ifndef KEYWAY_TESTS_APP_CHILD_PROCESS_H
#define KEYWAY_TESTS_APP_CHILD_PROCESS_H

#include <chrono>

#include <sys/types.h>

#include <gtest/gtest.h>

namespace keyway_test {

inline constexpr const char* kKeywayPath = KEYWAY_PATH;

using Clock = std::chrono::steady_clock;

// How long one run of the program may take, from its start to its exit.
inline constexpr std::chrono::seconds kRunTime{5};

// Milliseconds left until deadline, 0 once it has passed: a poll timeout.
int milliseconds_until(Clock::time_point deadline);

// Reaps pid and returns its wait status. A child still running at the
// deadline is killed first, so its status then tells of SIGKILL.
int wait_for_exit(pid_t pid, Clock::time_point deadline);

// Success when the wait status is a normal exit with status 0.
testing::AssertionResult exited_with_0(int status);

}  // namespace keyway_test

#endif  // KEYWAY_TESTS_APP_CHILD_PROCESS_H
