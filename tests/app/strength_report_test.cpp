// SPDX-License-Identifier: MIT
// How long the key must be, through whole runs of keyway: the strength's
// lines after the report of a metric and of an inch joint, with a length
// worked out or given, a torque given or from a power and a speed; the same
// in JSON, whose members stay one of each name; and the loads and options
// that make no check, each refused with one line and exit status 2.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report_lines.h"

namespace {


using keyway_test::Arguments;
using keyway_test::expect_lines;
using keyway_test::Lines;
using keyway_test::output_of;

const Arguments kMetric = {"25mm", "--torque", "60Nm", "--bearing", "100MPa", "--shear", "60MPa"};
const Arguments kInch = {"1", "--torque", "1000lbf*in", "--bearing", "15000psi", "--shear",
                         "10000psi"};

Arguments with(Arguments arguments, const Arguments& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST(keyway_strength_report, gives_the_governing_check_and_the_length_to_order) {
  struct Case {
    int line;
    Arguments arguments;
    Lines want;
  };
  const Case cases[] = {
      // d 25 mm, 8 x 7, t1 4: bearing by DIN 6892 method C on h - t1 = 3 mm
      // with round ends, l - b = 2 * 60000 / (25 * 3 * 100) = 16 mm.
      {__LINE__,
       kMetric,
       {"Bearing height (h_eff)     = 3.0 mm, h - t1 (DIN 6892 method C)",
        "Length for shear           = 18.0 mm", "Length for bearing         = 24.0 mm",
        "Governing check            = bearing", "Key length required        = 24.0 mm",
        "Key length to order        = 25 mm"}},
      // The literature's example: at 32 mm the pressure is 66.7 N/mm^2.
      {__LINE__,
       with(kMetric, {"--length", "32mm"}),
       {"Key length given           = 32.0 mm", "Bearing pressure           = 66.7 MPa",
        "Shear stress               = 25.0 MPa", "Torque carried             = 90.0 N*m"}},
      // A length the standard does not make the key size in is checked, with a
      // warning.
      {__LINE__,
       with(kMetric, {"--length", "100mm"}),
       {"Key length given           = 100.0 mm",
        "Warning: DIN 6885-1 makes this key from 18 to 90 mm long."}},
      // The US method on H/2 with square ends: 2 * 1000 / (1 * 0.125 * 15000).
      {__LINE__,
       kInch,
       {"Bearing height (h_eff)     = 0.1250 in, H/2 (US method)",
        "Key length required        = 1.0667 in",
        "Key length to order        = 1.1250 in (1-1/8)"}},
      // The torque of a power at a speed: 5500 W / (1450 * 2 pi / 60) rad/s.
      {__LINE__,
       {"25mm", "--power", "5.5kW", "--speed", "1450rpm", "--bearing", "100MPa"},
       {"Torque (T)                 = 36.2 N*m"}},
      // The allowed stresses from a yield strength and a design factor.
      {__LINE__,
       {"25mm", "--torque", "60Nm", "--yield", "355MPa", "--factor", "2"},
       {"Allowed shear              = 88.8 MPa, 0.5*S_y/N",
        "Allowed bearing pressure   = 177.5 MPa, S_y/N"}},
      // A load no key of the size carries: what two keys would need.
      {__LINE__,
       {"25mm", "--torque", "600Nm", "--bearing", "100MPa"},
       {"Warning: no key of this size is long enough.",
        "Two keys, length to order  = none: over the longest of this key, 90 mm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    expect_lines(c.arguments, c.want);
  }
}

// The member names of a JSON object on one line, in order, by a scan of
// its top level: a name is a string followed by a colon.
std::vector<std::string> member_names(const std::string& json) {
  std::vector<std::string> names;
  int depth = 0;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') --depth;
    if (c != '"') continue;
    const std::size_t end = json.find('"', i + 1);
    if (depth == 1 && json.compare(end + 1, 2, ": ") == 0) {
      names.push_back(json.substr(i + 1, end - i - 1));
    }
    i = end;
  }
  return names;
}

TEST(keyway_strength_report, adds_its_members_to_the_json_of_the_joint) {
  for (const Arguments& arguments : {kMetric, kInch}) {
    const std::string json = output_of(with({"--json"}, arguments));
    ASSERT_EQ(std::count(json.begin(), json.end(), '\n'), 1) << json;
    const std::vector<std::string> names = member_names(json);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << json;
    for (const char* name : {"standard", "length_required", "length", "governing",
                             "shear_stress", "bearing_stress"}) {
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
  }
  const std::string metric = output_of(with({"--json"}, kMetric));
  EXPECT_NE(metric.find("\"length_required\": 24, "), std::string::npos) << metric;
  EXPECT_NE(metric.find("\"length\": 25, "), std::string::npos) << metric;
  EXPECT_NE(metric.find("\"governing\": \"bearing\""), std::string::npos) << metric;
  EXPECT_NE(metric.find("\"hub\": [28.3, 28.5]"), std::string::npos) << metric;
  const std::string inch = output_of(with({"--json"}, kInch));
  EXPECT_NE(inch.find("\"length\": 1.125, "), std::string::npos) << inch;
  EXPECT_NE(inch.find("\"stress_unit\": \"psi\""), std::string::npos) << inch;
}

TEST(keyway_strength_report, refuses_a_load_that_makes_no_check) {
  struct Case {
    int line;
    Arguments arguments;
    std::string problem;
  };
  const Case cases[] = {
      {__LINE__, {"25mm", "--torque"}, "option '--torque' needs a value"},
      {__LINE__, {"25mm", "--torque", "60", "--shear", "60MPa"},
       "torque '60' has no unit (N*m, N*mm, kN*m, lbf*in, lbf*ft)"},
      {__LINE__, {"25mm", "--torque", "0Nm", "--shear", "60MPa"}, "torque '0Nm' is zero"},
      {__LINE__, {"25mm", "--torque", "-5Nm", "--shear", "60MPa"}, "torque '-5Nm' is negative"},
      {__LINE__, {"25mm", "--torque", "60Nm"},
       "no allowed stress: give --shear, --bearing or --yield with --factor"},
      {__LINE__, {"25mm", "--power", "5kW", "--shear", "60MPa"},
       "--power needs --speed to give a torque"},
      {__LINE__, {"25mm", "--speed", "1450rpm", "--shear", "60MPa"},
       "--speed needs --power to give a torque"},
      {__LINE__, {"25mm", "--torque", "60Nm", "--power", "5kW", "--shear", "60MPa"},
       "give the load as --torque or as --power and --speed, not both"},
      {__LINE__, {"25mm", "--shear", "60MPa"},
       "the key's strength needs a load: --torque, or --power and --speed"},
      {__LINE__, {"--torque", "60Nm"}, "the key's strength needs a shaft diameter"},
      {__LINE__, {"--chart", "--torque", "60Nm"}, "--chart takes no load: give D and --torque"},
      {__LINE__, {"25mm", "--torque", "60Nm", "--shear", "60MPa", "--method", "x"},
       "unknown method 'x' (us or din6892c)"},
      {__LINE__, {"25mm", "--torque", "60Nm", "--shear", "60MPa", "--ends", "flat"},
       "unknown ends 'flat' (round or square)"},
      {__LINE__, {"1", "--torque", "60Nm", "--shear", "1ksi", "--method", "din6892c"},
       "--method din6892c needs the metric key's t1: give a metric joint"},
      {__LINE__, {"25mm", "--torque", "60Nm", "--yield", "355MPa", "--steel", "c45+n",
                  "--factor", "2"},
       "give the key's yield strength as --yield or as --steel, not both"},
      {__LINE__, {"25mm", "--torque", "60Nm", "--shear", "60MPa", "--length", "1 furlong"},
       "key length '1 furlong' has a unit keyway does not know (in or mm)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_TRUE(keyway_test::refused_with(c.arguments, c.problem));
  }
}

}  // namespace
