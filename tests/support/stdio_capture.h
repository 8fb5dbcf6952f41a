// SPDX-License-Identifier: MIT
// Real standard input and output for calls made inside a test or a fuzz
// target: input read from a pipe, a file or an input at its end, and what is
// written to standard output caught in a file in memory.
#ifndef KEYWAY_TESTS_SUPPORT_STDIO_CAPTURE_H
#define KEYWAY_TESTS_SUPPORT_STDIO_CAPTURE_H

#include <functional>
#include <string>
#include <string_view>

#include "descriptors.h"

namespace testing_io {

enum class Source { pipe, file, closed_at_end };

// While it lives, standard output goes to a file in memory; afterwards it
// goes where it went before.
class CapturedOutput {
 public:
  CapturedOutput();
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  // Everything written to standard output since the last take, which the
  // file then no longer holds.
  std::string take();

 private:
  keyway_test::Descriptor saved_;
  keyway_test::Descriptor file_;
};

// While it lives, standard input reads what it is given; afterwards it reads
// what it read before. Bytes that the stream had buffered from one input
// never reach a reader of the next.
class ReplacedInput {
 public:
  ReplacedInput();
  ~ReplacedInput();
  ReplacedInput(const ReplacedInput&) = delete;
  ReplacedInput& operator=(const ReplacedInput&) = delete;

  // Standard input reads bytes from their start, then meets its end. A pipe
  // holds at most 64 KiB; closed_at_end gives an input at its end from the
  // start and takes no bytes. A file is made once and filled anew each time.
  void give(std::string_view bytes, Source source = Source::file);

  // What standard input still holds: every byte that nothing has read yet.
  std::string unread();

 private:
  keyway_test::Descriptor saved_;
  keyway_test::Descriptor file_;
};

// Runs body with standard input reading input and returns everything it
// wrote to standard output.
std::string run_with_input(std::string_view input, const std::function<void()>& body,
                           Source source = Source::pipe);

// Runs body and returns what it wrote to standard output.
std::string capture_output(const std::function<void()>& body);

// Runs body with standard output on /dev/full, where every write that
// reaches the file fails for want of space, as on a full disk; afterwards
// standard output goes where it went before, with nothing of body's left in
// its buffer.
void run_on_full_output(const std::function<void()>& body);

// Keeps standard output caught from now to the end of the process, so that
// capture_output then only reads back what it caught: for a fuzz target,
// which captures thousands of times a second and writes nothing elsewhere.
void capture_output_for_good();

}  // namespace testing_io

#endif  // KEYWAY_TESTS_SUPPORT_STDIO_CAPTURE_H
