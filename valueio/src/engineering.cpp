// SPDX-License-Identifier: MIT
// Engineering text: a mantissa from 1 to below 1000 with the decimals it
// needs, and an exponent that is a multiple of three.
#include "engineering.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "grouping.h"
#include "number_scan.h"
#include "real_at_precision.h"
#include "real_text.h"

namespace valueio::detail {
namespace {

// A value kept in its own type: rounded to a float for Kind::float32.
double in_type(double v, Kind kind) {
  return kind == Kind::float32 ? static_cast<double>(nearest_float(v)) : v;
}

}  // namespace

namespace {

// A finite real as a mantissa from 1 to below 1000 (0 for zero) and an
// exponent that is a multiple of three.
struct Split {
  double mantissa;
  int exponent;
};

Split split(double v, Kind kind) {
  double mantissa = 0.0;
  int exponent = 0;
  if (v != 0.0) {
    const double magnitude = std::fabs(v);
    exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const double scale = std::pow(10.0, -exponent);
    // Below 10^-308 the scale itself overflows; take it in two steps.
    mantissa = std::isfinite(scale)
                   ? in_type(magnitude * scale, kind)
                   : (magnitude * 1e300) * std::pow(10.0, -exponent - 300);
    // At most five steps: the mantissa starts near [1, 10), and each step
    // multiplies it by ten and brings the exponent one nearer a multiple of
    // three. The bound only guards against a logarithm that is far off.
    for (int step = 0; step < 16 && !(std::abs(exponent) % 3 == 0 && mantissa >= 1.0);
         ++step) {
      mantissa = in_type(mantissa * 10.0, kind);
      --exponent;
    }
    if (v < 0.0) mantissa = -mantissa;
  }
  return {mantissa, exponent};
}

std::size_t append_exponent(char* out, std::size_t length, int exponent) {
  out[length++] = ' ';
  out[length++] = 'E';
  return static_cast<std::size_t>(
      std::to_chars(out + length, out + kEngineeringCapacity, exponent).ptr - out);
}

}  // namespace

std::size_t engineering_real_text(char* out, double v, Kind kind) {
  Split parts = split(v, kind);
  std::size_t length = real_text(out, parts.mantissa, kind, 'f');
  // A mantissa just below a thousand may read as one with its decimals; it
  // is then 1 of the next exponent, so that a mantissa stays below 1000.
  const std::string_view text(out, length);
  if (text == "1000" || text == "-1000") {
    length -= 3;
    parts.exponent += 3;
  }
  return append_exponent(out, length, parts.exponent);
}

std::size_t engineering_real_text_at(char* out, double v, Kind kind, int decimals) {
  Split parts = split(v, kind);
  std::size_t length = format_real(out, parts.mantissa, 'f', decimals);
  // A mantissa that rounds to a thousand is written as that of the next
  // exponent, with the same decimals.
  const std::string_view text(out, length);
  const std::size_t integer_digits = text.find('.') == std::string_view::npos
                                         ? text.size() - (parts.mantissa < 0 ? 1 : 0)
                                         : text.find('.') - (parts.mantissa < 0 ? 1 : 0);
  if (integer_digits > 3) {
    parts.exponent += 3;
    length = format_real(out, parts.mantissa / 1000.0, 'f', decimals);
  }
  return append_exponent(out, length, parts.exponent);
}

std::size_t group_mantissa(const char* text, std::size_t length, char* out) {
  // The mantissa is a finite real's fixed text: a plain number. The
  // exponent after it is copied as it stands.
  const std::size_t mantissa = std::string_view(text, length).find(" E");
  const std::size_t grouped = group_plain_number(text, mantissa, out);
  std::memcpy(out + grouped, text + mantissa, length - mantissa);
  return grouped + (length - mantissa);
}

std::string engineering_real_text(double v, Kind kind, std::string_view tail) {
  char text[kEngineeringCapacity];
  std::string out(text, engineering_real_text(text, v, kind));
  out += tail;
  return out;
}

}  // namespace valueio::detail
