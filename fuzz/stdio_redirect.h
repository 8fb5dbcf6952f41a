// SPDX-License-Identifier: MIT
// Standard input and output of a fuzz target: both are in-memory files, so a
// target can hand the library any input bytes and read back exactly what the
// library wrote, at no cost to the terminal.
#ifndef FUZZ_STDIO_REDIRECT_H
#define FUZZ_STDIO_REDIRECT_H

#include <string>
#include <string_view>

namespace fuzz {

// Makes standard output, or standard input, an in-memory file for the rest of
// the run. Called once, at start-up.
void redirect_stdout();
void redirect_stdin();

// Everything that body writes to standard output.
template <class Body>
std::string output_of(Body&& body);

// Makes standard input read bytes from their start, then their end.
void set_input(std::string_view bytes);

// What standard input still holds: every byte that nothing has read yet.
std::string unread_input();

namespace detail {
void start_output();
std::string finish_output();
}  // namespace detail

template <class Body>
std::string output_of(Body&& body) {
  detail::start_output();
  body();
  return detail::finish_output();
}

}  // namespace fuzz

#endif  // FUZZ_STDIO_REDIRECT_H
