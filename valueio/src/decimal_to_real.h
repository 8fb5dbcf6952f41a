// SPDX-License-Identifier: MIT
// Reading a decimal real exactly rounded and without the locale: through
// std::from_chars where the standard library has it for reals, through
// fast_float (header-only, the algorithm libstdc++'s from_chars uses) where it
// does not, as in libc++ 14. CMake defines VALUEIO_USE_FAST_FLOAT for those.
#ifndef VALUEIO_SRC_DECIMAL_TO_REAL_H
#define VALUEIO_SRC_DECIMAL_TO_REAL_H

#include <charconv>
#include <cmath>
#include <system_error>

#ifdef VALUEIO_USE_FAST_FLOAT
#include <fast_float/fast_float.h>
#endif

namespace valueio::detail {

// std::from_chars(first, last, value, std::chars_format::general), with its
// result: ptr past the number read, and ec either errc{} (value holds the
// nearest real, ties to even), invalid_argument (no number; value left
// alone) or result_out_of_range (a number whose nearest real is an infinity,
// or zero when the number is not; value left alone).
template <class T>
std::from_chars_result decimal_to_real(const char* first, const char* last, T& value) {
#ifndef VALUEIO_USE_FAST_FLOAT
  return std::from_chars(first, last, value, std::chars_format::general);
#else
  T read{};
  const auto result = fast_float::from_chars(first, last, read, fast_float::chars_format::general);
  if (result.ec != std::errc{}) return {result.ptr, result.ec};
  // fast_float gives the infinity or the zero where from_chars reports the
  // range: an infinity is out of range unless it is spelled "inf" or
  // "infinity", zero only for a number with a digit other than 0.
  const char* const number = first + (*first == '-' ? 1 : 0);
  bool out_of_range = std::isinf(read) && *number != 'i' && *number != 'I';
  if (read == 0) {
    for (const char* p = first; p != result.ptr && *p != 'e' && *p != 'E'; ++p) {
      if (*p >= '1' && *p <= '9') out_of_range = true;
    }
  }
  if (out_of_range) return {result.ptr, std::errc::result_out_of_range};
  value = read;
  return {result.ptr, std::errc{}};
#endif
}

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_DECIMAL_TO_REAL_H
