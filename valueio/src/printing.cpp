// SPDX-License-Identifier: MIT
// A value and its label written in one call, by letters or by typed kind.
#include "printing.h"

#include <cstring>
#include <string>

#include "error_lines.h"
#include "number_text.h"
#include "output.h"
#include "value_text.h"

namespace valueio::detail {
namespace {

// A typed value's text: a std::string's first 40 bytes, as a string
// destination holds them, or a number's text in the buffer.
std::string_view text_of(Kind kind, const void* value, char letter,
                         char (&buffer)[kNumberTextCapacity]) {
  if (kind == Kind::string) {
    return std::string_view(*static_cast<const std::string*>(value)).substr(0, kStringRoom);
  }
  return {buffer, number_text(buffer, kind, value, letter)};
}

}  // namespace

int print_by_letters(std::FILE* out, const char* label, const void* value, const char* letters) {
  LetterScan scan;
  const std::int8_t code = classify(letters, scan);
  const auto text = printed_text(kind_of_code(code), value, scan);
  if (!text) {
    OutputBuffer lines;
    append_cf_error(lines, code);
    lines.append(kVprError);
    return lines.write_and_flush(out) ? 0 : -1;
  }
  return write_value(out, label, *text, "");
}

int print_typed(std::FILE* out, const char* label, Kind kind, const void* value, char letter,
                std::string_view tail) {
  char buffer[kNumberTextCapacity];
  return write_value(out, label, text_of(kind, value, letter, buffer), tail);
}

std::to_chars_result typed_text(char* first, char* last, Kind kind, const void* value,
                                char letter) {
  char buffer[kNumberTextCapacity];
  const std::string_view text = text_of(kind, value, letter, buffer);
  if (first == nullptr || last < first || static_cast<std::size_t>(last - first) < text.size()) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

}  // namespace valueio::detail
