// SPDX-License-Identifier: MIT
// Writing to standard output. Every public routine flushes before it returns,
// so what it printed is on the screen before the next line is read.
#ifndef VALUEIO_SRC_OUTPUT_H
#define VALUEIO_SRC_OUTPUT_H

#include <string_view>

namespace valueio::detail {

// Writes text; false when the write fails. Does not flush.
bool write_text(std::string_view text);

// Writes text and a newline, then flushes; false when that fails.
bool write_line(std::string_view text);

// Flushes standard output; false when that fails.
bool flush_output();

// Writes label and " = " (only when label is neither null nor empty), then
// text and tail, and flushes. Returns the length of text and tail, or -1
// when a write fails.
int write_value(const char* label, std::string_view text, std::string_view tail);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_OUTPUT_H
