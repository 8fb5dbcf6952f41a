// SPDX-License-Identifier: MIT
// Values of every kind for table-driven tests and fuzz targets, laid out at
// their kind's width.
#ifndef KEYWAY_TESTS_SUPPORT_VALUES_H
#define KEYWAY_TESTS_SUPPORT_VALUES_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <valueio/valueio.h>

namespace testing_io {

struct Value {
  std::int8_t kind;
  double real = 0;
  std::int64_t integer = 0;
  const char* text = "";
};

inline Value real64(double v) { return {valueio::VAL_DOUBLE, v}; }
inline Value real32(double v) { return {valueio::VAL_FLOAT, v}; }
inline Value integer(std::int8_t kind, std::int64_t v) { return {kind, 0, v}; }
inline Value text(const char* s) { return {valueio::VAL_STRING, 0, 0, s}; }

// How many bytes a variable of the kind holds, whatever the platform's
// integer types; a text's room is not fixed, and counts as one.
inline std::size_t width_of(int kind) {
  switch (kind) {
    case valueio::VAL_DOUBLE: return 8;
    case valueio::VAL_FLOAT: case valueio::VAL_LONG: case valueio::VAL_ULONG: return 4;
    case valueio::VAL_INT: case valueio::VAL_UINT: return 2;
    default: return 1;
  }
}

// The bytes a variable of the value's kind holds.
struct Stored {
  alignas(8) char bytes[64] = {};

  explicit Stored(const Value& v) {
    switch (v.kind) {
      case valueio::VAL_DOUBLE: put(v.real); break;
      case valueio::VAL_FLOAT: put(static_cast<float>(v.real)); break;
      case valueio::VAL_STRING: std::strncpy(bytes, v.text, sizeof bytes - 1); break;
      case valueio::VAL_INT: case valueio::VAL_UINT: put(static_cast<std::uint16_t>(v.integer)); break;
      case valueio::VAL_LONG: case valueio::VAL_ULONG: put(static_cast<std::uint32_t>(v.integer)); break;
      default: put(static_cast<std::uint8_t>(v.integer)); break;
    }
  }
  template <class T>
  void put(T value) { std::memcpy(bytes, &value, sizeof value); }
};

}  // namespace testing_io

#endif  // KEYWAY_TESTS_SUPPORT_VALUES_H
