// SPDX-License-Identifier: MIT
// The four routines: cf, ndp, vpr and vin. Each reads its letters once and
// hands them, scanned, to the stages: letters, decimals, text, answers.
#include <valueio/valueio.h>

#include "decimals.h"
#include "kinds.h"
#include "output.h"
#include "printing.h"
#include "prompting.h"

namespace valueio {

std::int8_t cf(const char* letters) {
  detail::LetterScan scan;
  const std::int8_t code = detail::classify(letters, scan);
  if (code < 0) detail::write_line(stdout, "cf ERROR");
  return code;
}

std::int16_t ndp(const void* value, const char* letters) {
  if (value == nullptr || letters == nullptr) return 0;
  detail::LetterScan scan;
  const std::int8_t code = detail::classify(letters, scan);
  if (code < 0) detail::write_line(stdout, "cf ERROR");
  const bool is_float = code == VAL_FLOAT;
  return static_cast<std::int16_t>(detail::decimals_needed(
      detail::read_real(is_float, value), is_float, scan.real_letter()));
}

int vpr(const char* label, const void* value, const char* letters) {
  return detail::print_by_letters(stdout, label, value, letters);
}

void vin(const char* label, void* dest, const char* letters, Real def,
         const char* unit) {
  detail::prompt_by_letters(stdin, stdout, label, dest, letters, def, unit, std::nullopt);
}

}  // namespace valueio
