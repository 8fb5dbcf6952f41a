// SPDX-License-Identifier: MIT
// The decimals a real needs: the least precision at which its text reads
// back within the tolerance, ndp's answer.
//
// Why judging each precision from the shortest digits, or by arithmetic in
// fixed notation, gives what formatting and reading back would: "The
// decimals a real needs" in this folder's README.md.
#include "decimals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "letters.h"
#include "number_scan.h"
#include "real_at_precision.h"

namespace valueio::detail {
namespace {

// Covers the rounding of E's own computation and of the sums below.
constexpr double kSlack = 1e-20;

bool within_tolerance(double v, Kind kind, double back) {
  const double difference =
      kind == Kind::float32 ? v - static_cast<double>(nearest_float(back)) : v - back;
  return std::fabs(difference) < kTolerance;
}

// One trial: the value formatted at the precision and read back.
bool trial_passes(double v, Kind kind, char letter, int precision) {
  char text[kRealTextCapacity];
  const std::size_t length = format_real(text, v, letter, precision);
  return within_tolerance(v, kind, read_back({text, length}));
}

// A trial whose text is known to show the digits r: only the reading.
bool rounded_passes(const Shortest& s, const Digits& r) {
  char text[48];
  std::size_t n = 0;
  if (s.negative) text[n++] = '-';
  if (r.count == 0) {
    text[n++] = '0';
  } else {
    std::memcpy(text + n, r.digits, static_cast<std::size_t>(r.count));
    n += static_cast<std::size_t>(r.count);
    text[n++] = 'e';
    n = static_cast<std::size_t>(
        std::to_chars(text + n, text + sizeof text, r.point - r.count).ptr - text);
  }
  return within_tolerance(s.value, s.kind, read_back({text, n}));
}

// Judges each precision of one value from its shortest digits.
class Judge {
 public:
  Judge(const Shortest& s, bool fixed)
      : s_(s),
        fixed_(fixed),
        magnitude_(std::fabs(s.value)),
        delta_(s.kind == Kind::float32 ? (magnitude_ + 1e-8) * 0x1p-22 + 1e-44
                                       : (magnitude_ + 1e-8) * 0x1p-50),
        // The unit of S's last digit, or a lower bound of it past 10^22.
        unit_(power_of_ten(std::min(s.point - s.count, 22))),
        // The first magnitude whose real below lies the tolerance away.
        spread_(magnitude_ > (s.kind == Kind::float32 ? 0x1p-6 : 0x1p23)),
        tail_digits_(-1) {}

  // Digits of S after the decimal point (fixed) or after its first digit.
  int shown_digits() const { return fixed_ ? s_.count - s_.point : s_.count - 1; }

  // Whether every precision below shown_digits() fails and shown_digits()
  // itself passes, as it does for most values met in practice.
  bool settled_by_its_digits() const {
    return delta_ + kSlack < kTolerance && unit_ - delta_ - kSlack >= kTolerance;
  }

  // Precisions must be asked in increasing order.
  bool passes(int precision) {
    const int dropped = shown_digits() - precision;
    if (dropped <= 0) {
      if (delta_ + kSlack < kTolerance) return true;
      const bool nearer_passes = nearer_reads_back(s_);
      if (nearer_passes && single_rounding(precision)) return true;
      if (dropped == 0 && nearer_passes) return rounded_passes(s_, s_);
      return trial(precision);
    }

    const double miss = static_cast<double>(distance_to_grid(dropped)) * unit_;
    if (miss + delta_ + kSlack < kTolerance) return true;
    if (miss - delta_ - kSlack >= kTolerance) return false;
    if (spread_ && (single_rounding(precision) ||
                    miss > spacing_above(s_) + magnitude_ * 0x1p-51 + kSlack)) {
      return false;
    }
    const Rounded r = round_to(s_, s_.count - dropped);
    return r.tie ? trial(precision) : rounded_passes(s_, r);
  }

 private:
  // Whether reading the text back rounds it once, as the claims above need.
  bool single_rounding(int precision) const {
    return s_.kind != Kind::float32 || (fixed_ && precision <= 8);
  }

  bool trial(int precision) const {
    return trial_passes(s_.value, s_.kind, fixed_ ? 'f' : 'e', precision);
  }

  // |S - S rounded to the grid|, in units of S's last digit, with the last
  // `dropped` digits of S rounded off.
  std::uint64_t distance_to_grid(int dropped) {
    if (tail_digits_ < 0) {  // the first precision that rounds S: read S's digits
      significand_ = significand_of(s_);
      tail_ = significand_;
      tail_digits_ = s_.count;
    }
    const std::uint64_t n = significand_;
    if (dropped > s_.count) return n;
    if (dropped == s_.count) return std::min(n, integer_power_of_ten(dropped) - n);
    while (tail_digits_ > dropped) {
      --tail_digits_;
      tail_ -= static_cast<std::uint64_t>(s_.digits[s_.count - 1 - tail_digits_] - '0') *
               integer_power_of_ten(tail_digits_);
    }
    return std::min(tail_, integer_power_of_ten(dropped) - tail_);
  }

