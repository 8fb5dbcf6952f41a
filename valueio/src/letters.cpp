// SPDX-License-Identifier: MIT
// One pass over conversion letters, noting the characters that cf's rules
// read and where the first real letter stands.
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
      case 'd': case 'i': scan.marks |= LetterScan::kD; break;
      case 'u': scan.marks |= LetterScan::kU; break;
      case 'h': scan.marks |= LetterScan::kH; break;
      case 'l': case 'L': scan.marks |= LetterScan::kL; break;
      case '%': scan.marks |= LetterScan::kPercent; break;
      case '\n': scan.marks |= LetterScan::kNewline; break;
      default:
        if (is_real_letter(*p)) {
          if (scan.first_real == nullptr) scan.first_real = p;
          scan.marks |= LetterScan::kReal;
        }
        break;
    }
  }
  scan.end = p;
  return scan;
}

}  // namespace valueio::detail
