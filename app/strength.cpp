// SPDX-License-Identifier: MIT
// The shear and bearing checks of a parallel key, and the length to order.
#include "strength.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "quantity.h"

namespace keyway {
namespace {

// DIN 6885-1:1968-08, the series of key lengths l, in mm: each key size
// takes the lengths of this series from its own shortest to its longest.
// Checked against two reprints: the series of L of GB/T 1096-2003, which
// tabulates the same key sizes (the same lengths up to 400; it goes on to
// 450 and 500 for keys longer than DIN 6885-1 makes them; the reprint read
// drops 110, which its own 10 x 8 key's range of 22..110 uses), and the
// ranges of lengths of DIN 6885-1 as Engineers Edge reprints them, every
// one of which, from 6..20 of the 2 x 2 key to 160..400 of the 56 x 32
// key, starts and ends on a length of this series.
constexpr int kDin6885Lengths[] = {
    6,  8,  10, 12, 14,  16,  18,  20,  22,  25,  28,  32,  36,  40,  45,  50,  56,
    63, 70, 80, 90, 100, 110, 125, 140, 160, 180, 200, 220, 250, 280, 320, 360, 400,
};

// A length that falls short of a step by no more than this part of it
// counts as the step: rounding in the checks must not order the next one.
constexpr Real kReached = 1e-9;

bool positive_and_finite(Real value) { return value > 0 && std::isfinite(value); }

// The length that the ends add to the load-carrying length.
Real ends_allowance(const StrengthInput& input) {
  return input.ends == KeyEnds::round ? input.b : 0;
}

// Torque in the units of length times force that the stresses take: N·mm
// for a metric joint (N·m times 1000), lbf·in for an inch one.
Real torque_for_stress(UnitSystem system, Real torque) {
  return system == UnitSystem::metric ? torque * 1000 : torque;
}

Real torque_from_stress(UnitSystem system, Real torque) {
  return system == UnitSystem::metric ? torque / 1000 : torque;
}

// The length to order for a length required, and how it was found;
// nullopt beyond the key size's longest.
std::optional<Real> ordered(const StrengthInput& input, Real required, LengthOrder& order) {
  const Real needed = required * (1 - kReached);
  if (input.system == UnitSystem::inch) {
    order = LengthOrder::eighths;
    return std::ceil(needed * 8) / 8;
  }
  const Real from = std::max(needed, input.shortest * (1 - kReached));
  order = needed < input.shortest * (1 - kReached) ? LengthOrder::shortest : LengthOrder::series;
  for (const int length : kDin6885Lengths) {
    if (length >= from) {
      if (length > input.longest) break;
      return length;
    }
  }
  order = LengthOrder::beyond_longest;
  return std::nullopt;
}

// The stresses at length under key_torque (in the stresses' units), and
// the torque carried, share times one key's, before the shock factor.
StressesAtLength stresses_at(const StrengthInput& input, Real h_eff, Real key_torque, Real share,
                             Real length) {
  StressesAtLength at;
  at.length = length;
  at.carrying_length = length - ends_allowance(input);
  const Real l = at.carrying_length;
  at.shear_stress = 2 * key_torque / (input.d * input.b * l);
  at.bearing_stress = 2 * key_torque / (input.d * h_eff * l);
  Real carried = std::numeric_limits<Real>::infinity();
  if (input.allowed.shear)
    carried = std::min(carried, *input.allowed.shear * input.d * input.b * l / 2);
  if (input.allowed.bearing)
    carried = std::min(carried, *input.allowed.bearing * input.d * h_eff * l / 2);
  at.torque_carried = torque_from_stress(input.system, carried * share / input.shock);
  return at;
}

// One way of keying: the lengths the checks need for key_torque on one key
// (in the stresses' units), the length to order (or the given one, unless
// ordering is asked for) and the stresses there.
KeyLength key_length(const StrengthInput& input, Real h_eff, Real key_torque, Real share,
                     bool use_given, std::string& problem) {
  KeyLength key;
  const Real allowance = ends_allowance(input);
  if (input.allowed.shear) {
    key.shear_length = 2 * key_torque / (input.d * input.b * *input.allowed.shear) + allowance;
  }
  if (input.allowed.bearing) {
    key.bearing_length = 2 * key_torque / (input.d * h_eff * *input.allowed.bearing) + allowance;
  }
  const bool shear_governs =
      key.shear_length && (!key.bearing_length || *key.shear_length > *key.bearing_length);
  key.governing = shear_governs ? Check::shear : Check::bearing;
  key.length_required = shear_governs ? *key.shear_length : *key.bearing_length;
  if (!std::isfinite(key.length_required)) {
    problem = "the key length needed is too large to work out";
    return key;
  }
  if (use_given && input.given_length) {
    key.order = LengthOrder::given;
    key.length = *input.given_length;
  } else {
    key.length = ordered(input, key.length_required, key.order);
  }
  if (key.length) key.at_length = stresses_at(input, h_eff, key_torque, share, *key.length);
  return key;
}

// Why the input makes no checks, or "" when it does.
std::string input_problem(const StrengthInput& input) {
  const struct {
    const char* name;
    Real value;
  } lengths[] = {{"shaft diameter", input.d}, {"key width", input.b}, {"key height", input.h}};
  for (const auto& length : lengths) {
    if (!positive_and_finite(length.value)) {
      return std::string("the ") + length.name + " is not a length above 0";
    }
  }
  if (input.method == BearingMethod::din6892c &&
      !(positive_and_finite(input.t1) && input.t1 < input.h)) {
    return "the keyseat depth t1 is not between 0 and the key height";
  }
  if (!positive_and_finite(input.torque)) return "the torque is not above 0";
  if (!(input.shock >= 1) || !std::isfinite(input.shock)) return "the shock factor is below 1";
  if (!input.allowed.shear && !input.allowed.bearing) {
    return "no allowed stress: give the shear, the bearing pressure or a yield strength";
  }
  for (const std::optional<Real>& stress : {input.allowed.shear, input.allowed.bearing}) {
    if (stress && !positive_and_finite(*stress)) return "an allowed stress is not above 0";
  }
  if (input.system == UnitSystem::metric &&
      !(positive_and_finite(input.shortest) && input.shortest <= input.longest &&
        std::isfinite(input.longest))) {
    return "the key size's range of lengths is no range";
  }
  if (input.given_length) {
    if (!positive_and_finite(*input.given_length)) return "the key length is not above 0";
    if (!(*input.given_length > ends_allowance(input))) {
      return "a key with round ends carries only if it is longer than it is wide";
    }
  }
  if (input.hub_length && !positive_and_finite(*input.hub_length)) {
    return "the hub length is not above 0";
  }
  return {};
}

}  // namespace

BearingMethod default_method(UnitSystem system) {
  return system == UnitSystem::inch ? BearingMethod::us : BearingMethod::din6892c;
}

KeyEnds default_ends(UnitSystem system) {
  return system == UnitSystem::inch ? KeyEnds::square : KeyEnds::round;
}

const char* method_name(BearingMethod method) {
  return method == BearingMethod::us ? "us" : "din6892c";
}

const char* ends_name(KeyEnds ends) { return ends == KeyEnds::round ? "round" : "square"; }

const char* check_name(Check check) { return check == Check::shear ? "shear" : "bearing"; }

std::optional<BearingMethod> method_named(const char* text) {
  for (const BearingMethod method : {BearingMethod::us, BearingMethod::din6892c}) {
    if (std::strcmp(text, method_name(method)) == 0) return method;
  }
  return std::nullopt;
}

std::optional<KeyEnds> ends_named(const char* text) {
  for (const KeyEnds ends : {KeyEnds::round, KeyEnds::square}) {
    if (std::strcmp(text, ends_name(ends)) == 0) return ends;
  }
  return std::nullopt;
}

Real torque_in(UnitSystem system, Real newton_metres) {
  return system == UnitSystem::inch ? newton_metres / kNewtonMetresPerPoundForceInch
                                    : newton_metres;
}

Real stress_in(UnitSystem system, Real pascals) {
  return system == UnitSystem::inch ? pascals / kPascalsPerPsi : pascals / 1e6;
}

AllowedStressesOrProblem allowed_stresses(std::optional<Real> shear, std::optional<Real> bearing,
                                          std::optional<Real> yield, std::optional<Real> factor) {
  AllowedStressesOrProblem out;
  if (yield.has_value() != factor.has_value()) {
    out.problem = yield ? "a yield strength needs a design factor (--factor)"
                        : "a design factor needs a yield strength (--yield or --steel)";
    return out;
  }
  if (!shear && !bearing && !yield) {
    out.problem = "no allowed stress: give --shear, --bearing or --yield with --factor";
    return out;
  }
  if (shear && bearing && yield) {
    out.problem = "the yield strength goes unused: both allowed stresses are given";
    return out;
  }
  AllowedStresses& allowed = out.allowed;
  allowed.shear = shear;
  allowed.bearing = bearing;
  if (yield) {
    allowed.yield = yield;
    allowed.factor = factor;
    if (!shear) {
      allowed.shear = 0.5 * *yield / *factor;
      allowed.shear_rule = StressRule::maximum_shear;
    }
    if (!bearing) {
      allowed.bearing = *yield / *factor;
      allowed.bearing_rule = StressRule::yield_over_factor;
    }
  }
  return out;
}

StrengthOrProblem key_strength(const StrengthInput& input) {
  StrengthOrProblem out;
  out.problem = input_problem(input);
  if (!out.problem.empty()) return out;
  StrengthResult& result = out.result;
  result.design_torque = input.torque * input.shock;
  if (!std::isfinite(result.design_torque)) {
    out.problem = "the torque times the shock factor is too large";
    return out;
  }
  result.h_eff = input.method == BearingMethod::us ? input.h / 2 : input.h - input.t1;
  const Real key_torque = torque_for_stress(input.system, result.design_torque);
  result.one_key = key_length(input, result.h_eff, key_torque, 1, true, out.problem);
  if (!out.problem.empty()) return out;

  const KeyLength& one = result.one_key;
  const Real checked = one.length.value_or(one.length_required);
  result.carrying_beyond_limit = checked - ends_allowance(input) > kCarryingLengthLimit * input.d;
  result.longer_than_limit = checked > kKeyLengthLimit * input.d;
  result.shorter_than_required =
      one.order == LengthOrder::given && checked < one.length_required * (1 - kReached);
  result.longer_than_hub = input.hub_length && checked > *input.hub_length;
  result.outside_key_lengths = one.order == LengthOrder::given && input.longest > 0 &&
                               (checked < input.shortest || checked > input.longest);
  if (result.carrying_beyond_limit || result.longer_than_limit ||
      one.order == LengthOrder::beyond_longest) {
    result.two_keys = key_length(input, result.h_eff, key_torque / kTwoKeysShare, kTwoKeysShare,
                                 false, out.problem);
  }
  return out;
}

std::span<const int> din6885_lengths() { return kDin6885Lengths; }

}  // namespace keyway
