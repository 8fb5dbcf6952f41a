// SPDX-License-Identifier: MIT
// keyway with a standard input that it inherits set non-blocking: a read
// that comes before the answers finds none yet, which is not the end of
// input, so the run waits for its answers instead of taking the defaults.
#include <string>

#include <gtest/gtest.h>

#include "launch.h"

namespace {

using keyway_test::exited_with_0;
using keyway_test::Outcome;
using keyway_test::run_keyway;

TEST(keyway_run, waits_for_answers_on_a_non_blocking_input) {
  // The answers come only after the table, once keyway reads.
  const Outcome run = run_keyway({.answers = "1-1/4\n5/16\n\n",
                                  .non_blocking_input = true,
                                  .answers_after_lines = 11});
  EXPECT_TRUE(exited_with_0(run.status));
  EXPECT_NE(run.out.find("Shaft diameter (D)         = 1.2500 in\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Key width (K)              = 0.3125 in\n"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

}  // namespace
