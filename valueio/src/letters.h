// SPDX-License-Identifier: MIT
// Conversion letters: the kinds they name, one look at which characters they
// hold, the letter that chooses a real's notation, and the check that a
// printf format passes before any formatter sees it.
#ifndef VALUEIO_SRC_LETTERS_H
#define VALUEIO_SRC_LETTERS_H

#include <cstdint>
#include <optional>
#include <string_view>

namespace valueio::detail {

// The value kinds, in the order of their public codes (VAL_CHAR to
// VAL_DOUBLE, then VAL_INT64 and VAL_UINT64): the integer kinds in signed
// and unsigned pairs, each pair twice as wide as the one before. No letters
// name the 64-bit kinds; only the typed front end and the C calls by type
// take them.
enum class Kind : std::int8_t {
  character,
  text,
  int8,
  uint8,
  int16,
  uint16,
  int32,
  uint32,
  float32,
  float64,
  int64,
  uint64,
};

inline constexpr std::int8_t code_of(Kind kind) { return static_cast<std::int8_t>(kind); }

// The kind of a code as cf returns it; nullopt for the codes of letters that
// name no kind.
inline std::optional<Kind> kind_of_code(std::int8_t code) {
  if (code < code_of(Kind::character) || code > code_of(Kind::float64)) return std::nullopt;
  return static_cast<Kind>(code);
}

// The kind of a typed value's code, the 64-bit kinds included; nullopt for
// any other code.
inline std::optional<Kind> kind_of_typed_code(std::int8_t code) {
  if (code < code_of(Kind::character) || code > code_of(Kind::uint64)) return std::nullopt;
  return static_cast<Kind>(code);
}

inline bool is_real(Kind kind) { return kind == Kind::float32 || kind == Kind::float64; }

// Character classes of the C locale, without the locale lookups of <cctype>.
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The white space that a scan skips: blank, tab, line feed, vertical tab,
// form feed and carriage return.
inline bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The real letters, which name a real kind and choose its notation.
inline bool is_real_letter(char c) {
  switch (c) {
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': return true;
    default: return false;
  }
}

// The notation that a real letter chooses, in either case: "f" fixed, "e"
// scientific (engineering text, in vpr), "g" general.
inline bool is_fixed_letter(char c) { return c == 'f' || c == 'F'; }
inline bool is_scientific_letter(char c) { return c == 'e' || c == 'E'; }
inline bool is_general_letter(char c) { return c == 'g' || c == 'G'; }

// What one pass over conversion letters finds: which of the characters that
// the rules look at occur, where the first real letter stands, and where the
// letters end.
struct LetterScan {
  // One bit for each character the rules look at.
  enum Mark : std::uint16_t {
    kC = 1u << 0,        // "c"
    kS = 1u << 1,        // "s"
    kDecimal = 1u << 2,  // "d" or "i"
    kU = 1u << 3,        // "u"
    kReal = 1u << 4,     // a real letter
    kH = 1u << 5,        // "h"
    kL = 1u << 6,        // "l" or "L"
    kPercent = 1u << 7,  // "%": the letters are a whole printf format
    kNewline = 1u << 8,  // "\n"
  };

  std::uint16_t marks = 0;
  const char* begin = "";            // the letters
  const char* first_real = nullptr;  // the first real letter; nullptr if none
  const char* end = begin;           // their terminator

  bool has(Mark mark) const { return (marks & mark) != 0; }

  // The notation letter for a real: the first real letter, or 'f' for
  // letters that hold none (they name no real kind, so only a misuse gets
  // here).
  char real_letter() const { return first_real != nullptr ? *first_real : 'f'; }
};

// One pass over letters; null letters are scanned as empty ones.
LetterScan scan_letters(const char* letters);

// The code cf gives for the scanned letters: a kind's code, or -1 or -3 for
// letters that name no kind. Writes nothing.
std::int8_t classify(const LetterScan& scan);

// The code cf gives for letters, with their scan; -1 for null letters.
// Writes nothing.
inline std::int8_t classify(const char* letters, LetterScan& scan) {
  scan = scan_letters(letters);
  return letters != nullptr ? classify(scan) : std::int8_t{-1};
}

// The printf format check. Conversion letters come from the caller and may
// hold anything; a format only reaches a formatter after parse_format has
// found exactly one conversion in it, and then only that conversion, rebuilt
// from its parsed parts.

// Field widths and precisions beyond this are refused, so that no format can
// ask for gigabytes of padding.
inline constexpr int kMaxFieldWidth = 9999;

// A format split around its one conversion specification.
struct Conversion {
  std::string_view before;  // literal text before the "%"; "%%" still doubled
  std::string_view after;   // literal text after the conversion character
  std::string_view flags;   // any of "-+ #0"
  int width = -1;           // the field width; -1: none given
  int precision = -1;       // -1: none given
  std::string_view length;  // "hh", "h", "l", "ll", "L", "j", "z", "t" or ""
  char conversion = 0;      // one of "diouxXcseEfFgGaA"
};

// Splits format around its single conversion. nullopt when it holds none or
// more than one, a "*" width or precision, a positional argument, "%n", an
// unknown conversion character or a width or precision over kMaxFieldWidth.
std::optional<Conversion> parse_format(std::string_view format);

// Whether the conversion character can print a value of the kind: c d i o u
// x X for the character and integer kinds, s for a text, e E f F g G a A for
// the reals.
bool suits_kind(char conversion, Kind kind);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_LETTERS_H
