// SPDX-License-Identifier: MIT
// The strength's report lines and JSON members.
#include "strength_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "json_number.h"

namespace keyway {
namespace {

constexpr std::size_t kLabelWidth = 27;  // '=' follows in column 28

// The units of a system and how many decimals the report gives each.
struct Units {
  const char* length;
  const char* stress;
  const char* torque;
  int length_decimals;
  int stress_decimals;
  int torque_decimals;
};

constexpr Units kInchUnits{"in", "psi", "lbf*in", 4, 0, 1};
constexpr Units kMetricUnits{"mm", "MPa", "N*m", 1, 1, 1};

const Units& units_of(UnitSystem system) {
  return system == UnitSystem::inch ? kInchUnits : kMetricUnits;
}

// value with decimals decimals; every value here is finite, and the buffer
// holds the longest a Real makes.
std::string fixed(Real value, int decimals) {
  char text[512];
  const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  const std::size_t written = length > 0 ? static_cast<std::size_t>(length) : 0;
  return std::string(text, std::min(written, sizeof text - 1));
}

std::string value_line(const char* label, const std::string& value) {
  std::string line = label;
  line.resize(std::max(line.size(), kLabelWidth), ' ');
  return line + "= " + value;
}

const char* rule_text(StressRule rule) {
  switch (rule) {
    case StressRule::maximum_shear:
      return "0.5*S_y/N";
    case StressRule::yield_over_factor:
      return "S_y/N";
    case StressRule::given:
      break;
  }
  return "given";
}

const char* order_name(LengthOrder order) {
  switch (order) {
    case LengthOrder::series:
      return "series";
    case LengthOrder::shortest:
      return "shortest";
    case LengthOrder::beyond_longest:
      return "beyond_longest";
    case LengthOrder::eighths:
      return "eighths";
    case LengthOrder::given:
      break;
  }
  return "given";
}

// A length of whole eighths of an inch as a fraction: "1-1/8", "3/4", "2".
// The eighths past the whole inches are exact however long the length.
std::string eighths_text(Real length) {
  const Real whole = std::floor(length);
  int numerator = static_cast<int>((length - whole) * 8);
  int denominator = 8;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  if (numerator == 0) return fixed(whole, 0);
  const std::string fraction = std::to_string(numerator) + "/" + std::to_string(denominator);
  return whole == 0 ? fraction : fixed(whole, 0) + "-" + fraction;
}

class Lines {
 public:
  Lines(const StrengthInput& input, std::vector<std::string>& lines)
      : input_(input), units_(units_of(input.system)), lines_(lines) {}

  void value(const char* label, const std::string& text) {
    lines_.push_back(value_line(label, text));
  }
  void length(const char* label, Real value) {
    this->value(label, fixed(value, units_.length_decimals) + " " + units_.length);
  }
  void stress(const char* label, Real value, const std::string& tail = "") {
    this->value(label, fixed(value, units_.stress_decimals) + " " + units_.stress + tail);
  }
  void torque(const char* label, Real value) {
    this->value(label, fixed(value, units_.torque_decimals) + " " + units_.torque);
  }
  void line(const std::string& text) { lines_.push_back(text); }

  // The lengths and stresses of one way of keying; prefix names it ("" for
  // one key, "Two keys, " for two).
  void key(const KeyLength& key, bool two) {
    if (key.shear_length)
      length(two ? "Two keys, shear length" : "Length for shear", *key.shear_length);
    if (key.bearing_length) {
      length(two ? "Two keys, bearing length" : "Length for bearing", *key.bearing_length);
    }
    value(two ? "Two keys, governing check" : "Governing check", check_name(key.governing));
    length(two ? "Two keys, length required" : "Key length required", key.length_required);
    const char* order_label = key.order == LengthOrder::given ? "Key length given"
                              : two                           ? "Two keys, length to order"
                                                              : "Key length to order";
    value(order_label, order_text(key));
    if (!key.at_length) return;
    const StressesAtLength& at = *key.at_length;
    if (input_.ends == KeyEnds::round) {
      length(two ? "Two keys, carrying length" : "Load-carrying length", at.carrying_length);
    }
    stress(two ? "Two keys, shear stress" : "Shear stress", at.shear_stress);
    stress(two ? "Two keys, bearing pressure" : "Bearing pressure", at.bearing_stress);
    torque(two ? "Two keys, torque carried" : "Torque carried", at.torque_carried);
  }

