// SPDX-License-Identifier: MIT
// The texts of the standards' numbers in the reports: inch lengths with four
// decimals, millimetres with as many decimals as they need (one at least,
// three at most), deviations as the tables print them, and limits as a
// range.
#ifndef KEYWAY_APP_NUMBER_TEXT_H
#define KEYWAY_APP_NUMBER_TEXT_H

#include <string>

#include "inch_control.h"
#include "json_number.h"
#include "tolerance.h"

namespace keyway {

// "0.2500" for an inch length; "20.8", "21.0" or "7.964" for millimetres,
// or with three decimals always where widths asks for them ("8.000"), four
// for half a micrometre ("12.0215").
std::string length_text(Real value, bool metric, bool widths = false);

// A range of limits: "0.2500–0.2520" (an en dash between them).
std::string limits_text(const Limits& limits, bool metric, bool widths = false);

// Deviations in thousandths of an inch, "+0.002/-0.000", or in micrometres
// as the metric tables print them in mm: "+0.018/-0.018", "0/-0.036", and
// with one decimal where that is all they need, "+0.2/0".
std::string deviations_text(const Deviations& deviations, bool metric);

// How a key sits in its keyway: "0.0000 to 0.0040 in clearance",
// "0.0010 in interference to 0.0020 in clearance".
std::string side_fit_text(const Limits& clearance, bool metric);

}  // namespace keyway

#endif  // KEYWAY_APP_NUMBER_TEXT_H
