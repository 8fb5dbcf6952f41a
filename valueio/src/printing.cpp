// SPDX-License-Identifier: MIT
// A value and its label written in one call, by letters or by typed kind.
#include "printing.h"

#include <cstring>
#include <string>

#include "error_lines.h"
#include "laid_out_text.h"
#include "number_text.h"
#include "output.h"
#include "value_text.h"

namespace valueio::detail {
int print_by_letters(std::FILE* out, const char* label, const void* value, const char* letters) {
  LetterScan scan;
  const std::int8_t code = classify(letters, scan);
  const auto text = printed_value_text(kind_of_code(code), value, scan);
  if (!text) {
    OutputBuffer lines;
    append_cf_error(lines, code);
    lines.append(kVprError);
    return lines.write_and_flush(out) ? 0 : -1;
  }
  return write_value(out, label, *text, "");
}

int print_typed(std::FILE* out, const char* label, Kind kind, const void* value,
                const Layout& layout, std::string_view tail) {
  char buffer[kLaidOutCapacity];
  const std::string_view text = laid_out_value_text(kind, value, layout, buffer);
  const FieldBlanks blanks = field_blanks(text, layout);
  return write_value(out, label, text, tail, blanks.before, blanks.after);
}

std::to_chars_result typed_text(char* first, char* last, Kind kind, const void* value,
                                const Layout& layout) {
  char buffer[kLaidOutCapacity];
  const std::string_view text = laid_out_value_text(kind, value, layout, buffer);
  if (layout.width <= 0) {  // most texts have no field to fill
    if (first == nullptr || last < first || static_cast<std::size_t>(last - first) < text.size()) {
      return {last, std::errc::value_too_large};
    }
    if (!text.empty()) std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
  }
  const FieldBlanks blanks = field_blanks(text, layout);
  const std::size_t size = blanks.before + text.size() + blanks.after;
  if (first == nullptr || last < first || static_cast<std::size_t>(last - first) < size) {
    return {last, std::errc::value_too_large};
  }
  std::memset(first, ' ', blanks.before);
  if (!text.empty()) std::memcpy(first + blanks.before, text.data(), text.size());
  std::memset(first + blanks.before + text.size(), ' ', blanks.after);
  return {first + size, std::errc{}};
}

}  // namespace valueio::detail
