// SPDX-License-Identifier: MIT
// Reading the number of an answer by its forms: each form finds where it
// would end, the longest wins, and its digits are then converted as one
// number in the plain form (or, for a fraction, as its three digit strings).
#include "answer_number.h"

#include <cmath>
#include <string>

#include "characters.h"
#include "decimal_to_real.h"
#include "number_scan.h"

namespace valueio::detail {
namespace {

enum class Form : std::int8_t { plain, grouped, engineering, fraction };

// Where the number of a text stands, and which form it has.
struct NumberSpan {
  const char* start;  // the sign, or the first digit or point
  const char* end;
  Form form;
};

const char* skip_digits(const char* p, const char* end) {
  while (p != end && is_digit(*p)) ++p;
  return p;
}

const char* skip_sign(const char* p, const char* end) {
  return p != end && (*p == '+' || *p == '-') ? p + 1 : p;
}

// Digits with an optional point (reals only), one digit at least; nullptr
// where none begins at p.
const char* digits_and_point_end(const char* p, const char* end, bool real) {
  const char* q = skip_digits(p, end);
  bool any_digit = q != p;
  if (real && q != end && *q == '.') {
    const char* r = skip_digits(q + 1, end);
    any_digit = any_digit || r != q + 1;
    q = r;
  }
  return any_digit ? q : nullptr;
}

// An exponent at p, "e" or "E", an optional sign and digits: its end, or p
// where none stands there.
const char* exponent_end(const char* p, const char* end) {
  if (p == end || (*p != 'e' && *p != 'E')) return p;
  const char* digits = skip_sign(p + 1, end);
  const char* q = skip_digits(digits, end);
  return q != digits ? q : p;
}

bool is_group(const char* p, const char* end) {
  return end - p >= 4 && p[0] == ',' && is_digit(p[1]) && is_digit(p[2]) && is_digit(p[3]);
}

// 1 to 3 digits, then at least one group of a comma and three digits.
const char* grouped_integer_end(const char* p, const char* end) {
  const char* q = skip_digits(p, end);
  if (q == p || q - p > 3 || !is_group(q, end)) return nullptr;
  while (is_group(q, end)) q += 4;
  return q;
}


const char* grouped_end(const char* digits, const char* end, bool real) {
  const char* q = grouped_integer_end(digits, end);
  if (q == nullptr || !real) return q;
  if (q != end && *q == '.') q = skip_digits(q + 1, end);
  return exponent_end(q, end);
}

// A plain number without exponent, " E", an optional sign and digits.
const char* engineering_end(const char* digits, const char* end) {
  const char* q = digits_and_point_end(digits, end, true);
  if (q == nullptr || end - q < 3 || q[0] != ' ' || q[1] != 'E') return nullptr;
  const char* exponent = skip_sign(q + 2, end);
  const char* r = skip_digits(exponent, end);
  return r != exponent ? r : nullptr;
}

bool all_zeros(const char* p, const char* end) {
  for (; p != end; ++p) {
    if (*p != '0') return false;
  }
  return true;
}

// "n/d" at p, d not zero: its end, or nullptr.
const char* ratio_end(const char* p, const char* end) {
  const char* slash = skip_digits(p, end);
  if (slash == p || slash == end || *slash != '/') return nullptr;
  const char* q = skip_digits(slash + 1, end);
  if (q == slash + 1 || all_zeros(slash + 1, q)) return nullptr;
  return q;
}

// "n/d", or a whole number, "-" or one blank, and "n/d".
const char* fraction_end(const char* digits, const char* end) {
  if (const char* q = ratio_end(digits, end)) return q;
  const char* whole_end = skip_digits(digits, end);
  if (whole_end == digits || whole_end == end) return nullptr;
  if (*whole_end != '-' && *whole_end != ' ') return nullptr;
  return ratio_end(whole_end + 1, end);
}

// The longest form at the start of text, after white space; nullptr as end
// where none begins there, or the number runs on into more digits.
NumberSpan find_number(std::string_view text, bool real) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && is_space(*p)) ++p;
  NumberSpan span{p, nullptr, Form::plain};
  const char* digits = skip_sign(p, end);

  const auto consider = [&](const char* candidate_end, Form form) {
    if (candidate_end != nullptr && (span.end == nullptr || candidate_end > span.end)) {
      span.end = candidate_end;
      span.form = form;
    }
  };
  // The plain form: digits, a point and an exponent (reals), or digits.
  const char* first_digits = skip_digits(digits, end);
  const char* mantissa = digits_and_point_end(digits, end, real);
  consider(mantissa != nullptr && real ? exponent_end(mantissa, end) : mantissa, Form::plain);
  // Only a comma, a blank, a slash or a minus sign after the first digits,
  // or a blank after a real's digits and point, can begin a longer form;
  // most answers ("2.5", "12") have none and are plain.
  const bool longer_form_may_follow =
      (first_digits != end &&
       (*first_digits == ',' || *first_digits == ' ' || *first_digits == '/' ||
        *first_digits == '-')) ||
      (real && mantissa != nullptr && mantissa != end && *mantissa == ' ');
  if (longer_form_may_follow) {
    consider(grouped_end(digits, end, real), Form::grouped);
    if (real) {
      consider(engineering_end(digits, end), Form::engineering);
      consider(fraction_end(digits, end), Form::fraction);
    }
  }
  if (span.end == nullptr) return span;

