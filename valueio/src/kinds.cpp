// SPDX-License-Identifier: MIT
// cf's rules: the characters that one scan of the letters found turned into
// a kind's code.
#include "kinds.h"

namespace valueio::detail {

std::int8_t classify(const LetterScan& scan) {
  if (scan.has(LetterScan::kC)) return code_of(Kind::character);
  if (scan.has(LetterScan::kS)) return code_of(Kind::text);

  // Each later test overrides the earlier: a real letter wins over "u", and
  // "u" over "d" or "i".
  constexpr int kNoKind = -1;
  // The integer kinds come in signed and unsigned pairs, so the next size
  // lies two codes away; the 64-bit real lies one code above the 32-bit one.
  constexpr int kSizeStep = 2;
  int code = kNoKind;
  if (scan.has(LetterScan::kDecimal)) code = code_of(Kind::int16);
  if (scan.has(LetterScan::kU)) code = code_of(Kind::uint16);
  if (scan.has(LetterScan::kReal)) code = code_of(Kind::float32);
  if (scan.has(LetterScan::kH)) code -= kSizeStep;
  if (scan.has(LetterScan::kL)) {
    code += code == code_of(Kind::float32) ? code_of(Kind::float64) - code : kSizeStep;
  }
  return static_cast<std::int8_t>(code);
}

}  // namespace valueio::detail
