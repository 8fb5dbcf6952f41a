// SPDX-License-Identifier: MIT
// What whole runs of keyway write, as the data file that the tests and the
// scripts share holds it: the default run's standard output, the domain
// message, and sets of answers with the values that their reports show.
#ifndef KEYWAY_TESTS_SUPPORT_KEYWAY_RUNS_H
#define KEYWAY_TESTS_SUPPORT_KEYWAY_RUNS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace keyway_test {

// A value that stands for a number with 20 digits or more before its point
// and 4 after it: too long to write out.
inline constexpr std::string_view kLong = "long";

// The standard output of a run that takes every default, whole and taken
// apart.
struct Transcript {
  std::string text;
  std::vector<std::string> start;    // the title, the table of key sizes, an empty line
  std::vector<std::string> prompts;  // each with its default: "Key width [0.25 in] ? "
  std::vector<std::string> labels;   // each report line up to " = ", blanks included
  std::vector<std::string> notes;    // the lines after the report, an empty one first
};

struct AnswerSet {
  std::string where;        // the data file's name and the set's line in it
  std::string answers;      // all of standard input
  bool domain_message;      // whether standard error gets the domain message
  std::vector<std::string> values;  // D, K, H, M, N, Q and R as reported, or kLong
};

struct KeywayRuns {
  Transcript transcript;
  std::string domain_message;  // all of standard error, line end included
  std::vector<AnswerSet> answer_sets;

  // The set whose answers these are; throws when there is none.
  const AnswerSet& answer_set(std::string_view answers) const;

  // The report's line for value i (0 for D, 6 for R), without its line end.
  std::string report_line(std::size_t i, std::string_view value) const;
};

// The data file, read at the first call. A file that cannot be read or that
// holds a line it cannot make sense of throws, naming the line.
const KeywayRuns& keyway_runs();

}  // namespace keyway_test

#endif  // KEYWAY_TESTS_SUPPORT_KEYWAY_RUNS_H