  const Shortest& s_;
  bool fixed_;
  double magnitude_;
  double delta_;
  double unit_;
  bool spread_;  // the reals of the type lie at least the tolerance apart
  std::uint64_t significand_ = 0;
  std::uint64_t tail_ = 0;  // the last tail_digits_ digits of S
  int tail_digits_;
};

// The answer for values that need no digits to judge: -1 for the others.
int decimals_without_digits(double v, char letter) {
  if (!std::isfinite(v)) return kMaxDecimals + 1;
  // A text misses by less than |v| (its digits are 0, or v rounded to one
  // significant digit or more).
  if (std::fabs(v) < kTolerance) return 0;
  // In fixed notation an integer's text is its exact value.
  if (is_fixed_letter(letter) && is_integral(v)) return 0;
  return -1;
}

}  // namespace

bool is_integral(double v) {
  const double magnitude = std::fabs(v);
  return magnitude >= 0x1p52 || static_cast<double>(static_cast<std::int64_t>(magnitude)) == magnitude;
}

std::optional<FixedDigits> fixed_digits_by_arithmetic(double v, Kind kind) {
  // Below 2^40 the rounding of the product lies within 2^-14 of a unit of
  // the scaled value, and the read-back's within 2^-13; a float's read-back
  // is rounded once more, by up to 2^-24 of the value.
  constexpr double kLimit = 0x1p40;
  constexpr double kUncertainty = 0x1p-11;
  // a + 2^52 - 2^52 is a rounded to an integer, ties to even, for a < 2^52.
  constexpr double kRounder = 0x1p52;
  const double magnitude = std::fabs(v);
  for (int precision = 0; precision <= kMaxDecimals; ++precision) {
    const double scale = power_of_ten(precision);
    const double scaled = magnitude * scale;
    if (!(scaled < kLimit)) return std::nullopt;  // also an infinity or a NaN
    const double nearest = (scaled + kRounder) - kRounder;
    const double miss = std::fabs(scaled - nearest);  // exact
    // A miss well beyond the tolerance fails without the division, whichever
    // integer the text rounds to; so does a double's near-tie at up to 8
    // decimals (0.25 at one).
    const double uncertainty =
        kind == Kind::float32 ? kUncertainty + scaled * 0x1p-23 : kUncertainty;
    if (miss > kTolerance * scale + uncertainty) continue;
    // Near a tie that may pass, the product's rounding may have chosen the
    // wrong integer.
    if (miss > 0.5 - kUncertainty) return std::nullopt;
    // The text's decimal, nearest / scale, reads back as this correctly
    // rounded division does.
    const double back = nearest / scale;
    if (within_tolerance(magnitude, kind, back)) {
      return FixedDigits{precision, static_cast<std::uint64_t>(nearest)};
    }
  }
  return std::nullopt;
}

int decimals_needed(double v, Kind kind, char letter) {
  // Values whose answer needs no digits: an infinity or a NaN, one below the
  // tolerance, an integer in fixed notation.
  if (const int settled = decimals_without_digits(v, letter); settled >= 0) return settled;
  // Fixed notation of a value that stays small at each precision: every
  // text worked out by arithmetic.
  if (is_fixed_letter(letter)) {
    if (const auto fixed = fixed_digits_by_arithmetic(v, kind)) return fixed->precision;
  }
  // The rest from the shortest digits.
  return decimals_needed(shortest(v, kind), letter);
}

int decimals_needed(const Shortest& s, char letter) {
  if (const int settled = decimals_without_digits(s.value, letter); settled >= 0) return settled;

  // Most values: the digits of S settle every precision at once. The others
  // are judged precision by precision from the digits, with a real trial
  // where those leave it open.
  const bool general = is_general_letter(letter);
  const bool fixed = !general && !is_scientific_letter(letter);
  Judge judge(s, fixed);
  // "g" at precision i is "e" at max(i, 1) - 1.
  const auto answer = [general](int precision) {
    return general && precision > 0 ? precision + 1 : precision;
  };
  const int last = general ? kMaxDecimals - 1 : kMaxDecimals;
  if (judge.settled_by_its_digits()) {
    const int shown = std::max(judge.shown_digits(), 0);
    return shown <= last ? answer(shown) : kMaxDecimals + 1;
  }
  for (int precision = 0; precision <= last; ++precision) {
    if (judge.passes(precision)) return answer(precision);
  }
  return kMaxDecimals + 1;
}

}  // namespace valueio::detail
