// SPDX-License-Identifier: MIT
// The value sets, drawn with a fixed generator so that a seed names a set
// on every platform.
#include "value_sets.h"

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace value_sets {
namespace {

class Draw {
 public:
  explicit Draw(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t bits() { return engine_(); }
  // 0 to n - 1.
  std::uint64_t below(std::uint64_t n) { return engine_() % n; }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
  double sign() { return (engine_() & 1) != 0 ? -1.0 : 1.0; }
  int between(int low, int high) {
    return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low + 1)));
  }

 private:
  std::mt19937_64 engine_;
};

template <class T>
T step_ulps(T v, int ulps) {
  const T toward = ulps < 0 ? -std::numeric_limits<T>::infinity()
                            : std::numeric_limits<T>::infinity();
  for (int i = 0; i < std::abs(ulps); ++i) v = std::nextafter(v, toward);
  return v;
}

float nearest_float(double v) {
  if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
  if (std::fabs(v) >= 0x1.ffffffp127) {
    return v < 0 ? -std::numeric_limits<float>::infinity()
                 : std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(v);
}

// k·10^-i or (k + 1/2)·10^-i, moved by 10^-9 either way (or not at all).
// k is 0 an eighth of the time: 0 moved by 10^-9 is the tolerance itself.
double near_grid(Draw& draw, int i, std::uint64_t k_limit) {
  const std::uint64_t digits = draw.below(8) == 0 ? 0 : draw.below(k_limit);
  const double k = static_cast<double>(digits) + (draw.below(2) != 0 ? 0.5 : 0.0);
  const double base = k / std::pow(10.0, i);
  const double shift = static_cast<double>(draw.between(-1, 1)) * 1e-9;
  return draw.sign() * (base + shift);
}

// Each centre and the reals up to two units in the last place from it, with
// either sign; none beyond the finite range.
template <class T>
void add_with_neighbours(std::vector<T>& values, const std::vector<T>& centres) {
  for (const T c : centres) {
    for (int ulps = -2; ulps <= 2; ++ulps) {
      const T v = step_ulps(c, ulps);
      if (!std::isfinite(v)) continue;
      values.push_back(v);
      values.push_back(-v);
    }
  }
}

// count values, the nth made by make(draw, n).
template <class Make>
auto drawn(std::size_t count, std::uint64_t seed, Make make) {
  Draw draw(seed);
  std::vector<decltype(make(draw, std::size_t{0}))> values;
  values.reserve(count);
  for (std::size_t n = 0; n < count; ++n) values.push_back(make(draw, n));
  return values;
}

}  // namespace

std::vector<double> typical(std::size_t count, std::uint64_t seed) {
  static constexpr double kEveryday[] = {0.25, 1234.5678, 3.14159, 0.001};
  return drawn(count, seed, [](Draw& draw, std::size_t n) {
    if (n % 5 == 0) return kEveryday[(n / 5) % 4];
    const double scale = std::pow(10.0, draw.between(0, 6));
    return draw.sign() * std::round(draw.unit() * 1e4 * scale) / scale;
  });
}

std::vector<double> arbitrary(std::size_t count, std::uint64_t seed) {
  return drawn(count, seed, [](Draw& draw, std::size_t n) {
    if (n % 2 == 0) {
      for (;;) {
        const double v = std::bit_cast<double>(draw.bits());
        if (std::isfinite(v)) return v;
      }
    }
    return draw.sign() * std::ldexp(1.0 + draw.unit(), draw.between(-40, 60));
  });
}

std::vector<double> at_the_tolerance(std::size_t count, std::uint64_t seed) {
  return drawn(count, seed, [](Draw& draw, std::size_t) {
    const int i = draw.between(0, 9);
    const auto k_limit = static_cast<std::uint64_t>(std::pow(10.0, draw.between(1, 6)));
    return step_ulps(near_grid(draw, i, k_limit), draw.between(-4, 4));
  });
}

std::vector<float> at_the_tolerance_32(std::size_t count, std::uint64_t seed) {
  return drawn(count, seed, [](Draw& draw, std::size_t) {
    // A 32-bit value's text misses by about the tolerance only below 2^-6,
    // so k·10^-i stays below 10^-2.
    const int i = draw.between(3, 9);
    const std::uint64_t limit = static_cast<std::uint64_t>(std::pow(10.0, i - 2)) + 1;
    return step_ulps(nearest_float(near_grid(draw, i, limit)), draw.between(-4, 4));
  });
}

std::vector<double> edge_cases() {
  using limits = std::numeric_limits<double>;
  std::vector<double> centres = {
      0.0, 1e-9, 1.0 / 3, 2.0 / 3, 0.1 + 0.2, 0.5, 2.5, 1.5e-9, 5e-10, 1e-12,
      0x1p23 + 0.5, 0x1p23 - 0.5, 0x1p23, 0x1p22, 0x1p24, 0x1p52, 0x1p53,
      123456789.123, 0.0125, 12345.0, 12000.0, 999.5, 9.5, 0.95, 99.95,
      limits::max(), limits::min(), limits::denorm_min(),
      static_cast<double>(std::numeric_limits<float>::max()),
      static_cast<double>(std::numeric_limits<float>::min())};
  for (int e = 15; e <= 22; ++e) centres.push_back(std::pow(10.0, e));
  for (int e = -9; e <= 0; ++e) centres.push_back(std::pow(10.0, e));

  std::vector<double> values;
  add_with_neighbours(values, centres);
  values.push_back(limits::infinity());
  values.push_back(-limits::infinity());
  values.push_back(limits::quiet_NaN());
  return values;
}

std::vector<float> edge_cases_32() {
  using limits = std::numeric_limits<float>;
  std::vector<float> values = nearest_floats(edge_cases());
  add_with_neighbours(values, {limits::max(), limits::min(), limits::denorm_min(), 0x1p24f,
                               0x1p-6f, 0x1p-7f, 1234.5678f, 0.1f});
  return values;
}

std::vector<float> nearest_floats(const std::vector<double>& values) {
  std::vector<float> floats;
  floats.reserve(values.size());
  for (const double v : values) floats.push_back(nearest_float(v));
  return floats;
}

std::vector<std::int32_t> integers(std::size_t count, std::uint64_t seed) {
  // A third small, a third over 16 bits, a third over 32 bits.
  return drawn(count, seed, [](Draw& draw, std::size_t n) -> std::int32_t {
    const std::uint64_t bits = draw.bits();
    switch (n % 3) {
      case 0: return draw.between(-9999, 9999);
      case 1: return static_cast<std::int16_t>(bits & 0xFFFF);
      default: return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
  });
}

}  // namespace value_sets
