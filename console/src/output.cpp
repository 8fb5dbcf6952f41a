// SPDX-License-Identifier: MIT
// Console output on standard output. On a terminal it is flushed at the end
// of every call, so that it is on the screen at once. To a pipe or a file it
// stays in standard output's buffer, which a prompt flushes before it reads
// its answer and the end of the run flushes last: the same bytes in fewer
// writes. A write that fails (a closed pipe, a full disk) is ignored: the run
// goes on.
#include <cstdarg>
#include <cstdio>

#include <console/console.h>

#include "display.h"

namespace console {
namespace {

void end_of_call() {
  if (detail::output_is_display()) std::fflush(stdout);
}

}  // namespace

void write_line(const char* text) {
  std::fputs(text, stdout);
  std::fputc('\n', stdout);
  end_of_call();
}

// printf's own interface, on purpose: the compiler checks the format and
// the arguments of every call against the declaration's gnu::format.
void write_formatted(const char* format, ...) {  // NOLINT(cert-dcl50-cpp)
  std::va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stdout, format, arguments);
  va_end(arguments);
  end_of_call();
}

}  // namespace console