 private:
  std::string order_text(const KeyLength& key) const {
    switch (key.order) {
      case LengthOrder::series:
        return fixed(*key.length, 0) + " mm";
      case LengthOrder::shortest:
        return fixed(*key.length, 0) + " mm, the shortest of this key";
      case LengthOrder::beyond_longest:
        return std::string("none: over the longest of this key, ") + fixed(input_.longest, 0) +
               " mm";
      case LengthOrder::eighths:
        return fixed(*key.length, 4) + " in (" + eighths_text(*key.length) + ")";
      case LengthOrder::given:
        break;
    }
    return fixed(*key.length, units_.length_decimals) + " " + units_.length;
  }

  const StrengthInput& input_;
  const Units& units_;
  std::vector<std::string>& lines_;
};

class Members {
 public:
  void number(const char* name, Real value) { add(name, json_number(value)); }
  void number(const char* name, const std::optional<Real>& value) {
    add(name, value ? json_number(*value) : "null");
  }
  void text(const char* name, const char* value) { add(name, std::string("\"") + value + "\""); }
  void add(const char* name, const std::string& value) {
    if (!json_.empty()) json_ += ", ";
    json_ += std::string("\"") + name + "\": " + value;
  }
  const std::string& json() const { return json_; }

 private:
  std::string json_;
};

void add_key_members(Members& members, const KeyLength& key) {
  members.number("length_required_shear", key.shear_length);
  members.number("length_required_bearing", key.bearing_length);
  members.text("governing", check_name(key.governing));
  members.number("length_required", key.length_required);
  members.text("length_order", order_name(key.order));
  members.number("length", key.length);
  const std::optional<StressesAtLength>& at = key.at_length;
  members.number("carrying_length", at ? std::optional(at->carrying_length) : std::nullopt);
  members.number("shear_stress", at ? std::optional(at->shear_stress) : std::nullopt);
  members.number("bearing_stress", at ? std::optional(at->bearing_stress) : std::nullopt);
  members.number("torque_carried", at ? std::optional(at->torque_carried) : std::nullopt);
}

}  // namespace

std::vector<std::string> strength_report_lines(const StrengthInput& input,
                                               const StrengthResult& result) {
  std::vector<std::string> lines;
  Lines out(input, lines);
  const Units& units = units_of(input.system);
  const AllowedStresses& allowed = input.allowed;
  out.torque("Torque (T)", input.torque);
  out.value("Shock factor (K_A)", json_number(input.shock));
  out.torque("Design torque (K_A*T)", result.design_torque);
  if (allowed.yield) {
    out.stress("Yield strength (S_y)", *allowed.yield);
    out.value("Design factor (N)", json_number(allowed.factor.value_or(1)));
  }
  if (allowed.shear) {
    out.stress("Allowed shear", *allowed.shear, std::string(", ") + rule_text(allowed.shear_rule));
  }
  if (allowed.bearing) {
    out.stress("Allowed bearing pressure", *allowed.bearing,
               std::string(", ") + rule_text(allowed.bearing_rule));
  }
  out.value("Bearing height (h_eff)",
            fixed(result.h_eff, units.length_decimals) + " " + units.length +
                (input.method == BearingMethod::us ? ", H/2 (US method)"
                                                   : ", h - t1 (DIN 6892 method C)"));
  out.value("Key ends", input.ends == KeyEnds::round ? "round (form A), l - b carries"
                                                     : "square (form B), l carries");
  if (input.hub_length) out.length("Hub length", *input.hub_length);
  out.key(result.one_key, false);

  const Real checked = result.one_key.length.value_or(result.one_key.length_required);
  const std::string spread = ": the load does not spread along it";
  if (result.carrying_beyond_limit) {
    out.line(std::string("Warning: the load-carrying length is over 1.3 x d (") +
             fixed(kCarryingLengthLimit * input.d, units.length_decimals) + " " + units.length +
             ")" + spread + ".");
  }
  if (result.longer_than_limit) {
    out.line(std::string("Warning: the key is longer than 1.5 x d (") +
             fixed(kKeyLengthLimit * input.d, units.length_decimals) + " " + units.length + ")" +
             spread + ".");
  }
  if (result.one_key.order == LengthOrder::beyond_longest) {
    out.line("Warning: no key of this size is long enough.");
  }
  if (result.outside_key_lengths) {
    out.line(std::string("Warning: DIN 6885-1 makes this key from ") +
             fixed(input.shortest, 0) + " to " + fixed(input.longest, 0) + " mm long.");
  }
  if (result.shorter_than_required) {
    out.line(std::string("Warning: the key is shorter than the ") +
             fixed(result.one_key.length_required, units.length_decimals) + " " + units.length +
             " it needs.");
  }
  if (result.longer_than_hub) {
    out.line(std::string("Warning: the key (") + fixed(checked, units.length_decimals) + " " +
             units.length + ") is longer than the hub.");
  }
  if (result.two_keys) {
    out.line("Use two keys at 180 degrees, each carrying 0.75 of its half, or a larger shaft:");
    out.key(*result.two_keys, true);
  }
  return lines;
}

std::string strength_json_members(const StrengthInput& input, const StrengthResult& result) {
  Members members;
  const Units& units = units_of(input.system);
  const AllowedStresses& allowed = input.allowed;
  members.number("torque", input.torque);
  members.number("shock", input.shock);
  members.number("design_torque", result.design_torque);
  members.text("torque_unit", units.torque);
  members.text("stress_unit", units.stress);
  members.text("method", method_name(input.method));
  members.text("ends", ends_name(input.ends));
  members.number("h_eff", result.h_eff);
  members.number("shear_allowed", allowed.shear);
  members.number("bearing_allowed", allowed.bearing);
  members.add("shear_rule",
              allowed.shear ? std::string("\"") + rule_text(allowed.shear_rule) + "\"" : "null");
  members.add("bearing_rule", allowed.bearing
                                  ? std::string("\"") + rule_text(allowed.bearing_rule) + "\""
                                  : "null");
  members.number("yield", allowed.yield);
  members.number("factor", allowed.factor);
  if (input.system == UnitSystem::metric) {
    std::string range = "[";
    append_json_number(range, input.shortest);
    range += ", ";
    append_json_number(range, input.longest);
    range += "]";
    members.add("length_range", range);
  }
  members.number("length_given", input.given_length);
  members.number("hub_length", input.hub_length);
  add_key_members(members, result.one_key);
  std::string warnings;
  const auto warn = [&](bool on, const char* name) {
    if (!on) return;
    if (!warnings.empty()) warnings += ", ";
    warnings += '"';
    warnings += name;
    warnings += '"';
  };
  warn(result.carrying_beyond_limit, "carrying_length_over_1.3d");
  warn(result.longer_than_limit, "length_over_1.5d");
  warn(result.shorter_than_required, "shorter_than_required");
  warn(result.longer_than_hub, "longer_than_hub");
  warn(result.one_key.order == LengthOrder::beyond_longest, "beyond_longest");
  warn(result.outside_key_lengths, "outside_key_lengths");
  members.add("warnings", "[" + warnings + "]");
  if (result.two_keys) {
    Members two;
    add_key_members(two, *result.two_keys);
    members.add("two_keys", "{" + two.json() + "}");
  } else {
    members.add("two_keys", "null");
  }
  return members.json();
}

}  // namespace keyway
