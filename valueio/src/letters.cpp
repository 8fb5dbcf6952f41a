// SPDX-License-Identifier: MIT
// Classifying conversion letters: one pass notes the characters that occur,
// then cf's rules turn them into a kind's code.
#include "letters.h"

namespace valueio::detail {

LetterScan scan_letters(const char* letters) {
  LetterScan scan;
  if (letters == nullptr) return scan;
  scan.begin = letters;
  const char* p = letters;
  for (; *p != '\0'; ++p) {
    switch (*p) {
      case 'c': scan.marks |= LetterScan::kC; break;
      case 's': scan.marks |= LetterScan::kS; break;
      case 'd': case 'i': scan.marks |= LetterScan::kDecimal; break;
      case 'u': scan.marks |= LetterScan::kU; break;
      case 'h': scan.marks |= LetterScan::kH; break;
      case 'l': case 'L': scan.marks |= LetterScan::kL; break;
      case '%': scan.marks |= LetterScan::kPercent; break;
      case '\n': scan.marks |= LetterScan::kNewline; break;
      case 'e': case 'E': case 'f': case 'F': case 'g': case 'G':
        if (scan.first_real == nullptr) scan.first_real = p;
        scan.marks |= LetterScan::kReal;
        break;
      default: break;
    }
  }
  scan.end = p;
  return scan;
}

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
