// SPDX-License-Identifier: MIT
// The standards' report lines and JSON object of a joint.
#include "standard_report.h"

#include <cmath>

#include "json_members.h"
#include "number_text.h"
#include "report.h"
#include "standard_limits.h"
#include "text_format.h"

namespace keyway {
namespace {

// A line of the report: the label padded so that "=" stands in column 28,
// as in the calculator's own lines.
void append_line(std::string& text, const char* label, const std::string& value) {
  append_formatted(text, "%-27s= %s\n", label, value.c_str());
}

// "0.2500 in, +0.000/-0.002: 0.2480–0.2500 in"
std::string width_text(const Width& width, bool metric) {
  const char* unit = metric ? " mm" : " in";
  return length_text(width.nominal, metric) + unit + ", " +
         deviations_text(width.deviations, metric) + ": " + limits_text(width.limits, metric) +
         unit;
}

// "8 N9, 0/-0.036: 7.964–8.000 mm"
std::string class_width_text(const Width& width, ToleranceClass tolerance) {
  std::string text;
  append_formatted(text, "%.0f %s, ", width.nominal, class_name(tolerance));
  return text + deviations_text(width.deviations, true) + ": " +
         limits_text(width.limits, true, true) + " mm";
}

// A size with its limits: "21.0 mm, 0/-0.2: 20.8–21.0 mm".
std::string size_text(Real nominal, const Limits& limits, bool metric) {
  const char* unit = metric ? " mm" : " in";
  // In thousandths of an inch or micrometres, as the tables print them.
  const Deviations deviations{std::round((limits.max - nominal) * 1000),
                              std::round((limits.min - nominal) * 1000)};
  return length_text(nominal, metric) + unit + ", " + deviations_text(deviations, metric) +
         ": " + limits_text(limits, metric) + unit;
}

const char* key_name(KeyKind kind) { return kind == KeyKind::taper ? "taper" : "parallel"; }

std::string inch_text(const StandardJoint& joint, const KeyDepths& depths) {
  const InchLimits limits = inch_limits(joint, depths);
  std::string text = report_text(joint.joint, depths);
  append_formatted(text, "\nANSI B17.1, %s key, %s fit%s\n", key_name(joint.kind),
                   joint.fit == Fit::class2 ? "class 2" : "class 1",
                   joint.kind == KeyKind::taper ? ", T at the key's large end" : "");
  std::string allowance;
  append_formatted(allowance, "%+.3f in", limits.control.C);
  append_line(text, "Allowance (C)", allowance);
  append_line(text, "Shaft size (S)", size_text(limits.control.S, limits.control.S_limits, false));
  append_line(text, "Hub size (T)", size_text(limits.control.T, limits.control.T_limits, false));
  if (limits.fit) {
    append_line(text, "Key width", width_text(limits.key_width, false));
    append_line(text, "Key height", width_text(limits.key_height, false));
    append_line(text, "Keyseat width", width_text(limits.keyseat_width, false));
    append_line(text, "Side fit",
                side_fit_text(side_fit(limits.keyseat_width, limits.key_width), false));
  } else {
    text += "No fit of the class for a key this wide.\n";
  }
  text +=
      "\n"
      "S measured bottom of keyseat to opposite side of shaft on cl. (M).\n"
      "T measured bottom of hub keyway to opposite side of bore on cl. (N + C).\n";
  return text;
}

std::string metric_text(const StandardJoint& joint) {
  const MetricLimits limits = metric_limits(joint);
  const MetricKeyRow& key = *joint.metric_key;
  const Real d = joint.joint.D;
  std::string text;
  append_line(text, "Shaft diameter (d)", length_text(d, true) + " mm");
  std::string size;
  append_formatted(size, "%d x %d mm", key.b, key.h);
  append_line(text, "Key (b x h)", size);
  append_line(text, "Shaft depth (t1)", size_text(limits.t1.min, limits.t1, true));
  append_line(text, "Hub depth (t2)", size_text(limits.t2.min, limits.t2, true));
  append_line(text, "Shaft size (d - t1)", size_text(limits.shaft.max, limits.shaft, true));
  append_line(text, "Hub size (d + t2)", size_text(limits.hub.min, limits.hub, true));
  append_line(text, "Shaft width", class_width_text(limits.shaft_width, limits.shaft_class));
  append_line(text, "Hub width", class_width_text(limits.hub_width, limits.hub_class));
  append_line(text, "Key width", class_width_text(limits.key_width, limits.key_width_class));
  append_line(text, "Key height", class_width_text(limits.key_height, limits.key_height_class));
  append_line(text, "Fit in shaft",
              side_fit_text(side_fit(limits.shaft_width, limits.key_width), true));
  append_line(text, "Fit in hub", side_fit_text(side_fit(limits.hub_width, limits.key_width), true));
  append_line(text, "Bottom radius (r)",
              limits_text({key.radius_min / 100.0, key.radius_max / 100.0}, true) + " mm");
  std::string lengths;
  append_formatted(lengths, "%d\u2013%d mm", key.length_min, key.length_max);
  append_line(text, "Key length (l)", lengths);
  append_formatted(text, "\nDIN 6885-1, %s key%s, %s fit (shaft %s, hub %s, key h9)\n",
                   key_name(joint.kind), joint.kind == KeyKind::taper ? " (t2 of DIN 6886)" : "",
                   fit_name(joint.fit), class_name(limits.shaft_class),
                   class_name(limits.hub_class));
  text +=
      "d - t1 measured bottom of keyseat to opposite side of shaft on cl.\n"
      "d + t2 measured bottom of hub keyway to opposite side of bore on cl.\n";
  return text;
}

}  // namespace

std::string standard_report_text(const StandardJoint& joint, const KeyDepths& depths) {
  return joint.standard == Standard::din ? metric_text(joint) : inch_text(joint, depths);
}

std::string standard_json(const StandardJoint& joint, const KeyDepths& depths) {
  std::string text;
  if (joint.standard == Standard::ansi) {
    text = json_object(joint.joint, depths);
    text.pop_back();  // the closing brace: the standard's members follow
    const InchLimits limits = inch_limits(joint, depths);
    append_member(text, "standard", "ANSI B17.1");
    append_member(text, "key", key_name(joint.kind));
    append_member(text, "fit", fit_name(joint.fit));
    append_member(text, "C", limits.control.C);
    append_member(text, "S", limits.control.S_limits);
    append_member(text, "T", limits.control.T_limits);
    if (limits.fit) {
      append_member(text, "key_width", limits.key_width.limits);
      append_member(text, "key_height", limits.key_height.limits);
      append_member(text, "shaft_width", limits.keyseat_width.limits);
      append_member(text, "hub_width", limits.keyseat_width.limits);
      append_member(text, "side_fit", side_fit(limits.keyseat_width, limits.key_width));
    }
    return text + "}";
  }
  const MetricLimits limits = metric_limits(joint);
  text = "{\"D\": ";
  append_json_number(text, joint.joint.D);
  append_member(text, "K", joint.joint.K);
  append_member(text, "H", joint.joint.H);
  append_member(text, "unit", "mm");
  append_member(text, "standard", "DIN 6885-1");
  append_member(text, "key", key_name(joint.kind));
  append_member(text, "fit", fit_name(joint.fit));
  append_member(text, "t1", limits.t1);
  append_member(text, "t2", limits.t2);
  append_member(text, "shaft", limits.shaft);
  append_member(text, "hub", limits.hub);
  append_member(text, "key_width", limits.key_width.limits);
  append_member(text, "key_height", limits.key_height.limits);
  append_member(text, "shaft_width", limits.shaft_width.limits);
  append_member(text, "hub_width", limits.hub_width.limits);
  append_member(text, "shaft_fit", side_fit(limits.shaft_width, limits.key_width));
  append_member(text, "hub_fit", side_fit(limits.hub_width, limits.key_width));
  return text + "}";
}

}  // namespace keyway
