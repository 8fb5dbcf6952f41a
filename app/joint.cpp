// SPDX-License-Identifier: MIT
// The joint that the command line's lengths name, or why they name none.
#include "joint.h"

#include <cmath>

#include "length_text.h"
#include "quoted_argument.h"
#include "text_format.h"

namespace keyway {
namespace {

constexpr const char* kNames[] = {"shaft diameter", "key width", "key height"};

// The standard key for D, or why there is none.
std::string take_standard_key(StandardJoint& joint, const CommandLine& command) {
  const std::string diameter = "a shaft diameter of " + quoted_argument(command.lengths[0]);
  if (joint.standard == Standard::din) {
    joint.metric_key = metric_key_row(joint.joint.D);
    if (joint.metric_key == nullptr) {
      const std::span<const MetricKeyRow> rows = metric_key_rows();
      return "no standard key for " + diameter + " (they are for shafts over " +
             std::to_string(rows.front().over) + " mm up to " + std::to_string(rows.back().to) +
             " mm)";
    }
    joint.joint.K = joint.metric_key->b;
    joint.joint.H = joint.metric_key->h;
    return "";
  }
  const StandardKeyRow* row = standard_key_row(joint.joint.D);
  if (row == nullptr) {
    const std::span<const StandardKeyRow> rows = standard_key_rows();
    return "no standard key for " + diameter + " (they are for shafts over " +
           fraction_text(rows.front().over) + " in up to " + fraction_text(rows.back().to) +
           " in)";
  }
  if (!row->has(command.shape)) return "no rectangular standard key for " + diameter;
  joint.joint.K = row->width.inches();
  joint.joint.H = row->height(command.shape).inches();
  return "";
}

// The metric key that K and H name, which must be one of the table's.
std::string take_metric_key(StandardJoint& joint, const CommandLine& command) {
  const bool height_given = command.lengths.size() == 3;
  const MetricKeyRow* row = height_given ? metric_key_of(joint.joint.K, joint.joint.H)
                                         : metric_key_of_width(joint.joint.K);
  if (row != nullptr) {
    joint.metric_key = row;
    joint.joint.H = row->h;
    return "";
  }
  std::string key;
  append_formatted(key, "%.10g", joint.joint.K);
  if (height_given) append_formatted(key, " x %.10g", joint.joint.H);
  return "no DIN 6885-1 key is " + key +
         " mm: the metric depths are the table's, for its keys only";
}

// Why the depths make no joint, or nothing.
std::string joint_problem(const StandardJoint& joint, const CommandLine& command,
                          const KeyDepths& depths) {
  const std::vector<const char*>& lengths = command.lengths;
  if (lengths.size() > 1 && !(joint.joint.K < joint.joint.D)) {
    return "key width " + quoted_argument(lengths[1]) +
           (joint.joint.K == joint.joint.D ? " is as wide as" : " is wider than") +
           " the shaft diameter " + quoted_argument(lengths[0]);
  }
  // A standard key makes a joint of its shaft, and a metric key's depths are
  // the table's.
  if (lengths.size() < 2 || joint.standard == Standard::din) return "";
  const char* height = lengths.size() == 3 ? lengths[2] : lengths[1];
  if (!(depths.M > 0)) {
    return "key height " + quoted_argument(height) + " takes the keyseat through the shaft";
  }
  if (!(depths.R > 0)) {
    return "key height " + quoted_argument(height) +
           " is too low for the key to reach into the hub";
  }
  return "";
}

}  // namespace

JointOrProblem joint_from(const CommandLine& command) {
  JointOrProblem result;
  StandardJoint& joint = result.joint;
  const std::vector<const char*>& lengths = command.lengths;
  LengthOrProblem read[3] = {};
  for (std::size_t i = 0; i < lengths.size() && i < 3; ++i) {
    read[i] = read_length(lengths[i], kNames[i]);
    if (!read[i].problem.empty()) {
      result.problem = read[i].problem;
      return result;
    }
  }
  const bool metric = command.metric || read[0].unit == LengthUnit::mm;
  joint.standard = metric ? Standard::din : Standard::ansi;
  joint.kind = command.kind;
  joint.fit = command.fit.value_or(default_fit(metric, command.kind));
  if (is_metric(joint.fit) != metric) {
    result.problem = other_standards_fit(joint.fit, metric);
    return result;
  }
  if (metric && command.shape == KeyShape::rectangular) {
    result.problem = "--rectangular is for inch keys: the metric standard has one key a shaft";
    return result;
  }
  const LengthUnit unit = metric ? LengthUnit::mm : LengthUnit::inch;
  Real values[3] = {};
  for (std::size_t i = 0; i < lengths.size() && i < 3; ++i) {
    values[i] = in_unit(read[i], unit);
    // A length converted from the other unit may leave the Reals' range.
    if (!std::isfinite(values[i])) {
      result.problem = std::string(kNames[i]) + " " + quoted_argument(lengths[i]) + " is too large";
      return result;
    }
  }
  joint.joint.D = values[0];
  if (lengths.size() == 1) {
    result.problem = take_standard_key(joint, command);
  } else {
    joint.joint.K = values[1];
    joint.joint.H = lengths.size() == 3 ? values[2] : values[1];
    if (metric) result.problem = take_metric_key(joint, command);
  }
  if (!result.problem.empty()) return result;
  const KeyDepths depths = key_depths(joint.joint.D, joint.joint.K, joint.joint.H,
                                      [](Real x) { return x < 0 ? 0 : std::sqrt(x); });
  result.problem = joint_problem(joint, command, depths);
  return result;
}

}  // namespace keyway
