// ndp: the least number of decimals at which a real reads back within the
// tolerance.
#include "decimals.h"

#include <cmath>
#include <cstring>

#include "letters.h"
#include "real_text.h"

namespace valueio {
namespace detail {

int decimals_needed(double v, bool is_float, char letter) {
  char text[kRealTextCapacity];
  for (int precision = 0; precision <= kMaxDecimals; ++precision) {
    const std::size_t length = format_real(text, v, letter, precision);
    const double back = read_back({text, length});
    const double difference =
        is_float ? v - static_cast<double>(nearest_float(back)) : v - back;
    if (std::fabs(difference) < kTolerance) return precision;
  }
  return kMaxDecimals + 1;
}

}  // namespace detail

std::int16_t ndp(const void* value, const char* letters) {
  const bool is_float = cf(letters) == VAL_FLOAT;
  double v;
  if (is_float) {
    float f;
    std::memcpy(&f, value, sizeof f);
    v = f;
  } else {
    std::memcpy(&v, value, sizeof v);
  }
  return static_cast<std::int16_t>(
      detail::decimals_needed(v, is_float, detail::chosen_real_letter(letters)));
}

}  // namespace valueio
