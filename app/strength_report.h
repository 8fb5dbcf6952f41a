// SPDX-License-Identifier: MIT
// The key strength as the report shows it and as its JSON object carries
// it: lines to print after the depths, and members to put in the object.
#ifndef KEYWAY_APP_STRENGTH_REPORT_H
#define KEYWAY_APP_STRENGTH_REPORT_H

#include <string>
#include <vector>

#include "strength.h"

namespace keyway {

// The report's lines of the strength, without line ends, each value line
// aligned as the depths are (the label padded so that '=' stands in column
// 28), values with their units: lengths with one decimal in mm or four in
// in, stresses with one in MPa or none in psi, torques with one in N*m or
// lbf*in; then a line per warning, and what two keys would need when
// worked out.
//   "Bearing pressure           = 66.7 MPa" for d 25, 8 x 7, 60 N*m, 32 mm.
std::vector<std::string> strength_report_lines(const StrengthInput& input,
                                               const StrengthResult& result);

// The JSON members of the strength, separated by ", " with none before the
// first or after the last, to go inside the report's object. Numbers are
// the shortest decimal text that reads back as the same Real; a check not
// made or a length not found is null; lengths, stresses and torques are in
// the units that "unit", "stress_unit" and "torque_unit" name. The members:
// "torque", "shock", "design_torque", "torque_unit", "stress_unit",
// "method", "ends", "h_eff", "shear_allowed", "bearing_allowed",
// "shear_rule", "bearing_rule" ("given", "0.5*S_y/N", "S_y/N"), "yield",
// "factor", "length_range" ([shortest, longest], metric), "length_given",
// "hub_length", "length_required_shear", "length_required_bearing", "governing",
// "length_required", "length_order" ("series", "shortest",
// "beyond_longest", "eighths", "given"), "length", "carrying_length",
// "shear_stress", "bearing_stress", "torque_carried", "warnings" (an array
// of "carrying_length_over_1.3d", "length_over_1.5d",
// "shorter_than_required", "longer_than_hub", "beyond_longest",
// "outside_key_lengths") and
// "two_keys" (null, or an object of the same members from
// "length_required_shear" to "torque_carried").
//   "torque": 60, "shock": 1, ..., "length_required": 24, "length": 25, ...
std::string strength_json_members(const StrengthInput& input, const StrengthResult& result);

}  // namespace keyway

#endif  // KEYWAY_APP_STRENGTH_REPORT_H
