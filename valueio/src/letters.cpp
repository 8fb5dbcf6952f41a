// SPDX-License-Identifier: MIT
// One pass over conversion letters, noting the characters that cf's rules
// read and where the first real letter stands.
#include "letters.h"

namespace valueio::detail {

namespace {

// The mark of each character that the rules look at; 0 for the others.
struct LetterMarks {
  std::uint16_t of[256];
  constexpr LetterMarks() : of() {
    of[static_cast<unsigned char>('c')] = LetterScan::kC;
    of[static_cast<unsigned char>('s')] = LetterScan::kS;
    of[static_cast<unsigned char>('d')] = LetterScan::kD;
    of[static_cast<unsigned char>('i')] = LetterScan::kD;
    of[static_cast<unsigned char>('u')] = LetterScan::kU;
    of[static_cast<unsigned char>('h')] = LetterScan::kH;
    of[static_cast<unsigned char>('l')] = LetterScan::kL;
    of[static_cast<unsigned char>('L')] = LetterScan::kL;
    of[static_cast<unsigned char>('%')] = LetterScan::kPercent;
    of[static_cast<unsigned char>('\n')] = LetterScan::kNewline;
    for (int c = 1; c < 256; ++c) {
      if (is_real_letter(static_cast<char>(c))) of[c] = LetterScan::kReal;
    }
  }
};
constexpr LetterMarks kMarks;

}  // namespace

LetterScan scan_letters(const char* letters) {
  LetterScan scan;
  if (letters == nullptr) return scan;
  scan.begin = letters;
  const char* p = letters;
  for (; *p != '\0'; ++p) {
    const std::uint16_t mark = kMarks.of[static_cast<unsigned char>(*p)];
    if (mark == LetterScan::kReal && scan.first_real == nullptr) scan.first_real = p;
    scan.marks |= mark;
  }
  scan.end = p;
  return scan;
}

}  // namespace valueio::detail
