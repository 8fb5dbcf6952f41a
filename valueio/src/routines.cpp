// SPDX-License-Identifier: MIT
// The four routines: cf, ndp, vpr and vin. Each reads its letters once and
// hands them, scanned, to the stages: letters, decimals, text, answers.
#include <valueio/valueio.h>

#include "decimals.h"
#include "error_lines.h"
#include "kinds.h"
#include "output.h"
#include "printing.h"
#include "prompting.h"

namespace valueio {
namespace {

// The code of the letters, with cf's line on standard output when they name
// no kind.
std::int8_t classify_and_report(const char* letters, detail::LetterScan& scan) {
  const std::int8_t code = detail::classify(letters, scan);
  detail::OutputBuffer report;
  if (detail::append_cf_error(report, code)) report.write_and_flush(stdout);
  return code;
}

}  // namespace

std::int8_t cf(const char* letters) {
  detail::LetterScan scan;
  return classify_and_report(letters, scan);
}

std::int16_t ndp(const void* value, const char* letters) {
  if (value == nullptr || letters == nullptr) return 0;
  detail::LetterScan scan;
  const std::int8_t code = classify_and_report(letters, scan);
  const auto kind = code == VAL_FLOAT ? detail::Kind::float32 : detail::Kind::float64;
  return static_cast<std::int16_t>(detail::decimals_needed(
      detail::read_real(kind, value), kind, scan.real_letter()));
}

int vpr(const char* label, const void* value, const char* letters) {
  return detail::print_by_letters(stdout, label, value, letters);
}

void vin(const char* label, void* dest, const char* letters, Real def,
         const char* unit) {
  detail::prompt_by_letters(stdin, stdout, label, dest, letters, def, unit, std::nullopt,
                            detail::IntegerReading::wrapped);
}

}  // namespace valueio
