// SPDX-License-Identifier: MIT
// vpr: prints one value of any kind, with an optional label.
#include <valueio/valueio.h>

#include "letters.h"
#include "output.h"
#include "value_text.h"

namespace valueio {

int vpr(const char* label, const void* value, const char* letters) {
  const std::int8_t kind = cf(letters);
  const auto text = (kind >= VAL_CHAR && kind <= VAL_DOUBLE && value != nullptr)
                        ? detail::value_text(kind, value, letters)
                        : std::nullopt;
  if (!text) return detail::write_line("vpr ERROR") ? 0 : -1;

  // A newline that the letters hold but the text lost (one that stood
  // before a real's letter) still ends the value.
  const bool add_newline =
      detail::contains(letters, '\n') && text->find('\n') == std::string::npos;
  return detail::write_value(label, *text, add_newline ? "\n" : "");
}

}  // namespace valueio
