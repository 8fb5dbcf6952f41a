// SPDX-License-Identifier: MIT
// Number texts of the standards' reports.
#include "number_text.h"

#include <cmath>

#include "text_format.h"

namespace keyway {
namespace {

const char* unit_of(bool metric) { return metric ? "mm" : "in"; }

// micrometres as millimetres with the decimals given: 18 is "0.018", -200
// "-0.2", 0 "0".
std::string micrometres_text(double micrometres, int decimals) {
  if (micrometres == 0) return "0";
  std::string text;
  append_formatted(text, "%+.*f", decimals, micrometres / 1000.0);
  return text;
}

}  // namespace

std::string length_text(Real value, bool metric, bool widths) {
  std::string text;
  if (!metric) {
    append_formatted(text, "%.4f", value);
    return text;
  }
  // A width's limits are whole micrometres, or halves of one (JS9 of an odd
  // IT), which take a fourth decimal.
  const Real micrometres = value * 1000;
  const bool half = std::fabs(micrometres - std::round(micrometres)) > 1e-6;
  append_formatted(text, widths && half ? "%.4f" : "%.3f", value);
  if (widths) return text;
  const std::size_t point = text.find('.');
  while (text.size() > point + 2 && text.back() == '0') text.pop_back();
  return text;
}

std::string limits_text(const Limits& limits, bool metric, bool widths) {
  return length_text(limits.min, metric, widths) + "\u2013" +
         length_text(limits.max, metric, widths);
}

std::string deviations_text(const Deviations& deviations, bool metric) {
  std::string text;
  if (metric) {
    const auto tenths = [](double um) { return std::fmod(um, 100) == 0; };
    const auto whole = [](double um) { return std::fmod(um, 1) == 0; };
    const int decimals = tenths(deviations.upper) && tenths(deviations.lower) ? 1
                         : whole(deviations.upper) && whole(deviations.lower) ? 3
                                                                              : 4;
    return micrometres_text(deviations.upper, decimals) + "/" +
           micrometres_text(deviations.lower, decimals);
  }
  append_formatted(text, "%+.3f/", deviations.upper / 1000.0);
  if (deviations.lower == 0) {
    text += "-0.000";
  } else {
    append_formatted(text, "%+.3f", deviations.lower / 1000.0);
  }
  return text;
}

std::string side_fit_text(const Limits& clearance, bool metric) {
  const char* unit = unit_of(metric);
  // Whole thousandths of an inch or micrometres, or halves of them, so that
  // a fit of "-0.000" reads as none.
  const Real scale = 2000;
  const Real least = std::round(clearance.min * scale) / scale;
  const Real most = std::round(clearance.max * scale) / scale;
  const bool widths = true;
  if (least >= 0) {
    return length_text(least, metric, widths) + " to " + length_text(most, metric, widths) +
           " " + unit + " clearance";
  }
  if (most <= 0) {
    return length_text(-most, metric, widths) + " to " + length_text(-least, metric, widths) +
           " " + unit + " interference";
  }
  return length_text(-least, metric, widths) + " " + unit + " interference to " +
         length_text(most, metric, widths) + " " + unit + " clearance";
}

}  // namespace keyway
