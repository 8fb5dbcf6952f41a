// SPDX-License-Identifier: MIT
// Writing to standard output. Every public routine flushes before it returns,
// so what it printed is on the screen before the next line is read; a prompt
// is built whole first, so that it goes out in one write.
#ifndef VALUEIO_SRC_OUTPUT_H
#define VALUEIO_SRC_OUTPUT_H

#include <cstddef>
#include <string>
#include <string_view>


namespace valueio::detail {

// Text built up in pieces, then written and flushed at once. An ordinary
// prompt fits in the object itself; a longer one moves to the heap.
class OutputText {
 public:
  // Only the first size_ bytes of local_ are ever read, each written first.
  // cppcheck-suppress uninitMemberVar
  OutputText() = default;
  OutputText(const OutputText&) = delete;
  OutputText& operator=(const OutputText&) = delete;

  void append(std::string_view text);

  // Appends text, or nothing for a null pointer.
  void append(const char* text) {
    if (text != nullptr) append(std::string_view(text));
  }

  std::string_view text() const {
    return spilled_ ? std::string_view(spill_) : std::string_view(local_, size_);
  }

  // Writes the text and flushes; false when that fails.
  bool write_and_flush() const;

 private:
  char local_[256];
  std::size_t size_ = 0;
  bool spilled_ = false;
  std::string spill_;
};

// Writes text and a newline, then flushes; false when that fails.
bool write_line(std::string_view text);

// Writes label and " = " (only when label is neither null nor empty), then
// text and tail, and flushes. Returns the length of text and tail, or -1
// when a write fails.
int write_value(const char* label, std::string_view text, std::string_view tail);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_OUTPUT_H
