// SPDX-License-Identifier: MIT
// The forms of an answer's number as regular expressions.
#include "number_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

#include "decimal_scan.h"
#include "printf_model.h"

namespace model {
namespace {

enum class Form { plain, grouped, engineering, fraction };

struct Match {
  Form form;
  std::smatch groups;
};

const std::regex kPlainReal(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
const std::regex kPlainInteger(R"([+-]?\d+)");
const std::regex kGroupedReal(R"([+-]?\d{1,3}(,\d{3})+(\.\d*)?([eE][+-]?\d+)?)");
const std::regex kGroupedInteger(R"([+-]?\d{1,3}(,\d{3})+)");
const std::regex kEngineering(R"([+-]?(\d+\.?\d*|\.\d+) E[+-]?\d+)");
const std::regex kFraction(R"(([+-]?)(?:(\d+)[- ])?(\d+)/(\d+))");

bool is_zero(const std::string& digits) {
  return digits.find_first_not_of('0') == std::string::npos;
}

// The longest form at the start of text, after white space.
std::optional<Match> longest(const std::string& text, bool real) {
  std::optional<Match> best;
  const auto consider = [&](const std::regex& form_regex, Form form) {
    std::smatch m;
    if (!std::regex_search(text, m, form_regex, std::regex_constants::match_continuous)) return;
    if (form == Form::fraction && is_zero(m[4].str())) return;
    if (!best || m.length(0) > best->groups.length(0)) best = Match{form, m};
  };
  consider(real ? kPlainReal : kPlainInteger, Form::plain);
  consider(real ? kGroupedReal : kGroupedInteger, Form::grouped);
  if (real) {
    consider(kEngineering, Form::engineering);
    consider(kFraction, Form::fraction);
  }
  if (!best) return std::nullopt;
  const std::string rest = best->groups.suffix().str();
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!rest.empty() &&
      (digit(rest[0]) || ((rest[0] == ',' || rest[0] == '/') && rest.size() > 1 && digit(rest[1])))) {
    return std::nullopt;
  }
  return best;
}

std::size_t white_space_at_start(std::string_view answer) {
  std::size_t i = 0;
  while (i < answer.size() && std::string_view(" \t\n\v\f\r").find(answer[i]) != std::string_view::npos) {
    ++i;
  }
  return i;
}

// The text strtod reads: commas dropped, " E" as "e".
std::string as_plain(const std::string& number) {
  std::string out;
  for (std::size_t i = 0; i < number.size(); ++i) {
    if (number[i] == ',') continue;
    if (number[i] == ' ' && i + 1 < number.size() && number[i + 1] == 'E') {
      out += 'e';
      ++i;
      continue;
    }
    out += number[i];
  }
  return out;
}

double fraction(const std::smatch& m) {
  const double whole = m[2].matched ? std::strtod(m[2].str().c_str(), nullptr) : 0.0;
  const double v = whole + std::strtod(m[3].str().c_str(), nullptr) /
                               std::strtod(m[4].str().c_str(), nullptr);
  return m[1].str() == "-" ? -v : v;
}

template <class T>
std::optional<Reading<T>> read_real(std::string_view answer) {
  const std::size_t skipped = white_space_at_start(answer);
  const std::string text(answer.substr(skipped));
  const auto match = longest(text, true);
  if (!match) return std::nullopt;
  Reading<T> reading;
  reading.end = skipped + static_cast<std::size_t>(match->groups.length(0));
  if (match->form == Form::fraction) {
    const double v = fraction(match->groups);
    reading.value = std::is_same_v<T, float> ? nearest_float(v) : static_cast<T>(v);
  } else {
    const std::string plain = as_plain(match->groups.str(0));
    if constexpr (std::is_same_v<T, float>) {
      reading.value = std::strtof(plain.c_str(), nullptr);
    } else {
      reading.value = std::strtod(plain.c_str(), nullptr);
    }
  }
  reading.overflow = !std::isfinite(reading.value);
  return reading;
}

}  // namespace

double read_back_allowance(std::string_view text, double v, bool is_float) {
  std::string_view mantissa = text;
  int exponent = 0;
  if (const std::size_t e = text.find(" E"); e != std::string_view::npos) {
    mantissa = text.substr(0, e);
    exponent = std::atoi(std::string(text.substr(e + 2)).c_str());
  }
  const std::size_t point = mantissa.find('.');
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const double scale = std::pow(10.0, exponent);
  const double half_unit = 0.5 * std::pow(10.0, -decimals);
  const double rounding = std::fabs(v) * (is_float ? 0x1p-21 : 0x1p-50);
  return std::max(kTolerance, half_unit) * scale * (1 + 0x1p-40) + rounding;
}

std::optional<Reading<double>> read_double(std::string_view answer) {
  return read_real<double>(answer);
}

std::optional<Reading<float>> read_float(std::string_view answer) {
  return read_real<float>(answer);
}

std::optional<Reading<std::uint64_t>> read_integer(std::string_view answer) {
  const std::size_t skipped = white_space_at_start(answer);
  const std::string text(answer.substr(skipped));
  const auto match = longest(text, false);
  if (!match) return std::nullopt;
  Reading<std::uint64_t> reading;
  reading.value = scan_integer(as_plain(match->groups.str(0))).value_or(0);
  reading.end = skipped + static_cast<std::size_t>(match->groups.length(0));
  return reading;
}

}  // namespace model
