// SPDX-License-Identifier: MIT
// The charts' lines, as text for people or as JSON for programs.
#include "chart.h"

#include "json_members.h"
#include "metric_keys.h"
#include "number_text.h"
#include "standard_limits.h"
#include "standard_report.h"
#include "text_format.h"

namespace keyway {
namespace {

// The nominal diameters, in 32nds of an inch: 3/8 in to 6-1/2 in by 1/16.
constexpr Inches32 kFirst = inches(0, 3, 8);
constexpr Inches32 kLast = inches(6, 1, 2);
constexpr int kStep = inches(0, 1, 16).count;

// The columns: D, W and H with four decimals and as a fraction, as wide as
// the longest of their fractions ("1-15/16", "1-1/2"), then M, N, Q and R
// with four decimals, aligned on the right under their heads, then the
// limits of S and T.
constexpr const char* kHeader = "%-14s  %-12s  %-12s  %7s  %7s  %7s  %7s  %-13s  %s\n";
constexpr const char* kLine =
    "%6.4f %-7s  %6.4f %-5s  %6.4f %-5s  %7.4f  %7.4f  %7.4f  %7.4f  %s  %s\n";

// The metric columns, each head over the start of its field. The fields
// with an en dash are padded by hand: printf counts its bytes.
constexpr const char* kMetricHeader =
    "d (mm)     b x h     t1 (mm)  t2 (mm)  +tol (mm)  r (mm)      l (mm)\n";

// text, then blanks up to width characters (an en dash is one).
std::string padded(std::string text, std::size_t width) {
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (characters < width) text.append(width - characters, ' ');
  return text;
}

StandardJoint chart_joint(const CommandLine& command, const Joint& joint) {
  StandardJoint standard;
  standard.standard = command.metric ? Standard::din : Standard::ansi;
  standard.joint = joint;
  standard.kind = command.kind;
  standard.fit = command.fit.value_or(default_fit(command.metric, command.kind));
  return standard;
}

std::string inch_chart(const CommandLine& command, SquareRoot root) {
  std::string text;
  if (command.json) {
    text += "[\n";
  } else {
    append_formatted(text, kHeader, "D (in)", "W (in)", "H (in)", "M (in)", "N (in)", "Q (in)",
                     "R (in)", "S (in)", "T (in)");
  }
  const char* separator = "";  // before the next JSON object
  for (Inches32 diameter = kFirst; diameter.count <= kLast.count; diameter.count += kStep) {
    const StandardKeyRow* row = standard_key_row(diameter.inches());
    if (row == nullptr || !row->has(command.shape)) continue;
    const Inches32 height = row->height(command.shape);
    const StandardJoint joint =
        chart_joint(command, {diameter.inches(), row->width.inches(), height.inches()});
    const KeyDepths depths = key_depths(joint.joint.D, joint.joint.K, joint.joint.H, root);
    if (command.json) {
      text += separator;
      text += standard_json(joint, depths);
      separator = ",\n";
      continue;
    }
    const InchControlSizes control = inch_control_sizes(joint.joint, depths, joint.kind);
    append_formatted(text, kLine, joint.joint.D, fraction_text(diameter).c_str(), joint.joint.K,
                     fraction_text(row->width).c_str(), joint.joint.H,
                     fraction_text(height).c_str(), depths.M, depths.N, depths.Q, depths.R,
                     limits_text(control.S_limits, false).c_str(),
                     limits_text(control.T_limits, false).c_str());
  }
  if (command.json) text += *separator != '\0' ? "\n]\n" : "]\n";
  return text;
}

// One metric row as JSON: the shafts it is for, the key, and the limits that
// do not depend on the shaft's own diameter.
std::string metric_row_json(const StandardJoint& joint, const MetricLimits& limits) {
  const MetricKeyRow& key = *joint.metric_key;
  std::string text;
  append_formatted(text,
                   "{\"over\": %d, \"to\": %d, \"K\": %d, \"H\": %d, \"unit\": \"mm\", "
                   "\"standard\": \"DIN 6885-1\", \"key\": \"%s\", \"fit\": \"%s\"",
                   key.over, key.to, key.b, key.h,
                   joint.kind == KeyKind::taper ? "taper" : "parallel", fit_name(joint.fit));
  const struct {
    const char* name;
    Limits limits;
  } pairs[] = {
      {"t1", limits.t1},
      {"t2", limits.t2},
      {"radius", {key.radius_min / 100.0, key.radius_max / 100.0}},
      {"length", {static_cast<Real>(key.length_min), static_cast<Real>(key.length_max)}},
      {"key_width", limits.key_width.limits},
      {"key_height", limits.key_height.limits},
      {"shaft_width", limits.shaft_width.limits},
      {"hub_width", limits.hub_width.limits},
      {"shaft_fit", side_fit(limits.shaft_width, limits.key_width)},
      {"hub_fit", side_fit(limits.hub_width, limits.key_width)},
  };
  for (const auto& pair : pairs) append_member(text, pair.name, pair.limits);
  return text + "}";
}

std::string metric_chart(const CommandLine& command) {
  std::string text = command.json ? "[\n" : kMetricHeader;
  const char* separator = "";
  for (const MetricKeyRow& key : metric_key_rows()) {
    StandardJoint joint = chart_joint(command, {static_cast<Real>(key.to),
                                                static_cast<Real>(key.b),
                                                static_cast<Real>(key.h)});
    joint.metric_key = &key;
    const MetricLimits limits = metric_limits(joint);
    if (command.json) {
      text += separator;
      text += metric_row_json(joint, limits);
      separator = ",\n";
      continue;
    }
    std::string shafts;
    append_formatted(shafts, "%d\u2013%d", key.over, key.to);
    std::string size;
    append_formatted(size, "%d x %d", key.b, key.h);
    std::string lengths;
    append_formatted(lengths, "%d\u2013%d", key.length_min, key.length_max);
    append_formatted(text, "%s%-10s%-9s%-9s%-11s%s%s\n", padded(shafts, 11).c_str(),
                     size.c_str(), length_text(limits.t1.min, true).c_str(),
                     length_text(limits.t2.min, true).c_str(),
                     length_text(limits.t1.max - limits.t1.min, true).c_str(),
                     padded(limits_text({key.radius_min / 100.0, key.radius_max / 100.0}, true,
                                        false),
                            12)
                         .c_str(),
                     lengths.c_str());
  }
  if (command.json) text += *separator != '\0' ? "\n]\n" : "]\n";
  return text;
}

}  // namespace

std::string chart_text(const CommandLine& command, SquareRoot root) {
  return command.metric ? metric_chart(command) : inch_chart(command, root);
}

}  // namespace keyway
