// SPDX-License-Identifier: MIT
// The command line's load and material, read and handed to the checks.
#include "joint_strength.h"

#include <cmath>

#include "key_steels.h"
#include "length_text.h"
#include "quantity.h"
#include "quoted_argument.h"

namespace keyway {
namespace {

// A quantity read by reader when the option is given: its value, nullopt
// when it is not given, or the problem in problem.
template <class Reader>
std::optional<Real> read_option(const char* text, const char* name, Reader reader,
                                std::string& problem) {
  if (text == nullptr || !problem.empty()) return std::nullopt;
  const QuantityOrProblem read = reader(text, name);
  if (!read.problem.empty()) {
    problem = read.problem;
    return std::nullopt;
  }
  return read.value;
}

// A reader of a length of the key or the hub, in the joint's unit.
auto key_length_in(LengthUnit unit) {
  return [unit](const char* text, const char* name) {
    const LengthOrProblem read = read_length(text, name);
    if (!read.problem.empty()) return QuantityOrProblem{0, read.problem};
    const Real length = in_unit(read, unit);
    if (!std::isfinite(length)) {
      return QuantityOrProblem{0,
                               std::string(name) + " " + quoted_argument(text) + " is too large"};
    }
    return QuantityOrProblem{length, ""};
  };
}

// The torque of the load in N·m: --torque, or --power over --speed.
std::optional<Real> torque_of(const LoadOptions& load, std::string& problem) {
  if (load.torque != nullptr && (load.power != nullptr || load.speed != nullptr)) {
    problem = "give the load as --torque or as --power and --speed, not both";
    return std::nullopt;
  }
  if (load.torque != nullptr) return read_option(load.torque, "torque", torque_from, problem);
  if (load.power == nullptr || load.speed == nullptr) {
    problem = load.power != nullptr ? "--power needs --speed to give a torque"
                                    : "--speed needs --power to give a torque";
    return std::nullopt;
  }
  const std::optional<Real> watts = read_option(load.power, "power", power_from, problem);
  const std::optional<Real> speed = read_option(load.speed, "speed", speed_from, problem);
  if (!watts || !speed) return std::nullopt;
  const QuantityOrProblem torque = torque_from_power(*watts, *speed);
  if (!torque.problem.empty()) {
    problem = torque.problem;
    return std::nullopt;
  }
  return torque.value;
}

}  // namespace

JointStrengthOrProblem joint_strength(const StandardJoint& joint, const LoadOptions& load) {
  JointStrengthOrProblem out;
  std::string& problem = out.problem;
  StrengthInput& input = out.input;
  const bool metric = joint.standard == Standard::din;
  input.system = metric ? UnitSystem::metric : UnitSystem::inch;
  input.method = default_method(input.system);
  input.ends = default_ends(input.system);
  if (load.method != nullptr) {
    const std::optional<BearingMethod> method = method_named(load.method);
    if (!method) {
      problem = "unknown method " + quoted_argument(load.method) + " (us or din6892c)";
      return out;
    }
    input.method = *method;
  }
  if (load.ends != nullptr) {
    const std::optional<KeyEnds> ends = ends_named(load.ends);
    if (!ends) {
      problem = "unknown ends " + quoted_argument(load.ends) + " (round or square)";
      return out;
    }
    input.ends = *ends;
  }
  input.d = joint.joint.D;
  input.b = joint.joint.K;
  input.h = joint.joint.H;
  if (metric) {
    input.t1 = joint.metric_key->t1 / 100.0;
    input.shortest = joint.metric_key->length_min;
    input.longest = joint.metric_key->length_max;
  } else if (input.method == BearingMethod::din6892c) {
    problem = "--method din6892c needs the metric key's t1: give a metric joint";
    return out;
  }

  const std::optional<Real> torque = torque_of(load, problem);
  const std::optional<Real> shock = read_option(load.shock, "shock factor", factor_from, problem);
  const std::optional<Real> shear = read_option(load.shear, "allowed shear", stress_from, problem);
  const std::optional<Real> bearing =
      read_option(load.bearing, "allowed bearing", stress_from, problem);
  std::optional<Real> yield = read_option(load.yield, "yield strength", stress_from, problem);
  const std::optional<Real> factor =
      read_option(load.factor, "design factor", factor_from, problem);
  const LengthUnit unit = metric ? LengthUnit::mm : LengthUnit::inch;
  input.given_length = read_option(load.length, "key length", key_length_in(unit), problem);
  input.hub_length = read_option(load.hub, "hub length", key_length_in(unit), problem);
  if (!problem.empty()) return out;
  input.torque = torque_in(input.system, *torque);
  input.shock = shock.value_or(1);
  if (yield) yield = stress_in(input.system, *yield);
  if (load.steel != nullptr) {
    if (yield) {
      problem = "give the key's yield strength as --yield or as --steel, not both";
      return out;
    }
    const YieldOrProblem steel =
        steel_yield(load.steel, std::min(input.b, input.h), input.system);
    if (!steel.problem.empty()) {
      problem = steel.problem;
      return out;
    }
    yield = steel.yield;
  }
  const AllowedStressesOrProblem allowed = allowed_stresses(
      shear ? std::optional<Real>(stress_in(input.system, *shear)) : std::nullopt,
      bearing ? std::optional<Real>(stress_in(input.system, *bearing)) : std::nullopt, yield,
      factor);
  if (!allowed.problem.empty()) {
    problem = allowed.problem;
    return out;
  }
  input.allowed = allowed.allowed;
  const StrengthOrProblem strength = key_strength(input);
  problem = strength.problem;
  out.result = strength.result;
  return out;
}

}  // namespace keyway
