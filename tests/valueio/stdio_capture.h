// SPDX-License-Identifier: MIT
// Runs library calls with real standard input and output: the input comes
// from a pipe or a file, and what is written to standard output is returned.
#ifndef TESTS_VALUEIO_STDIO_CAPTURE_H
#define TESTS_VALUEIO_STDIO_CAPTURE_H

#include <functional>
#include <string>
#include <string_view>

namespace testing_io {

enum class Source { pipe, file, closed_at_end };

// Makes standard input read input (through a pipe, or a file; closed_at_end
// gives an input that is at its end from the start), runs body and returns
// everything it wrote to standard output.
std::string run_with_input(std::string_view input, const std::function<void()>& body,
                           Source source = Source::pipe);

// Runs body and returns what it wrote to standard output.
std::string capture_output(const std::function<void()>& body);

}  // namespace testing_io

#endif  // TESTS_VALUEIO_STDIO_CAPTURE_H