  // A digit, or a comma or slash before one, would make the number longer
  // by a form it does not have: "1,5", "1,2345", "1/4/8", and "1/4" for an
  // integer.
  const char* next = span.end;
  const bool runs_on =
      next != end && (is_digit(*next) || ((*next == ',' || *next == '/') &&
                                           next + 1 != end && is_digit(next[1])));
  if (runs_on) span.end = nullptr;
  return span;
}

// A grouped or engineering number in the plain form: its commas dropped,
// " E" made "e".
std::string as_plain_form(const NumberSpan& span) {
  std::string out;
  out.reserve(static_cast<std::size_t>(span.end - span.start));
  for (const char* p = span.start; p != span.end; ++p) {
    if (*p == ',') continue;
    if (*p == ' ') {
      out += 'e';
      ++p;  // the "E"
      continue;
    }
    out += *p;
  }
  return out;
}

std::optional<ScannedReal<double>> scan_digits(const char* first, const char* last) {
  return scan_double(std::string_view(first, static_cast<std::size_t>(last - first)));
}

// w + n/d with its sign; an infinity or NaN where a part lies beyond the
// double's range.
double fraction_value(const NumberSpan& span) {
  const bool negative = *span.start == '-';
  const char* digits = skip_sign(span.start, span.end);
  const char* first_end = skip_digits(digits, span.end);
  double whole = 0.0;
  const char* numerator = digits;
  if (*first_end != '/') {  // a whole number before the ratio
    whole = scan_digits(digits, first_end)->value;
    numerator = first_end + 1;
  }
  const char* slash = skip_digits(numerator, span.end);
  const double n = scan_digits(numerator, slash)->value;
  const double d = scan_digits(slash + 1, span.end)->value;
  const double magnitude = whole + n / d;
  return negative ? -magnitude : magnitude;
}

// Most answers are a number in the plain form followed by nothing that could
// begin a longer form ("2.5", "-0.375"): from_chars reads them at once,
// without the forms weighed. False for the others, and for a number beyond
// the type's range.
template <class T>
bool read_plain_at_once(std::string_view text, AnswerNumber<T>& result) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && is_space(*p)) ++p;
  const char* const first = p != end && *p == '+' ? p + 1 : p;  // from_chars takes no plus
  const char* const number = first == p && p != end && *p == '-' ? p + 1 : first;
  if (number == end || !(is_digit(*number) || *number == '.')) return false;
  T value{};
  const auto converted = decimal_to_real(first, end, value);
  if (converted.ec != std::errc{}) return false;
  // What find_number's forms would go on with (from_chars leaves no digit).
  const char* const next = converted.ptr;
  if (next != end && (*next == ',' || *next == ' ' || *next == '/' || *next == '-')) return false;
  result.read = NumberRead::number;
  result.value = value;
  result.end = next;
  return true;
}

template <class T>
AnswerNumber<T> read_real_number(std::string_view text) {
  AnswerNumber<T> result;
  if (read_plain_at_once(text, result)) return result;
  const NumberSpan span = find_number(text, true);
  result.end = text.data();
  if (span.end == nullptr) return result;
  result.end = span.end;

  if (span.form == Form::fraction) {
    const double v = fraction_value(span);
    // cppcheck takes the type test for the value assigned; no bool is.
    // cppcheck-suppress assignBoolToFloat
    const T value = std::is_same_v<T, float> ? nearest_float(v) : static_cast<T>(v);
    if (!std::isfinite(value)) {
      result.read = NumberRead::overflow;
      return result;
    }
    result.read = NumberRead::number;
    result.value = value;
    return result;
  }

  std::optional<ScannedReal<T>> scanned;
  const auto scan = [](std::string_view plain) {
    if constexpr (std::is_same_v<T, float>) {
      return scan_float(plain);
    } else {
      return scan_double(plain);
    }
  };
  if (span.form == Form::plain) {
    // The span is a decimal real that from_chars reads whole, once its plus sign
    // is gone; only a number beyond the type's range needs the scan, which
    // tells an underflow from an overflow.
    const char* const first = *span.start == '+' ? span.start + 1 : span.start;
    T value{};
    const auto converted = decimal_to_real(first, span.end, value);
    if (converted.ec == std::errc{} && converted.ptr == span.end) {
      result.read = NumberRead::number;
      result.value = value;
      return result;
    }
    scanned = scan({span.start, static_cast<std::size_t>(span.end - span.start)});
  } else {
    scanned = scan(as_plain_form(span));
  }
  result.read = scanned->overflow ? NumberRead::overflow : NumberRead::number;
  result.value = scanned->value;
  return result;
}

}  // namespace

AnswerNumber<std::uint64_t> read_integer_number(std::string_view text) {
  const NumberSpan span = find_number(text, false);
  AnswerNumber<std::uint64_t> result;
  result.end = text.data();
  if (span.end == nullptr) return result;
  // Unsigned arithmetic wraps, exactly modulo 2^64.
  std::uint64_t value = 0;
  for (const char* p = skip_sign(span.start, span.end); p != span.end; ++p) {
    if (*p != ',') value = value * 10 + static_cast<unsigned>(*p - '0');
  }
  result.read = NumberRead::number;
  result.value = *span.start == '-' ? 0 - value : value;
  result.end = span.end;
  return result;
}

AnswerNumber<double> read_double_number(std::string_view text) {
  return read_real_number<double>(text);
}

AnswerNumber<float> read_float_number(std::string_view text) {
  return read_real_number<float>(text);
}

}  // namespace valueio::detail
