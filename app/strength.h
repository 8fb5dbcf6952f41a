// SPDX-License-Identifier: MIT
// How long a parallel key must be for a torque: the length that the shear
// of the key across its width needs and the length that the bearing
// pressure on its flanks needs, the larger of the two, the length to order,
// and the stresses and the torque at that length. No I/O of its own.
//
// Glossary: the key length l is the whole key, ends included; the
// load-carrying length is l - b for a key with round ends (form A) and l
// for square ends (form B); h_eff is the height of the flank that bears,
// H/2 by the US textbook method and h - t1 by DIN 6892 method C. The
// design torque is the torque times the shock factor K_A.
#ifndef KEYWAY_APP_STRENGTH_H
#define KEYWAY_APP_STRENGTH_H

#include <optional>
#include <span>
#include <string>

#include <valueio/valueio.h>

namespace keyway {

using valueio::Real;

// Every length, stress and torque of this file is in the unit system's
// units: inch lengths in in, stresses in psi (lbf/in²), torques in lbf·in;
// metric lengths in mm, stresses in MPa (N/mm²), torques in N·m.
enum class UnitSystem { inch, metric };

// How the bearing height is found: H/2 (`us`, Shigley and Mott), or h - t1
// (`din6892c`, DIN 6892 method C: the flank that stands out of the shaft).
enum class BearingMethod { us, din6892c };

// The key's ends: round (form A, l - b carries) or square (form B, l).
enum class KeyEnds { round, square };

// The two checks.
enum class Check { shear, bearing };

// An inch joint takes the US method and square ends, a metric one DIN 6892
// method C and round ends.
BearingMethod default_method(UnitSystem system);
KeyEnds default_ends(UnitSystem system);

// The option texts of the method and the ends ("us", "din6892c"; "round",
// "square"), and back; nullopt for any other text.
const char* method_name(BearingMethod method);
const char* ends_name(KeyEnds ends);
const char* check_name(Check check);  // "shear" or "bearing"
std::optional<BearingMethod> method_named(const char* text);
std::optional<KeyEnds> ends_named(const char* text);

// The SI values that quantity.h reads, in the unit system's units.
Real torque_in(UnitSystem system, Real newton_metres);  // N·m or lbf·in
Real stress_in(UnitSystem system, Real pascals);        // MPa or psi

// How an allowed stress was found.
enum class StressRule {
  given,              // by the user
  maximum_shear,      // 0.5 * S_y / N: shear yields at half the yield strength
  yield_over_factor,  // S_y / N: bearing
};

// The allowed stresses, each given or from a yield strength S_y and a
// design factor N; a check whose stress is absent is not made.
struct AllowedStresses {
  std::optional<Real> shear;
  std::optional<Real> bearing;
  StressRule shear_rule = StressRule::given;
  StressRule bearing_rule = StressRule::given;
  std::optional<Real> yield;   // S_y, when it gave one of them
  std::optional<Real> factor;  // N, with it
};

struct AllowedStressesOrProblem {
  AllowedStresses allowed;
  std::string problem;  // empty when allowed holds
};

// The allowed stresses from what the user gave, each positive and finite
// (quantity.h checks them so): a stress given stands; one not given comes
// from yield and factor (shear 0.5 * S_y / N by the maximum-shear rule,
// bearing S_y / N). A problem when neither a stress nor a yield strength is
// given, when yield comes without factor or factor without yield, or when
// both stresses are given and a yield strength too (it would go unused).
//   allowed_stresses({}, {}, 355, 2) gives shear 88.75, bearing 177.5.
AllowedStressesOrProblem allowed_stresses(std::optional<Real> shear, std::optional<Real> bearing,
                                          std::optional<Real> yield, std::optional<Real> factor);

// What the checks take.
struct StrengthInput {
  UnitSystem system = UnitSystem::metric;
  BearingMethod method = BearingMethod::din6892c;
  KeyEnds ends = KeyEnds::round;
  Real d = 0;       // shaft diameter
  Real b = 0;       // key width
  Real h = 0;       // key height (H of an inch key)
  Real t1 = 0;      // keyseat depth in the shaft; only din6892c uses it
  Real torque = 0;  // before the shock factor
  Real shock = 1;   // K_A, at least 1
  AllowedStresses allowed;
  // Metric only: the key size's range of lengths in DIN 6885-1 (lmin and
  // lmax), which the length to order keeps to.
  Real shortest = 0;
  Real longest = 0;
  std::optional<Real> given_length;  // --length: checked instead of found
  std::optional<Real> hub_length;    // --hub: the key must fit in it
};

// How the length to order was found.
enum class LengthOrder {
  series,          // metric: the next length of the DIN 6885-1 series
  shortest,        // metric: the key size's shortest, longer than needed
  beyond_longest,  // metric: longer than the key size's longest; none
  eighths,         // inch: the next 1/8 in
  given,           // --length
};

// The stresses at one key length under the design torque, and the torque
// (before the shock factor, so that it compares with the torque given)
// that the key carries there at the allowed stresses: the smaller of the
// checks made.
struct StressesAtLength {
  Real length = 0;
  Real carrying_length = 0;
  Real shear_stress = 0;
  Real bearing_stress = 0;
  Real torque_carried = 0;
};

// One way of keying the joint: one key, or two keys at 180°.
struct KeyLength {
  std::optional<Real> shear_length;    // the key length that shear needs
  std::optional<Real> bearing_length;  // ... and bearing; absent when not checked
  Check governing = Check::bearing;    // the check that needs the longer key
  Real length_required = 0;            // the governing check's length
  LengthOrder order = LengthOrder::series;
  std::optional<Real> length;                 // to order, or given; absent beyond the longest
  std::optional<StressesAtLength> at_length;  // at length
};

// The limits the load spreads along a key within.
inline constexpr Real kCarryingLengthLimit = 1.3;  // times d (DIN 6892 method C)
inline constexpr Real kKeyLengthLimit = 1.5;       // times d
// Two keys at 180° carry this many times what one of them carries alone:
// each takes 0.75 of its half.
inline constexpr Real kTwoKeysShare = 1.5;

struct StrengthResult {
  Real design_torque = 0;  // K_A * T
  Real h_eff = 0;
  KeyLength one_key;
  // The warnings, of the length ordered or given (of the length required
  // when it is beyond the longest).
  bool carrying_beyond_limit = false;  // load-carrying length over 1.3 d
  bool longer_than_limit = false;      // key over 1.5 d
  bool shorter_than_required = false;  // a given length under the one needed
  bool longer_than_hub = false;        // over --hub
  bool outside_key_lengths = false;    // metric: a given length outside the key
                                       // size's range in DIN 6885-1
  // What two keys at 180° need, each carrying design_torque / 1.5; worked
  // out when a limit above is passed or one key would be beyond the longest.
  std::optional<KeyLength> two_keys;
};

struct StrengthOrProblem {
  StrengthResult result;
  std::string problem;  // empty when result holds
};

// Works out the lengths, the length to order and its stresses:
//   shear:   l_c = 2 T_d / (d b tau_allow)
//   bearing: l_c = 2 T_d / (d h_eff p_allow)
// with T_d the design torque, l_c the load-carrying length and the key
// length l = l_c + b for round ends, l_c for square ones; the stresses at
// a length are the same equations solved for tau and p. The metric length
// to order is the first of the DIN 6885-1 series from the length required
// within [shortest, longest]; the inch one the next 1/8 in. A length
// within a part in a billion of a series length counts as that length.
// A problem (one line) when a length is not positive and finite, t1 is not
// below h for din6892c, the torque is not positive and finite, the shock
// factor is below 1, no allowed stress is given, metric shortest and
// longest are no range, a given length of a round-ended key is not longer
// than b, or a length needed is too large for a Real.
//   d 25, b 8, h 7, t1 4, T 60 N·m, bearing 100 MPa, round ends, range
//   18..90: bearing governs, length_required 24, length 25.
StrengthOrProblem key_strength(const StrengthInput& input);

// The DIN 6885-1 length series, shortest first, in mm.
std::span<const int> din6885_lengths();

}  // namespace keyway

#endif  // KEYWAY_APP_STRENGTH_H
