// SPDX-License-Identifier: MIT
// Writing to standard output.
#include "output.h"

#include <cstdio>

namespace valueio::detail {

bool write_text(std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

bool write_line(std::string_view text) {
  const bool written = write_text(text) && std::fputc('\n', stdout) != EOF;
  return flush_output() && written;
}

bool flush_output() { return std::fflush(stdout) == 0; }

}  // namespace valueio::detail
