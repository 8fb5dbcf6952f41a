// SPDX-License-Identifier: MIT
// Engineering text: a mantissa from 1 to below 1000 with the decimals it
// needs, and an exponent that is a multiple of three.
#include "engineering.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "number_scan.h"
#include "real_text.h"

namespace valueio::detail {
namespace {

// A value kept in its own type: rounded to a float when is_float is set.
double in_type(double v, bool is_float) {
  return is_float ? static_cast<double>(nearest_float(v)) : v;
}

}  // namespace

std::size_t engineering_text(char* out, double v, bool is_float) {
  double mantissa = 0.0;
  int exponent = 0;
  if (v != 0.0) {
    const double magnitude = std::fabs(v);
    exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const double scale = std::pow(10.0, -exponent);
    // Below 10^-308 the scale itself overflows; take it in two steps.
    mantissa = std::isfinite(scale)
                   ? in_type(magnitude * scale, is_float)
                   : (magnitude * 1e300) * std::pow(10.0, -exponent - 300);
    // At most five steps: the mantissa starts near [1, 10), and each step
    // multiplies it by ten and brings the exponent one nearer a multiple of
    // three. The bound only guards against a logarithm that is far off.
    for (int step = 0; step < 16 && !(std::abs(exponent) % 3 == 0 && mantissa >= 1.0);
         ++step) {
      mantissa = in_type(mantissa * 10.0, is_float);
      --exponent;
    }
    if (v < 0.0) mantissa = -mantissa;
  }

  std::size_t length = format_needed(out, mantissa, is_float, 'f');
  // A mantissa just below a thousand may read as one with its decimals; it
  // is then 1 of the next exponent, so that a mantissa stays below 1000.
  const std::string_view text(out, length);
  if (text == "1000" || text == "-1000") {
    length -= 3;
    exponent += 3;
  }
  out[length++] = ' ';
  out[length++] = 'E';
  return static_cast<std::size_t>(std::to_chars(out + length, out + kEngineeringCapacity, exponent).ptr -
                                  out);
}

std::string engineering_text(double v, bool is_float, std::string_view tail) {
  char text[kEngineeringCapacity];
  std::string out(text, engineering_text(text, v, is_float));
  out += tail;
  return out;
}

}  // namespace valueio::detail
