// SPDX-License-Identifier: MIT
// Value kinds: the twelve kinds, their public codes, the reading of a value
// of a kind from memory, and the kind that conversion letters name by cf's
// rules.
#ifndef VALUEIO_SRC_KINDS_H
#define VALUEIO_SRC_KINDS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "letters.h"

namespace valueio::detail {

// The value kinds, in the order of their public codes (VAL_CHAR to
// VAL_DOUBLE, then VAL_INT64 and VAL_UINT64): the integer kinds in signed
// and unsigned pairs, each pair twice as wide as the one before. No letters
// name the 64-bit kinds; only the typed front end and the C calls by type
// take them.
enum class Kind : std::int8_t {
  character,
  string,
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

// The width in bits of a value of a character, integer or real kind.
inline unsigned bits_of(Kind kind) {
  switch (kind) {
    case Kind::int16: case Kind::uint16: return 16;
    case Kind::int32: case Kind::uint32: case Kind::float32: return 32;
    case Kind::int64: case Kind::uint64: case Kind::float64: return 64;
    default: return 8;
  }
}

// Whether an integer kind reads its bits as signed.
inline bool is_signed(Kind kind) {
  return kind == Kind::int8 || kind == Kind::int16 || kind == Kind::int32 || kind == Kind::int64;
}

// The room of a string value, its terminator included: a string destination
// takes an answer of at most kStringRoom - 1 bytes, and a string value is
// read, and shown, no further than its room.
inline constexpr std::size_t kStringRoom = 40;

// The length of a string value: up to its terminator, or the whole room
// when none comes first.
inline std::size_t string_length(const char* string, std::size_t room = kStringRoom) {
  const void* end = std::memchr(string, '\0', room);
  return end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - string)
                        : room;
}

// The integer behind value, sign- or zero-extended as its kind (a character
// or integer kind) says; a Kind::uint64 as the same 64 bits.
std::int64_t read_integer(Kind kind, const void* value);

// The real behind value, a float for Kind::float32 and a double for
// Kind::float64, as a double. Past this, a real travels as a double and its
// kind: the stages that write a real's text take a float widened, and its
// kind tells them to read their texts back at 32 bits.
double read_real(Kind kind, const void* value);

// The code cf gives for the scanned letters: a kind's code, or -1 or -3 for
// letters that name no kind. Writes nothing.
std::int8_t classify(const LetterScan& scan);

// The code cf gives for letters, with their scan; -1 for null letters.
// Writes nothing.
inline std::int8_t classify(const char* letters, LetterScan& scan) {
  scan = scan_letters(letters);
  return letters != nullptr ? classify(scan) : std::int8_t{-1};
}

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_KINDS_H
