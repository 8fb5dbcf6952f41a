// SPDX-License-Identifier: MIT
// Writing to standard output, and the one write of a prompt.
#include "output.h"

#include <cstdio>
#include <cstring>

namespace valueio::detail {
namespace {

bool write_text(std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

bool flush_output() { return std::fflush(stdout) == 0; }

}  // namespace

void OutputText::append(std::string_view text) {
  if (!spilled_ && text.size() <= sizeof local_ - size_) {
    std::memcpy(local_ + size_, text.data(), text.size());
    size_ += text.size();
    return;
  }
  if (!spilled_) {
    spill_.assign(local_, size_);
    spilled_ = true;
  }
  spill_ += text;
}

bool OutputText::write_and_flush() const {
  const bool written = write_text(text());
  return flush_output() && written;
}

bool write_line(std::string_view text) {
  const bool written = write_text(text) && std::fputc('\n', stdout) != EOF;
  return flush_output() && written;
}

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
