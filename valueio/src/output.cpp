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

int write_value(const char* label, std::string_view text, std::string_view tail) {
  bool written = true;
  if (label != nullptr && *label != '\0') {
    written = write_text(label) && write_text(" = ");
  }
  written = write_text(text) && written;
  if (!tail.empty()) written = write_text(tail) && written;
  written = flush_output() && written;
  return written ? static_cast<int>(text.size() + tail.size()) : -1;
}

}  // namespace valueio::detail
