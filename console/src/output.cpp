// SPDX-License-Identifier: MIT
// Console output on standard output, flushed at the end of every call so that
// a prompt is on the screen before its answer is read. A write that fails (a
// closed pipe, a full disk) is ignored: the run goes on.
#include <cstdarg>
#include <cstdio>

#include <console/console.h>

namespace console {

void write_line(const char* text) {
  std::fputs(text, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void write_formatted(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stdout, format, arguments);
  va_end(arguments);
  std::fflush(stdout);
}

}  // namespace console
