// SPDX-License-Identifier: MIT
// cf's rules, which turn the characters that one scan of the letters found
// into a kind's code, and the reading of a value of a kind from memory.
#include "kinds.h"

#include <cstring>

namespace valueio::detail {

std::int8_t classify(const LetterScan& scan) {
  if (scan.has(LetterScan::kC)) return code_of(Kind::character);
  if (scan.has(LetterScan::kS)) return code_of(Kind::string);

  // Each later test overrides the earlier: a real letter wins over "u", and
  // "u" over "d" or "i".
  constexpr int kNoKind = -1;
  // The integer kinds come in signed and unsigned pairs, so the next size
  // lies two codes away; the 64-bit real lies one code above the 32-bit one.
  constexpr int kSizeStep = 2;
  int code = kNoKind;
  if (scan.has(LetterScan::kD)) code = code_of(Kind::int16);
  if (scan.has(LetterScan::kU)) code = code_of(Kind::uint16);
  if (scan.has(LetterScan::kReal)) code = code_of(Kind::float32);
  if (scan.has(LetterScan::kH)) code -= kSizeStep;
  if (scan.has(LetterScan::kL)) {
    code += code == code_of(Kind::float32) ? code_of(Kind::float64) - code : kSizeStep;
  }
  return static_cast<std::int8_t>(code);
}

std::int64_t read_integer(Kind kind, const void* value) {
  const auto read = [value](auto v) {
    std::memcpy(&v, value, sizeof v);
    return static_cast<std::int64_t>(v);
  };
  switch (kind) {
    case Kind::uint8: return read(std::uint8_t{});
    case Kind::int16: return read(std::int16_t{});
    case Kind::uint16: return read(std::uint16_t{});
    case Kind::int32: return read(std::int32_t{});
    case Kind::uint32: return read(std::uint32_t{});
    case Kind::int64: case Kind::uint64: return read(std::int64_t{});
    default: return read(std::int8_t{});  // Kind::character, Kind::int8
  }
}

double read_real(Kind kind, const void* value) {
  if (kind == Kind::float32) {
    float f;
    std::memcpy(&f, value, sizeof f);
    return f;
  }
  double d;
  std::memcpy(&d, value, sizeof d);
  return d;
}
}  // namespace valueio::detail
