// SPDX-License-Identifier: MIT
// Shortest digits, their rounding, and the spacing of reals around a value.
#include "shortest.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace valueio::detail {
namespace {

// 5^0 to 5^27, the powers of five below 2^64.
constexpr std::uint64_t kPowersOfFive[] = {
    1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull, 78125ull, 390625ull,
    1953125ull, 9765625ull, 48828125ull, 244140625ull, 1220703125ull,
    6103515625ull, 30517578125ull, 152587890625ull, 762939453125ull,
    3814697265625ull, 19073486328125ull, 95367431640625ull,
    476837158203125ull, 2384185791015625ull, 11920928955078125ull,
    59604644775390625ull, 298023223876953125ull, 1490116119384765625ull,
    7450580596923828125ull};

// Reads the text of to_chars in scientific notation, "d[.ddd]e±xx", into s.
void read_scientific(const char* first, const char* last, Shortest& s) {
  const char* p = first + (*first == '-');
  const char* e = last - 4;  // "e", a sign, and two exponent digits or three
  if (*e != 'e') --e;
  s.digits[0] = *p;
  s.count = 1;
  if (p[1] == '.') {
    const auto decimals = static_cast<std::size_t>(e - (p + 2));
    std::memcpy(s.digits + 1, p + 2, decimals);
    s.count += static_cast<int>(decimals);
  }
  int exponent = 0;
  for (const char* q = e + 2; q != last; ++q) exponent = exponent * 10 + (*q - '0');
  s.point = (e[1] == '-' ? -exponent : exponent) + 1;
}

// Whether |v| = 2^k is the decimal significand × 10^(point - count).
bool power_of_two_is(const Shortest& s, int k) {
  const int q = s.point - s.count;
  const std::uint64_t significand = significand_of(s);
  if (q >= 0) return q == 0 && k >= 0 && k < 64 && significand == (1ull << k);
  const int fives = -q;
  const int twos = k - q;  // 2^k × 10^-q = 2^(k - q) × 5^-q
  if (fives >= 28 || twos < 0 || twos >= 64) return false;
  const std::uint64_t five = kPowersOfFive[fives];
  return significand % five == 0 && significand / five == (1ull << twos);
}

template <class T, class Bits>
Bits magnitude_bits(const Shortest& s) {
  return std::bit_cast<Bits>(static_cast<T>(std::fabs(s.value)));
}

// A power of two from the smallest normal magnitude up: all significand
// bits clear and a biased exponent above 1.
template <class T, class Bits>
bool spaced_evenly_in(const Shortest& s) {
  constexpr int kSignificandBits = std::numeric_limits<T>::digits - 1;
  const Bits bits = magnitude_bits<T, Bits>(s);
  const Bits significand = bits & ((Bits{1} << kSignificandBits) - 1);
  return significand != 0 || (bits >> kSignificandBits) <= 1;
}

template <class T, class Bits>
bool exact_in(const Shortest& s) {
  // An integer below the type's 2^digits is its own shortest digits: the
  // reals around it lie at most half a unit away.
  constexpr T kExactIntegers = static_cast<T>(std::uint64_t{1} << std::numeric_limits<T>::digits);
  const T magnitude = static_cast<T>(std::fabs(s.value));
  if (magnitude < kExactIntegers && std::trunc(magnitude) == magnitude) return true;
  if (spaced_evenly_in<T, Bits>(s)) return false;  // only powers of two are tried
  int k = 0;
  std::frexp(s.value, &k);
  return power_of_two_is(s, k - 1);
}

template <class T, class Bits>
double spacing_above_in(const Shortest& s) {
  const T magnitude = static_cast<T>(std::fabs(s.value));
  const Bits bits = magnitude_bits<T, Bits>(s);
  return static_cast<double>(std::bit_cast<T>(static_cast<Bits>(bits + 1)) - magnitude);
}

}  // namespace

Shortest shortest(double value, Kind kind) {
  Shortest s{};
  s.value = value;
  s.kind = kind;
  s.negative = std::signbit(value);
  s.has_digits = std::isfinite(value) && value != 0.0;
  if (!s.has_digits) return s;

  char text[32];
  const auto result = kind == Kind::float32
      ? std::to_chars(text, text + sizeof text, static_cast<float>(value),
                      std::chars_format::scientific)
      : std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  read_scientific(text, result.ptr, s);
  return s;
}

std::uint64_t significand_of(const Shortest& s) {
  std::uint64_t n = 0;
  for (int i = 0; i < s.count; ++i) n = n * 10 + static_cast<std::uint64_t>(s.digits[i] - '0');
  return n;
}

Rounded round_to(const Shortest& s, int keep) {
  Rounded r{};
  r.point = s.point;
  if (keep >= s.count) {
    r.count = s.count;
    std::memcpy(r.digits, s.digits, static_cast<std::size_t>(s.count));
    return r;
  }
  if (keep < 0) return r;  // below half a unit: zero

  // The first dropped digit decides; s has no trailing zero, so a "5" is
  // more than half when any digit follows it.
  const char first_dropped = s.digits[keep];
  const bool more_follow = keep + 1 < s.count;
  r.tie = first_dropped == '5' && !more_follow;
  const bool up = first_dropped > '5' || (first_dropped == '5' && more_follow) || r.tie;
  r.count = keep;
  std::memcpy(r.digits, s.digits, static_cast<std::size_t>(keep));
  if (!up) return r;
  int i = keep - 1;
  while (i >= 0 && r.digits[i] == '9') r.digits[i--] = '0';
  if (i >= 0) {
    ++r.digits[i];
  } else {  // 99.5 to 100: one digit, one place higher
    r.digits[0] = '1';
    r.count = keep == 0 ? 1 : keep;
    ++r.point;
  }
  return r;
}

bool evenly_spaced(const Shortest& s) {
  return s.kind == Kind::float32 ? spaced_evenly_in<float, std::uint32_t>(s)
                                 : spaced_evenly_in<double, std::uint64_t>(s);
}

bool is_exact(const Shortest& s) {
  return s.kind == Kind::float32 ? exact_in<float, std::uint32_t>(s)
                                 : exact_in<double, std::uint64_t>(s);
}

double spacing_above(const Shortest& s) {
  return s.kind == Kind::float32 ? spacing_above_in<float, std::uint32_t>(s)
                                 : spacing_above_in<double, std::uint64_t>(s);
}

}  // namespace valueio::detail
