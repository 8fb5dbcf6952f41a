// SPDX-License-Identifier: MIT
// Whole runs of keyway with its answers on a pipe and its output read back
// from a pipe or a file, in a session without a terminal. The answers and
// what they must give come from the data file of whole runs.
#include <regex>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "keyway_runs.h"
#include "launch.h"

namespace {

using keyway_test::AnswerSet;
using keyway_test::Conditions;
using keyway_test::exited_with_0;
using keyway_test::keyway_runs;
using keyway_test::Outcome;
using keyway_test::run_keyway;
using keyway_test::Stream;

// The value that the report line beginning with label shows, without " in";
// empty when there is no such line.
std::string reported(const std::string& out, const std::string& label) {
  const std::size_t at = out.find("\n" + label + " = ");
  if (at == std::string::npos) return {};
  const std::size_t from = at + 1 + label.size() + 3;
  const std::size_t end = out.find(" in\n", from);
  return end == std::string::npos ? std::string() : out.substr(from, end - from);
}

TEST(keyway_run, reports_every_set_of_answers_with_four_decimals) {
  const std::regex long_number("-?[0-9]{20,}\\.[0-9]{4}");
  const std::vector<std::string>& labels = keyway_runs().transcript.labels;
  for (const AnswerSet& set : keyway_runs().answer_sets) {
    SCOPED_TRACE(set.where);
    const Outcome run = run_keyway({.answers = set.answers});
    EXPECT_TRUE(exited_with_0(run.status));
    for (std::size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(labels[i]);
      const std::string value = reported(run.out, labels[i]);
      if (set.values[i] == keyway_test::kLong) {
        EXPECT_TRUE(std::regex_match(value, long_number)) << value;
      } else {
        EXPECT_EQ(value, set.values[i]);
      }
    }
    EXPECT_EQ(run.err, set.domain_message ? keyway_runs().domain_message : "");
  }
}

// With standard error on standard output's pipe or file (2>&1), the line of
// the square root comes where it comes on a screen: after the last prompt,
// before the report.
TEST(keyway_run, writes_its_error_line_in_its_place_on_a_shared_output) {
  const std::string& last_prompt = keyway_runs().transcript.prompts.back();
  for (const Stream out : {Stream::pipe, Stream::file}) {
    for (const AnswerSet& set : keyway_runs().answer_sets) {
      if (!set.domain_message) continue;
      SCOPED_TRACE(set.where);
      const std::string alone = run_keyway({.answers = set.answers}).out;
      const Outcome run =
          run_keyway({.out = out, .err = Stream::with_out, .answers = set.answers});
      EXPECT_TRUE(exited_with_0(run.status));
      const std::size_t after_prompts = alone.find(last_prompt) + last_prompt.size();
      ASSERT_NE(after_prompts, std::string::npos + last_prompt.size());
      EXPECT_EQ(run.out, alone.substr(0, after_prompts) + keyway_runs().domain_message +
                             alone.substr(after_prompts));
    }
  }
}

// Everything the program writes on standard output when every answer is the
// default. The screen operations add nothing to it; the environment does not
// change it.
TEST(keyway_run, writes_the_same_transcript_however_it_is_started) {
  struct Case {
    int line;
    Conditions conditions;
  };
  const Case cases[] = {
      {__LINE__, {.answers = "\n\n\n"}},
      {__LINE__, {.answers = ""}},  // input at its end from the start
      {__LINE__, {.out = Stream::file, .answers = "\n\n\n"}},
      // The environment is not read but for the terminal's: none at all, or
      // a locale whose decimal point is a comma and a dumb, narrow terminal,
      // or no colour wanted.
      {__LINE__, {.answers = "\n\n\n", .environment = std::vector<std::string>{}}},
      {__LINE__, {.answers = "\n\n\n",
                  .environment = std::vector<std::string>{"LC_ALL=de_DE.UTF-8", "TERM=dumb",
                                                          "COLUMNS=20"}}},
      {__LINE__, {.answers = "\n\n\n", .environment = std::vector<std::string>{"NO_COLOR=1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Outcome run = run_keyway(c.conditions);
    EXPECT_TRUE(exited_with_0(run.status));
    EXPECT_EQ(run.out, keyway_runs().transcript.text);
    EXPECT_EQ(run.err, "");
  }
}

// Like keyway | head -3.
TEST(keyway_run, exits_0_when_its_reader_has_gone) {
  const Outcome run = run_keyway({.answers = "\n\n\n", .reader_leaves_after_lines = 3});
  EXPECT_TRUE(exited_with_0(run.status));
  const std::vector<std::string>& start = keyway_runs().transcript.start;
  const std::string first_three_lines = start.at(0) + "\n" + start.at(1) + "\n" + start.at(2) + "\n";
  EXPECT_EQ(run.out.substr(0, first_three_lines.size()), first_three_lines);
  EXPECT_EQ(run.err, "");
}

}  // namespace
