// SPDX-License-Identifier: MIT
// The key's strength: the worked examples of the literature by each method
// and unit system, the length to order from the DIN 6885-1 series and in
// eighths of an inch, the same load in every unit, the warnings at their
// thresholds, what two keys need, the problems of an input that makes no
// check, the allowed stresses from a yield strength, the key steels, and
// the report's lines and JSON members.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "key_steels.h"
#include "quantity.h"
#include "strength.h"
#include "strength_report.h"

namespace {

using keyway::BearingMethod;
using keyway::Check;
using keyway::KeyEnds;
using keyway::LengthOrder;
using keyway::StrengthInput;
using keyway::StrengthOrProblem;
using keyway::StrengthResult;
using keyway::UnitSystem;

// Serves in two ways: as the direction for std::nextafter, which gives the very next double above
// a limit, and as a key height that is not finite and so must be refused.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// d 25 mm with its DIN 6885-1 key, 8 x 7, t1 4.0, lengths 18..90 mm:
// 60 N*m, bearing 100 MPa and shear 60 MPa, DIN 6892 method C, round ends.
StrengthInput metric_joint() {
  // Fields not set here keep their defaults, and the tests lean on that: the shock factor is 1,
  // and no length or hub length is given, so a length to order is worked out unless a test sets
  // one.
  StrengthInput input;
  input.system = UnitSystem::metric;
  input.method = BearingMethod::din6892c;
  input.ends = KeyEnds::round;
  input.d = 25;
  input.b = 8;
  input.h = 7;
  // Leaves 7 - 4 = 3 mm of the key's side to bear on the hub, the h_eff in the bearing sums below.
  input.t1 = 4;
  input.torque = 60;
  // Chosen so that shear needs less than bearing: 8 + 2*60000/(25*8*60) = 18 mm against 24 mm.
  // Bearing therefore governs unless a test changes or removes it.
  input.allowed.shear = 60;
  input.allowed.bearing = 100;
  // The ordered length is held to this range, so a metric input needs both ends; the inch joint
  // below sets neither.
  input.shortest = 18;
  input.longest = 90;
  return input;
}

// d 1 in with a 1/4 in square key: 1000 lbf*in, bearing 15000 psi and
// shear 10000 psi, the US method, square ends.
StrengthInput inch_joint() {
  // t1 and the range of lengths stay unset, since neither the US method nor an inch key uses them.
  // With square ends the whole length carries, so no width is added to a length needed.
  StrengthInput input;
  input.system = UnitSystem::inch;
  input.method = BearingMethod::us;
  input.ends = KeyEnds::square;
  input.d = 1;
  input.b = 0.25;
  input.h = 0.25;
  input.torque = 1000;
  // Shear needs 2*1000/(1*0.25*10000) = 0.8 in and bearing 2*1000/(1*0.125*15000) = 1.0667 in, so
  // bearing governs on this joint as well.
  input.allowed.shear = 10000;
  input.allowed.bearing = 15000;
  return input;
}

// Runs the check on an input that should make no problem. The ASSERT macros cannot be used in a
// function that returns a value, so a problem is recorded as a failure and the result comes back
// all the same; callers must therefore ASSERT an optional before they read through it.
StrengthResult strength(const StrengthInput& input) {
  const StrengthOrProblem got = keyway::key_strength(input);
  EXPECT_EQ(got.problem, "");
  return got.result;
}

// Takes the method, the ends and the shock factor through the whole calculation. The ordered
// length comes from a fixed set of steps and is compared exactly, while worked-out lengths and
// stresses are allowed a rounding error of about 1e-12.
TEST(key_strength, reproduces_the_worked_examples) {
  struct Case {
    // Holds the row's __LINE__. SCOPED_TRACE prints it with a failure, which is how a failing row
    // is told from the others in one loop; the other tables here do the same.
    int line;
    StrengthInput input;
    double shear_length, bearing_length;
    Check governing;
    double length;  // to order
    LengthOrder order;
    // Worked out at the length ordered, not at the length required, so the stresses come out below
    // the allowed ones wherever the order was rounded up.
    double shear_stress, bearing_stress, torque_carried;  // at length
  };
  // Only the method changes, so the difference from the first row is the bearing height alone: 7/2
  // against 7 - 4. The shear length stays 18 because it does not depend on that height.
  StrengthInput us_metric = metric_joint();  // h_eff 3.5 mm instead of 3
  us_metric.method = BearingMethod::us;
  StrengthInput round_inch = inch_joint();  // l - b carries
  round_inch.ends = KeyEnds::round;
  StrengthInput shocked = metric_joint();  // K_A 1.5: 90 N*m, 32 mm exactly
  shocked.shock = 1.5;
  // Expected values are written as the sums themselves, with 120000 for 2*60 N*m in N*mm and the
  // load-carrying length already multiplied in: 3400 is 25*8*17 and 1275 is 25*3*17. A changed
  // input needs these products redone by hand.
  const Case cases[] = {
      // The metric worked example: l_c = 2*60000/(25*3*100) = 16, + 8 = 24,
      // ordered 25 (l_c 17): p = 120000/(25*3*17), tau = 120000/(25*8*17);
      // carried by bearing, 100*25*3*17/2 N*mm.
      {__LINE__, metric_joint(), 18, 24, Check::bearing, 25, LengthOrder::series, 120000.0 / 3400,
       120000.0 / 1275, 63.75},
      // Shigley's and Mott's method, the inch worked example:
      // 2*1000/(1*0.125*15000) = 1.0667, ordered 1-1/8.
      {__LINE__, inch_joint(), 0.8, 2000.0 / 1875, Check::bearing, 1.125, LengthOrder::eighths,
       2000.0 / 0.28125, 2000.0 / 0.140625, 15000 * 0.125 * 1.125 / 2},
      // H/2 on a metric key: 120000/(25*3.5*100) + 8 = 21.71, ordered 22.
      {__LINE__, us_metric, 18, 120000.0 / 8750 + 8, Check::bearing, 22, LengthOrder::series,
       120000.0 / 2800, 120000.0 / 1225, 100 * 25 * 3.5 * 14 / 2 / 1000},
      // Round ends on an inch key: both lengths b longer, 1.3167 to 1-3/8.
      {__LINE__, round_inch, 1.05, 2000.0 / 1875 + 0.25, Check::bearing, 1.375,
       LengthOrder::eighths, 2000.0 / 0.28125, 2000.0 / 0.140625, 15000 * 0.125 * 1.125 / 2},
      // The shock factor lengthens the key as the torque would; the torque
      // carried is before it: 100*25*3*(32-8)/2 N*mm over 1.5.
      {__LINE__, shocked, 8 + 180000.0 / 12000, 8 + 180000.0 / 7500, Check::bearing, 32,
       LengthOrder::series, 180000.0 / 4800, 180000.0 / 1800, 90000.0 / 1000 / 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const StrengthResult got = strength(c.input);
    const keyway::KeyLength& key = got.one_key;
    // A key can lack any of these optionals, so they must be asserted before the lines below
    // dereference them.
    ASSERT_TRUE(key.shear_length && key.bearing_length && key.length && key.at_length);
    EXPECT_NEAR(*key.shear_length, c.shear_length, 1e-12);
    EXPECT_NEAR(*key.bearing_length, c.bearing_length, 1e-12);
    EXPECT_EQ(key.governing, c.governing);
    // Compared exactly because the length required should be the governing check's own length,
    // handed on and not worked out a second time.
    EXPECT_EQ(key.length_required,
              c.governing == Check::shear ? *key.shear_length : *key.bearing_length);
    EXPECT_EQ(*key.length, c.length);
    EXPECT_EQ(key.order, c.order);
    EXPECT_NEAR(key.at_length->shear_stress, c.shear_stress, c.shear_stress * 1e-12);
    EXPECT_NEAR(key.at_length->bearing_stress, c.bearing_stress, c.bearing_stress * 1e-12);
    EXPECT_NEAR(key.at_length->torque_carried, c.torque_carried, c.torque_carried * 1e-12);
    // Every row stays inside both spread limits: the longest key on d 25 is 32 mm with 24
    // carrying, under 37.5 and 32.5, and on d 1 it is 1.375 in with 1.125 carrying, under 1.5 and
    // 1.3.
    EXPECT_FALSE(got.two_keys);
  }
}

TEST(key_strength, checks_a_given_length) {
  // The metric worked example at 32 mm: p = 120000/(25*3*24) = 66.7 N/mm².
  StrengthInput input = metric_joint();
  // A given length replaces the ordering step. With round ends 32 - 8 = 24 mm carries.
  input.given_length = 32;
  const StrengthResult got = strength(input);
  ASSERT_TRUE(got.one_key.at_length);
  EXPECT_EQ(got.one_key.order, LengthOrder::given);
  EXPECT_EQ(*got.one_key.length, 32);
  EXPECT_EQ(got.one_key.length_required, 24);  // still worked out
  // The loose comparison holds the result to the rounded figure of the example, the next one to
  // the exact value 200/3.
  EXPECT_NEAR(got.one_key.at_length->bearing_stress, 66.7, 0.05);
  EXPECT_NEAR(got.one_key.at_length->bearing_stress, 200.0 / 3, 1e-12);
  EXPECT_NEAR(got.one_key.at_length->torque_carried, 90, 1e-12);  // 100*25*3*24/2 N*mm
}

// At the length the governing check needs, its stress is the allowed one
// and the torque carried the torque given, whatever the units.
TEST(key_strength, loads_a_key_of_the_length_required_to_its_allowed_stress) {
  // The loop variable is a copy, so its torque and given length can be changed freely. Both joints
  // are governed by bearing at any torque, which is why the bearing stress is the one that must
  // come out at its allowed value.
  for (StrengthInput input : {metric_joint(), inch_joint()}) {
    for (const double torque : {0.5, 60.0, 1234.5}) {
      SCOPED_TRACE(torque);
      input.torque = torque;
      // The round before left a given length behind. It has to be cleared first so that this
      // torque is worked out as for a key still to be ordered.
      input.given_length.reset();
      const double required = strength(input).one_key.length_required;
      // The result is fed back as the input: the length formula and the stress formula must be
      // inverses of each other. For 0.5 N*m this is 8.13 mm, below the shortest key of the size,
      // and the check is still made.
      input.given_length = required;
      const StrengthResult got = strength(input);
      ASSERT_TRUE(got.one_key.at_length);
      EXPECT_NEAR(got.one_key.at_length->bearing_stress, *input.allowed.bearing,
                  *input.allowed.bearing * 1e-12);
      EXPECT_NEAR(got.one_key.at_length->torque_carried, torque, torque * 1e-12);
      // A key of exactly the length required must count as long enough, so the comparison has to
      // admit equality.
      EXPECT_FALSE(got.shorter_than_required);
    }
  }
}

TEST(key_strength, orders_the_next_length_of_the_series_within_the_key_sizes_range) {
  struct Case {
    int line;
    // The factor is the bearing sum turned round: 2*1000/(25*3*100) = 1000/3750 mm for each N*m,
    // and 8 mm for the round ends. So 63.75 N*m needs 17 + 8 = 25 mm.
    double torque;  // N*m on the metric joint: bearing needs 8 + torque*1000/3750
    double shortest, longest;
    // Empty when no length in both the series and the range is long enough.
    std::optional<double> want;
    LengthOrder order;
  };
  // The rows sit on both sides of each boundary. A need of exactly 18 counts as a step of the
  // series, and only a smaller need is reported as raised to the shortest. With a range reaching
  // 1000 mm, 1480 N*m needs 402.7 mm and still finds nothing, as the series ends at 400.
  const Case cases[] = {
      {__LINE__, 63.75, 18, 90, 25, LengthOrder::series},   // needs 25 exactly: 25
      {__LINE__, 63.76, 18, 90, 28, LengthOrder::series},   // just over: the next
      {__LINE__, 36.0, 18, 90, 18, LengthOrder::shortest},  // needs 17.6: the shortest
      {__LINE__, 37.5, 18, 90, 18, LengthOrder::series},    // needs 18 exactly
      {__LINE__, 307.5, 18, 90, 90, LengthOrder::series},   // needs 90: the longest
      {__LINE__, 307.6, 18, 90, std::nullopt, LengthOrder::beyond_longest},
      {__LINE__, 1470, 18, 400, 400, LengthOrder::series},  // needs 400: the series' last
      {__LINE__, 1480, 18, 1000, std::nullopt, LengthOrder::beyond_longest},  // beyond it
      {__LINE__, 10, 22, 110, 22, LengthOrder::shortest},  // another size's range
      {__LINE__, 381, 22, 110, 110, LengthOrder::series},  // needs 109.6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StrengthInput input = metric_joint();
    // Leaves bearing alone to decide, so the required length follows from the torque by the one
    // formula above.
    input.allowed.shear.reset();
    input.torque = c.torque;
    input.shortest = c.shortest;
    input.longest = c.longest;
    const StrengthResult got = strength(input);
    EXPECT_EQ(got.one_key.length, c.want);
    EXPECT_EQ(got.one_key.order, c.order);
    // Stresses exist only for a key that has a length, so a caller must not read them after an
    // order beyond the longest.
    EXPECT_EQ(got.one_key.at_length.has_value(), c.want.has_value());
  }
}

TEST(key_strength, orders_the_next_eighth_of_an_inch) {
  struct Case {
    int line;
    // 937.5 is 1*0.125*15000/2, the torque one inch of this key carries in bearing. Shear stays
    // allowed here but needs only torque/1250, so it never governs.
    double torque;  // lbf*in on the inch joint: bearing needs torque / 937.5
    double want;
  };
  // An exact eighth must be kept, and a torque barely above it moves one step on: 1054.6875/937.5
  // is 1.125, while 1054.7 gives 1.12501 and orders 1.25. A tiny load still orders one eighth and
  // never a length of 0.
  const Case cases[] = {
      {__LINE__, 1000, 1.125},     {__LINE__, 1054.6875, 1.125},  // needs 1-1/8 exactly
      {__LINE__, 1054.7, 1.25},                                   // just over
      {__LINE__, 1, 0.125},                                       // the shortest eighth
      {__LINE__, 117.1875, 0.125},                                // needs 1/8 exactly
      {__LINE__, 2812.5, 3},                                      // needs 3 exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StrengthInput input = inch_joint();
    input.torque = c.torque;
    const StrengthResult got = strength(input);
    // Exact comparison is sound because eighths have exact binary values.
    EXPECT_EQ(got.one_key.length, c.want);
    EXPECT_EQ(got.one_key.order, LengthOrder::eighths);
  }
}

// Rounding in the checks must not order the next length for a key that
// needs a length of the series or a whole eighth exactly.
TEST(key_strength, orders_a_length_needed_exactly_though_rounding_passes_it) {
  StrengthInput metric = metric_joint();  // h_eff 7 - 4.4 is 2.6000000000000005
  metric.t1 = 4.4;
  metric.torque = 45.5;  // needs 8 + 2*45500/(25*2.6*100) = 22, computed 22.000000000000004
  const StrengthResult got_metric = strength(metric);
  // Proves that the case does what it is for: if the computed length were not above 22, the next
  // line would pass without touching the allowance for rounding. The inch half has the same guard.
  EXPECT_GT(got_metric.one_key.length_required, 22);
  EXPECT_EQ(got_metric.one_key.length, 22);
  StrengthInput inch = inch_joint();  // h_eff 0.175
  inch.d = 1.3;
  inch.h = 0.35;
  // With h_eff 0.175 shear would govern, at 2*639.84375/(1.3*0.25*10000) = 0.394 in, and hide the
  // bearing length that is meant to land on 3/8.
  inch.allowed.shear.reset();
  inch.torque =
      639.84375;  // needs 2*639.84375/(1.3*0.175*15000) = 3/8, computed 0.37500000000000006
  const StrengthResult got_inch = strength(inch);
  EXPECT_GT(got_inch.one_key.length_required, 0.375);
  EXPECT_EQ(got_inch.one_key.length, 0.375);
  // The allowance has to hold in the comparison with a given length too. Otherwise a key ordered
  // at 3/8 would be called too short when its length is typed back in.
  inch.given_length = 0.375;  // and a key of that length is not too short
  EXPECT_FALSE(strength(inch).shorter_than_required);
}

// The same torque and stresses written in every unit give the same key.
TEST(key_strength, is_the_same_for_the_same_load_in_every_unit) {
  // Each row pairs every torque text with every stress text, so a mistake in one unit's conversion
  // shows up against the others.
  struct Case {
    int line;
    UnitSystem system;
    std::vector<const char*> torques;
    std::vector<const char*> stresses;  // each taken for the shear and twice it for bearing
  };
  const Case cases[] = {
      {__LINE__,
       UnitSystem::metric,
       {"60N*m", "60000 N*mm", "0.06kN*m", "531.044747479631 lbf*in", "44.253728956635925 lbf*ft"},
       {"60MPa", "60N/mm^2", "0.06GPa", "60000kPa", "8702.264263812554 psi",
        "8.702264263812554ksi"}},
      {__LINE__,
       UnitSystem::inch,
       {"1200lbf*in", "100 lbf*ft", "100 ft-lb", "135.58179483314004 N*m"},
       {"10000psi", "10ksi", "10 kpsi", "68.94757293168361MPa"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Starts empty for each unit system, and the first pair of texts then sets the value the rest
    // are held to.
    std::optional<double> first;
    for (const char* torque : c.torques) {
      for (const char* stress : c.stresses) {
        SCOPED_TRACE(std::string(torque) + " " + stress);
        StrengthInput input = c.system == UnitSystem::metric ? metric_joint() : inch_joint();
        // A quantity goes through two steps: the text is read into a value, and torque_in or
        // stress_in then turns that value into the unit of the system being checked.
        const keyway::QuantityOrProblem t = keyway::torque_from(torque, "torque");
        const keyway::QuantityOrProblem s = keyway::stress_from(stress, "stress");
        // Joining the two problem texts asserts in one go that both were read, before either value
        // is used.
        ASSERT_EQ(t.problem + s.problem, "");
        input.torque = keyway::torque_in(c.system, t.value);
        input.allowed.shear = keyway::stress_in(c.system, s.value);
        // With the bearing stress at twice the shear, the metric joint needs 8 + 120000/(25*3*120)
        // = 21.33 mm for bearing against 18 for shear, and the inch joint needs 0.96 in for both.
        input.allowed.bearing = 2 * *input.allowed.shear;
        const StrengthResult got = strength(input);
        if (!first) first = got.one_key.length_required;
        EXPECT_NEAR(got.one_key.length_required, *first, *first * 2e-9);
        EXPECT_EQ(got.one_key.length, strength(input).one_key.length);
      }
    }
  }
}

TEST(key_strength, warns_of_a_key_the_load_does_not_spread_along_at_its_thresholds) {
  struct Case {
    int line;
    KeyEnds ends;
    double length;  // given, on d 25: 1.3 d is 32.5, 1.5 d is 37.5
    // The first flag judges the part that carries, l for square ends and l - b for round ones,
    // against 1.3 d. The second judges the whole length against 1.5 d, whatever the ends.
    bool carrying_beyond, longer_than;
  };
  // Both limits include their own value, and nextafter tests the smallest step past them. That
  // step survives taking off the width: 40.5 and 32.5 both lie between 32 and 64, where doubles
  // have the same spacing, so the next double above 40.5 less 8 is the next above 32.5.
  const Case cases[] = {
      {__LINE__, KeyEnds::square, 32.5, false, false},  // carrying 1.3 d: allowed
      {__LINE__, KeyEnds::square, std::nextafter(32.5, kInfinity), true, false},
      {__LINE__, KeyEnds::square, 37.5, true, false},  // 1.5 d: allowed
      {__LINE__, KeyEnds::square, std::nextafter(37.5, kInfinity), true, true},
      {__LINE__, KeyEnds::round, 37.5, false, false},  // carrying 29.5
      {__LINE__, KeyEnds::round, std::nextafter(37.5, kInfinity), false, true},
      {__LINE__, KeyEnds::round, 40.5, false, true},  // carrying 32.5
      {__LINE__, KeyEnds::round, std::nextafter(40.5, kInfinity), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StrengthInput input = metric_joint();
    input.ends = c.ends;
    input.given_length = c.length;
    const StrengthResult got = strength(input);
    EXPECT_EQ(got.carrying_beyond_limit, c.carrying_beyond);
    EXPECT_EQ(got.longer_than_limit, c.longer_than);
    // What two keys need is worked out as soon as either warning applies, and left out for a key
    // within both limits.
    EXPECT_EQ(got.two_keys.has_value(), c.carrying_beyond || c.longer_than);
  }
}

TEST(key_strength, warns_of_a_given_key_too_short_or_longer_than_the_hub) {
  struct Case {
    int line;
    double length;
    // Without a hub length there is nothing to compare with, and the hub warning stays off.
    std::optional<double> hub;
    bool shorter, longer_than_hub;
  };
  // Both comparisons are strict: 24 mm where 24 is needed is not too short, and a key level with
  // its hub is not too long. The loads and the hub are independent, so each flag is moved alone.
  const Case cases[] = {
      {__LINE__, 24, std::nullopt, false, false},  // just what it needs
      {__LINE__, 23.99, std::nullopt, true, false},
      {__LINE__, 25, 25, false, false},  // as long as the hub
      {__LINE__, 25, 24.99, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StrengthInput input = metric_joint();
    input.given_length = c.length;
    input.hub_length = c.hub;
    const StrengthResult got = strength(input);
    EXPECT_EQ(got.shorter_than_required, c.shorter);
    EXPECT_EQ(got.longer_than_hub, c.longer_than_hub);
  }
  StrengthInput ordered = metric_joint();  // the length ordered, 25, against the hub
  ordered.hub_length = 24;
  EXPECT_TRUE(strength(ordered).longer_than_hub);
}

// A length given outside the lengths DIN 6885-1 makes the key size in (18
// to 90 mm for 8 x 7) is checked all the same, with a warning; an inch key
// has no such range.
TEST(key_strength, warns_of_a_given_length_outside_the_key_sizes_lengths) {
  struct Case {
    int line;
    double length;
    bool outside;
  };
  // Both ends of the range belong to it, so only lengths beyond 18 and 90 set the flag.
  const Case cases[] = {
      {__LINE__, 17.99, true},
      {__LINE__, 18, false},
      {__LINE__, 90, false},
      {__LINE__, 90.01, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StrengthInput input = metric_joint();
    input.given_length = c.length;
    EXPECT_EQ(strength(input).outside_key_lengths, c.outside);
  }
  StrengthInput ordered = metric_joint();  // the length ordered keeps to the range
  // Needs only 8 + 1000/3750 = 8.27 mm, far under the shortest, but the order is raised to 18 and
  // so lies inside the range.
  ordered.torque = 1;
  EXPECT_FALSE(strength(ordered).outside_key_lengths);
  StrengthInput inch = inch_joint();
  // Far longer than any sensible key on a 1 in shaft, to show that no length on the inch side sets
  // this flag.
  inch.given_length = 40;
  EXPECT_FALSE(strength(inch).outside_key_lengths);
}

// Two keys at 180° carry 1.5 times one: each is worked out for the design
// torque over 1.5, and their torque carried is 1.5 times one key's.
TEST(key_strength, says_what_two_keys_would_need) {
  StrengthInput input = metric_joint();
  // Only the whole length passes its limit, 40 against 37.5. The carrying part is 32 mm, still
  // within 32.5, so one warning is enough to bring out the two keys.
  input.given_length = 40;  // over 1.5 d
  const StrengthResult got = strength(input);
  ASSERT_TRUE(got.two_keys);
  const keyway::KeyLength& two = *got.two_keys;
  // Bearing for 40 N*m: 80000/(25*3*100) + 8 = 18.67, ordered 20 (l_c 12).
  EXPECT_NEAR(*two.bearing_length, 80000.0 / 7500 + 8, 1e-12);
  EXPECT_NEAR(*two.shear_length, 80000.0 / 12000 + 8, 1e-12);
  EXPECT_EQ(two.governing, Check::bearing);
  // The given length belongs to the single key. For two keys a length is ordered afresh, here 20
  // and not 40.
  EXPECT_EQ(two.order, LengthOrder::series);  // never the length given
  ASSERT_TRUE(two.length && two.at_length);
  EXPECT_EQ(*two.length, 20);
  EXPECT_NEAR(two.at_length->bearing_stress, 80000.0 / 900, 1e-12);  // on the key that takes 0.75
  // One such key carries 100*25*3*12/2 N*mm = 45 N*m, so the pair carries 67.5 N*m, above the 60
  // asked for.
  EXPECT_NEAR(two.at_length->torque_carried, 1.5 * 100 * 25 * 3 * 12 / 2 / 1000, 1e-12);

  StrengthInput too_long = metric_joint();  // one key beyond the longest
  // Bearing needs 8 + 800000/7500 = 114.7 mm against a longest key of 90.
  too_long.torque = 400;
  const StrengthResult beyond = strength(too_long);
  EXPECT_EQ(beyond.one_key.order, LengthOrder::beyond_longest);
  // No length to order means no stresses, yet the two keys are still worked out from the length
  // required.
  EXPECT_FALSE(beyond.one_key.at_length);
  ASSERT_TRUE(beyond.two_keys);
  EXPECT_TRUE(beyond.longer_than_limit);   // judged by the length required, 114.7
  EXPECT_EQ(beyond.two_keys->length, 80);  // needs 8 + 800000/(1.5*7500) = 79.1
}

TEST(key_strength, is_a_problem_for_an_input_that_makes_no_check) {
  struct Case {
    int line;
    // A plain function pointer is enough since the lambdas capture nothing. Each one spoils a
    // fresh metric joint, so the problem reported can only come from that change.
    void (*change)(StrengthInput&);
    const char* problem;
  };
  // Several rows sit right on a limit: t1 equal to the key height leaves no bearing height, and a
  // round-ended key as long as it is wide has nothing left to carry. NaN compares false with
  // everything, so a plain test for 0 or less would let it through. In the last two rows the
  // numbers are valid one by one, but 1e308*10 and a quotient near 1e600 are past the largest
  // double.
  const Case cases[] = {
      {__LINE__, [](StrengthInput& i) { i.d = 0; }, "the shaft diameter is not a length above 0"},
      {__LINE__, [](StrengthInput& i) { i.b = -8; }, "the key width is not a length above 0"},
      {__LINE__, [](StrengthInput& i) { i.h = kInfinity; },
       "the key height is not a length above 0"},
      {__LINE__, [](StrengthInput& i) { i.t1 = 7; },
       "the keyseat depth t1 is not between 0 and the key height"},
      {__LINE__, [](StrengthInput& i) { i.t1 = 0; },
       "the keyseat depth t1 is not between 0 and the key height"},
      {__LINE__, [](StrengthInput& i) { i.torque = 0; }, "the torque is not above 0"},
      {__LINE__, [](StrengthInput& i) { i.torque = std::nan(""); }, "the torque is not above 0"},
      {__LINE__, [](StrengthInput& i) { i.shock = 0.99; }, "the shock factor is below 1"},
      {__LINE__, [](StrengthInput& i) { i.allowed.shear.reset(), i.allowed.bearing.reset(); },
       "no allowed stress: give the shear, the bearing pressure or a yield strength"},
      {__LINE__, [](StrengthInput& i) { i.allowed.bearing = 0; },
       "an allowed stress is not above 0"},
      {__LINE__, [](StrengthInput& i) { i.longest = 10; },
       "the key size's range of lengths is no range"},
      {__LINE__, [](StrengthInput& i) { i.shortest = 0; },
       "the key size's range of lengths is no range"},
      {__LINE__, [](StrengthInput& i) { i.given_length = 8; },
       "a key with round ends carries only if it is longer than it is wide"},
      {__LINE__, [](StrengthInput& i) { i.given_length = -1; }, "the key length is not above 0"},
      {__LINE__, [](StrengthInput& i) { i.hub_length = 0; }, "the hub length is not above 0"},
      {__LINE__, [](StrengthInput& i) { i.torque = 1e308, i.shock = 10; },
       "the torque times the shock factor is too large"},
      {__LINE__, [](StrengthInput& i) { i.torque = 1e300, i.allowed.bearing = 1e-300; },
       "the key length needed is too large to work out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StrengthInput input = metric_joint();
    c.change(input);
    // Calls key_strength directly, as the strength helper would record the expected problem as a
    // failure.
    EXPECT_EQ(keyway::key_strength(input).problem, c.problem);
  }
  // The same t1 of 0 is refused above under DIN 6892 method C, where the bearing height depends on
  // it. Here that height is half the key's.
  StrengthInput us = metric_joint();  // the US method takes no t1
  us.method = BearingMethod::us;
  us.t1 = 0;
  EXPECT_EQ(keyway::key_strength(us).problem, "");
  StrengthInput inch = inch_joint();  // nor a range of lengths; square ends any length
  // Shorter than the key is wide, which is a problem for round ends only.
  inch.given_length = 0.1;
  EXPECT_EQ(keyway::key_strength(inch).problem, "");
}

TEST(key_strength, makes_only_the_checks_whose_stress_is_allowed) {
  StrengthInput shear_only = metric_joint();
  // An empty stress means that the check is left out, not that its allowed value is 0, which is a
  // problem of its own.
  shear_only.allowed.bearing.reset();
  const StrengthResult got = strength(shear_only);
  EXPECT_FALSE(got.one_key.bearing_length);
  EXPECT_EQ(got.one_key.governing, Check::shear);
  EXPECT_EQ(got.one_key.length_required, 18);
  ASSERT_TRUE(got.one_key.at_length);
  // Shear needs exactly 18 mm, a length of the series, so it is ordered as it stands. The 10 mm
  // that carry then take just the 60 N*m given.
  EXPECT_NEAR(got.one_key.at_length->torque_carried, 60.0 * 25 * 8 * 10 / 2 / 1000, 1e-12);
}

TEST(strength_options, name_the_methods_and_ends_and_their_defaults) {
  EXPECT_EQ(keyway::default_method(UnitSystem::inch), BearingMethod::us);
  EXPECT_EQ(keyway::default_method(UnitSystem::metric), BearingMethod::din6892c);
  EXPECT_EQ(keyway::default_ends(UnitSystem::inch), KeyEnds::square);
  EXPECT_EQ(keyway::default_ends(UnitSystem::metric), KeyEnds::round);
  EXPECT_EQ(keyway::method_named("us"), BearingMethod::us);
  EXPECT_EQ(keyway::method_named("din6892c"), BearingMethod::din6892c);
  EXPECT_EQ(keyway::ends_named("round"), KeyEnds::round);
  EXPECT_EQ(keyway::ends_named("square"), KeyEnds::square);
  // Option names match in full and in their exact case: a capital, a missing suffix and a trailing
  // space are each refused. Steel names, further down, do ignore case.
  for (const char* text : {"", "US", "din6892", "din6892c ", "c"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(keyway::method_named(text), std::nullopt);
  }
  for (const char* text : {"", "Round", "form A", "squared"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(keyway::ends_named(text), std::nullopt);
  }
  EXPECT_STREQ(keyway::check_name(Check::shear), "shear");
  EXPECT_STREQ(keyway::check_name(Check::bearing), "bearing");
}

TEST(allowed_stresses, takes_those_given_and_the_rest_from_the_yield_strength) {
  using keyway::StressRule;
  struct Case {
    int line;
    // Values as a user might give them, empty where not given. The stress rules record where each
    // allowed stress came from, which the report and the JSON members print.
    std::optional<double> shear, bearing, yield, factor;
    std::optional<double> want_shear, want_bearing;
    StressRule shear_rule, bearing_rule;
  };
  // From a yield strength, bearing is allowed yield/factor = 355/2 = 177.5 and shear half of that,
  // 88.75. A stress that is given wins over the derived one, and the yield strength then fills in
  // only the other. In the second row the absent bearing stress keeps the rule given, so the rule
  // must be read together with the value.
  const Case cases[] = {
      {__LINE__, 60, 100, {}, {}, 60, 100, StressRule::given, StressRule::given},
      {__LINE__, 60, {}, {}, {}, 60, {}, StressRule::given, StressRule::given},  // one check
      {__LINE__,
       {},
       {},
       355,
       2,
       88.75,
       177.5,
       StressRule::maximum_shear,
       StressRule::yield_over_factor},
      {__LINE__, 60, {}, 355, 2, 60, 177.5, StressRule::given, StressRule::yield_over_factor},
      {__LINE__, {}, 100, 355, 2, 88.75, 100, StressRule::maximum_shear, StressRule::given},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const keyway::AllowedStressesOrProblem got =
        keyway::allowed_stresses(c.shear, c.bearing, c.yield, c.factor);
    ASSERT_EQ(got.problem, "");
    EXPECT_EQ(got.allowed.shear, c.want_shear);
    EXPECT_EQ(got.allowed.bearing, c.want_bearing);
    EXPECT_EQ(got.allowed.shear_rule, c.shear_rule);
    EXPECT_EQ(got.allowed.bearing_rule, c.bearing_rule);
    // Yield and factor are passed through unchanged, since the report prints them beside the
    // stresses derived from them.
    EXPECT_EQ(got.allowed.yield, c.yield);
    EXPECT_EQ(got.allowed.factor, c.factor);
  }
}

TEST(allowed_stresses, is_a_problem_when_they_cannot_be_found) {
  struct Case {
    int line;
    std::optional<double> shear, bearing, yield, factor;
    const char* problem;
  };
  // Yield and factor are of use only together, so either one alone is a problem. Giving both
  // stresses and a yield strength is a problem too, so that a value the user typed is not dropped
  // in silence.
  const Case cases[] = {
      {__LINE__,
       {},
       {},
       {},
       {},
       "no allowed stress: give --shear, --bearing or --yield with --factor"},
      {__LINE__, {}, {}, 355, {}, "a yield strength needs a design factor (--factor)"},
      {__LINE__, 60, {}, {}, 2, "a design factor needs a yield strength (--yield or --steel)"},
      {__LINE__, 60, 100, 355, 2,
       "the yield strength goes unused: both allowed stresses are given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(keyway::allowed_stresses(c.shear, c.bearing, c.yield, c.factor).problem, c.problem);
  }
}

TEST(key_steels, give_the_least_yield_strength_for_the_keys_thickness) {
  struct Case {
    int line;
    const char* name;
    // In the unit of the row's system, millimetres or inches; the expected yield is likewise in
    // MPa or psi.
    double thickness;
    UnitSystem system;
    double want;
  };
  // Thicker steel has a lower yield strength, and the upper end of each band belongs to the band:
  // 16 mm still gives 340 and the next double 305. The factor 6894.757293168361 is one psi in
  // pascals. Inch thicknesses are placed in the metric bands after conversion, so 0.75 in is 19.05
  // mm and falls in the band up to 20.
  const Case cases[] = {
      {__LINE__, "c45+n", 7, UnitSystem::metric, 340},
      {__LINE__, "C45+N", 16, UnitSystem::metric, 340},  // up to and including 16
      {__LINE__, "c45+n", std::nextafter(16.0, kInfinity), UnitSystem::metric, 305},
      {__LINE__, "c45+n", 100, UnitSystem::metric, 305},
      {__LINE__, "c45+n", std::nextafter(100.0, kInfinity), UnitSystem::metric, 275},
      {__LINE__, "c45+n", 250, UnitSystem::metric, 275},
      {__LINE__, "c45+qt", 8, UnitSystem::metric, 490},
      {__LINE__, "c45+qt", 8.5, UnitSystem::metric, 430},
      {__LINE__, "c45+qt", 20, UnitSystem::metric, 430},
      {__LINE__, "c45+qt", std::nextafter(20.0, kInfinity), UnitSystem::metric, 370},
      {__LINE__, "c45+qt", 60, UnitSystem::metric, 370},
      {__LINE__, "c45+qt", 0.25, UnitSystem::inch, 490e6 / 6894.757293168361},  // 6.35 mm
      {__LINE__, "c45+qt", 0.75, UnitSystem::inch, 430e6 / 6894.757293168361},  // 19.05 mm
      {__LINE__, "c45+qt", 1, UnitSystem::inch, 370e6 / 6894.757293168361},     // 25.4 mm
      {__LINE__, "1018-hr", 0.25, UnitSystem::inch, 32000},
      {__LINE__, "1018-CD", 0.25, UnitSystem::inch, 54000},
      {__LINE__, "1035-cd", 2, UnitSystem::inch, 67000},
      {__LINE__, "1018-cd", 7, UnitSystem::metric, 54000 * 6894.757293168361 / 1e6},  // 372.3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const keyway::YieldOrProblem got = keyway::steel_yield(c.name, c.thickness, c.system);
    EXPECT_EQ(got.problem, "");
    // A relative tolerance of 1e-15 leaves room for little more than the last bits of the unit
    // conversion.
    EXPECT_NEAR(got.yield, c.want, c.want * 1e-15);
  }
  // Past the last band there is no value to fall back on, so the answer is a problem. The limit is
  // quoted in millimetres even when the thickness came in inches.
  EXPECT_EQ(keyway::steel_yield("c45+n", 251, UnitSystem::metric).problem,
            "steel 'c45+n' has no yield strength for keys over 250 mm thick");
  EXPECT_EQ(keyway::steel_yield("c45+qt", 2.5, UnitSystem::inch).problem,  // 63.5 mm
            "steel 'c45+qt' has no yield strength for keys over 60 mm thick");
  // The newline in the name appears escaped in the message, which keeps the message on one line.
  // The names known are listed for the user to choose from.
  EXPECT_EQ(keyway::steel_yield("1045\n", 7, UnitSystem::metric).problem,
            "steel '1045\\n' is not one keyway knows (c45+n, c45+qt, 1018-hr, 1018-cd, 1035-cd)");
  for (const char* name : {"c45", "c45+nx", "x45+n", "c45 +n"}) {  // near names are none
    SCOPED_TRACE(name);
    EXPECT_NE(keyway::steel_yield(name, 7, UnitSystem::metric).problem, "");
  }
  // Flattened to text so that the names, the descriptions and their order are compared at once. A
  // steel added to the table must be added here and to the message above.
  std::vector<std::string> names;
  for (const keyway::KeySteel& steel : keyway::key_steels()) {
    names.push_back(std::string(steel.name) + ": " + steel.description);
  }
  const std::vector<std::string> want = {
      "c45+n: C45 normalized (EN 10083-2)",       "c45+qt: C45 quenched and tempered (EN 10083-2)",
      "1018-hr: SAE 1018 hot rolled (SAE J1397)", "1018-cd: SAE 1018 cold drawn (SAE J1397)",
      "1035-cd: SAE 1035 cold drawn (SAE J1397)",
  };
  EXPECT_EQ(names, want);
}

TEST(din6885_lengths, are_the_series_and_hold_every_end_of_the_key_sizes_ranges) {
  const auto series = keyway::din6885_lengths();
  // As DIN 6885-1 prints them.
  const std::vector<int> printed = {6,   8,   10,  12,  14,  16,  18,  20,  22,  25,  28,  32,
                                    36,  40,  45,  50,  56,  63,  70,  80,  90,  100, 110, 125,
                                    140, 160, 180, 200, 220, 250, 280, 320, 360, 400};
  // Copied to a vector of the same type because the two containers need not have a common
  // comparison, and to get a readable difference on failure.
  EXPECT_EQ(std::vector<int>(series.begin(), series.end()), printed);
  // The ranges of lengths of DIN 6885-1's key sizes from 2 x 2 to 56 x 32.
  const int ends[] = {6,  20,  6,  36,  8,   45,  10,  56,  14,  70,  18,  90,  22,  110,
                      28, 140, 36, 160, 45,  180, 50,  200, 56,  220, 63,  250, 70,  280,
                      80, 320, 90, 360, 100, 400, 110, 400, 125, 400, 140, 400, 160, 400};
  // The numbers are pairs of shortest and longest. The shortest is itself ordered when the load
  // needs less, so an end outside the series would order a key that is not one of its lengths.
  for (const int end : ends) {
    SCOPED_TRACE(end);
    EXPECT_NE(std::find(series.begin(), series.end(), end), series.end());
  }
}

TEST(strength_report_lines, align_as_the_report_and_name_their_units) {
  // The whole report is compared, so the order of the lines, the column of the equals signs and
  // the absence of further lines are all held. This joint shows no yield, hub or warning lines
  // because it has none of them.
  const std::vector<std::string> metric =
      keyway::strength_report_lines(metric_joint(), strength(metric_joint()));
  const std::vector<std::string> want_metric = {
      "Torque (T)                 = 60.0 N*m",
      "Shock factor (K_A)         = 1",
      "Design torque (K_A*T)      = 60.0 N*m",
      "Allowed shear              = 60.0 MPa, given",
      "Allowed bearing pressure   = 100.0 MPa, given",
      "Bearing height (h_eff)     = 3.0 mm, h - t1 (DIN 6892 method C)",
      "Key ends                   = round (form A), l - b carries",
      "Length for shear           = 18.0 mm",
      "Length for bearing         = 24.0 mm",
      "Governing check            = bearing",
      "Key length required        = 24.0 mm",
      "Key length to order        = 25 mm",
      "Load-carrying length       = 17.0 mm",
      "Shear stress               = 35.3 MPa",
      "Bearing pressure           = 94.1 MPa",
      "Torque carried             = 63.8 N*m",
  };
  EXPECT_EQ(metric, want_metric);

  StrengthInput inch = inch_joint();
  // 60000/4 allows 15000 psi in bearing and 7500 in shear. Both checks then need 2000/1875 =
  // 1.0667 in, and on this tie bearing is named as the governing one.
  inch.allowed = keyway::allowed_stresses({}, {}, 60000, 4).allowed;
  // Shorter than the 1-1/8 in ordered, to bring out the hub line and its warning. Square ends
  // carry along the whole length, so no line for a load-carrying length appears.
  inch.hub_length = 1;
  const std::vector<std::string> want_inch = {
      "Torque (T)                 = 1000.0 lbf*in",
      "Shock factor (K_A)         = 1",
      "Design torque (K_A*T)      = 1000.0 lbf*in",
      "Yield strength (S_y)       = 60000 psi",
      "Design factor (N)          = 4",
      "Allowed shear              = 7500 psi, 0.5*S_y/N",
      "Allowed bearing pressure   = 15000 psi, S_y/N",
      "Bearing height (h_eff)     = 0.1250 in, H/2 (US method)",
      "Key ends                   = square (form B), l carries",
      "Hub length                 = 1.0000 in",
      "Length for shear           = 1.0667 in",
      "Length for bearing         = 1.0667 in",
      "Governing check            = bearing",
      "Key length required        = 1.0667 in",
      "Key length to order        = 1.1250 in (1-1/8)",
      "Shear stress               = 7111 psi",
      "Bearing pressure           = 14222 psi",
      "Torque carried             = 1054.7 lbf*in",
      "Warning: the key (1.1250 in) is longer than the hub.",
  };
  EXPECT_EQ(keyway::strength_report_lines(inch, strength(inch)), want_inch);
}

TEST(strength_report_lines, give_a_length_given_and_the_warnings_of_it) {
  StrengthInput input = metric_joint();
  // Too short for the 24 mm needed and still longer than the hub, so both warnings appear
  // together. With 12 mm carrying, the bearing pressure is 120000/(25*3*12) = 133.3 MPa, over the
  // 100 allowed.
  input.given_length = 20;
  input.hub_length = 18;
  const std::vector<std::string> got = keyway::strength_report_lines(input, strength(input));
  // Takes the lines from the length required to the end. The count must follow if a line is added
  // to or dropped from that part of the report.
  const std::vector<std::string> tail(got.end() - 8, got.end());
  const std::vector<std::string> want = {
      "Key length required        = 24.0 mm",
      "Key length given           = 20.0 mm",
      "Load-carrying length       = 12.0 mm",
      "Shear stress               = 50.0 MPa",
      "Bearing pressure           = 133.3 MPa",
      "Torque carried             = 45.0 N*m",
      "Warning: the key is shorter than the 24.0 mm it needs.",
      "Warning: the key (20.0 mm) is longer than the hub.",
  };
  EXPECT_EQ(tail, want);
  EXPECT_NE(std::find(got.begin(), got.end(), "Hub length                 = 18.0 mm"), got.end());
}

TEST(strength_report_lines, give_an_inch_length_to_order_as_a_fraction_in_lowest_terms) {
  struct Case {
    int line;
    double torque;  // lbf*in on the inch joint, bearing alone: needs torque / 937.5
    const char* want;
  };
  // The number of eighths is reduced before printing: 700/937.5 = 0.747 orders six eighths, shown
  // as 3/4, and a whole number is shown without a fraction. The last row has a whole part far
  // beyond a 32-bit integer. Its need is 1e17/937.5 = 106666666666666.67, and the order is about
  // one part in 1e9 under that, so the allowance for rounding grows with the length.
  const Case cases[] = {
      {__LINE__, 100, "0.1250 in (1/8)"},
      {__LINE__, 200, "0.2500 in (1/4)"},
      {__LINE__, 400, "0.5000 in (1/2)"},
      {__LINE__, 700, "0.7500 in (3/4)"},
      {__LINE__, 1875, "2.0000 in (2)"},
      {__LINE__, 1200, "1.3750 in (1-3/8)"},
      {__LINE__, 2000, "2.2500 in (2-1/4)"},
      {__LINE__, 1e17, "106666666560000.1250 in (106666666560000-1/8)"},  // far past any shaft
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StrengthInput input = inch_joint();
    // Removing shear also tests that its lines vanish, which the inner loop below checks on each
    // report.
    input.allowed.shear.reset();
    input.torque = c.torque;
    const std::vector<std::string> lines = keyway::strength_report_lines(input, strength(input));
    const std::string want = std::string("Key length to order        = ") + c.want;
    EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    for (const std::string& line : lines) {  // no check of shear is made
      EXPECT_FALSE(line.starts_with("Allowed shear") || line.starts_with("Length for shear"))
          << line;
    }
  }
}

TEST(strength_report_lines, say_a_metric_key_is_ordered_at_its_shortest) {
  StrengthInput input = metric_joint();
  input.torque = 36;  // needs 17.6 mm
  const std::vector<std::string> lines = keyway::strength_report_lines(input, strength(input));
  // The ending tells the reader that the length was raised to the shortest made and not rounded up
  // to a step; an exact need of 18 mm is a step of the series.
  const std::string want = "Key length to order        = 18 mm, the shortest of this key";
  EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end());
}

TEST(strength_report_lines, leave_out_the_bearing_check_when_it_is_not_made) {
  StrengthInput input = metric_joint();
  // The bearing lines must be absent altogether, not printed with an empty value, and shear then
  // governs by itself.
  input.allowed.bearing.reset();
  const std::vector<std::string> lines = keyway::strength_report_lines(input, strength(input));
  for (const std::string& line : lines) {
    EXPECT_FALSE(line.starts_with("Allowed bearing") || line.starts_with("Length for bearing"))
        << line;
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Governing check            = shear"),
            lines.end());
}

TEST(strength_report_lines, give_the_warnings_and_two_keys) {
  StrengthInput input = metric_joint();
  input.torque = 400;  // one key beyond the longest
  const std::vector<std::string> got = keyway::strength_report_lines(input, strength(input));
  // Covers the end of the report from the length required on. With no length to order, the single
  // key has no lines for stresses or torque carried between its order and the warnings.
  const std::vector<std::string> tail(got.end() - 15, got.end());
  // Two keys are sized for 400/1.5 = 266.7 N*m: shear needs 8 + 533333/12000 = 52.4 mm and bearing
  // 8 + 533333/7500 = 79.1, ordered 80. The 72 mm that carry give 533333/(25*3*72) = 98.8 MPa, and
  // the pair carries 1.5*270 = 405 N*m.
  const std::vector<std::string> want = {
      "Key length required        = 114.7 mm",
      "Key length to order        = none: over the longest of this key, 90 mm",
      "Warning: the load-carrying length is over 1.3 x d (32.5 mm): the load does not spread "
      "along it.",
      "Warning: the key is longer than 1.5 x d (37.5 mm): the load does not spread along it.",
      "Warning: no key of this size is long enough.",
      "Use two keys at 180 degrees, each carrying 0.75 of its half, or a larger shaft:",
      "Two keys, shear length     = 52.4 mm",
      "Two keys, bearing length   = 79.1 mm",
      "Two keys, governing check  = bearing",
      "Two keys, length required  = 79.1 mm",
      "Two keys, length to order  = 80 mm",
      "Two keys, carrying length  = 72.0 mm",
      "Two keys, shear stress     = 37.0 MPa",
      "Two keys, bearing pressure = 98.8 MPa",
      "Two keys, torque carried   = 405.0 N*m",
  };
  EXPECT_EQ(tail, want);
}

TEST(strength_json_members, carry_every_input_and_result) {
  // Returns the members without the braces round them, for a caller to set in an object of its
  // own. The full text is compared, which fixes the order of the members and how numbers are
  // written: whole values without a decimal point, others with enough digits to read back the same
  // double.
  const std::string got = keyway::strength_json_members(metric_joint(), strength(metric_joint()));
  EXPECT_EQ(got,
            "\"torque\": 60, \"shock\": 1, \"design_torque\": 60, \"torque_unit\": \"N*m\", "
            "\"stress_unit\": \"MPa\", \"method\": \"din6892c\", \"ends\": \"round\", "
            "\"h_eff\": 3, \"shear_allowed\": 60, \"bearing_allowed\": 100, "
            "\"shear_rule\": \"given\", \"bearing_rule\": \"given\", \"yield\": null, "
            "\"factor\": null, \"length_range\": [18, 90], \"length_given\": null, "
            "\"hub_length\": null, \"length_required_shear\": 18, \"length_required_bearing\": 24, "
            "\"governing\": \"bearing\", \"length_required\": 24, \"length_order\": \"series\", "
            "\"length\": 25, \"carrying_length\": 17, \"shear_stress\": 35.294117647058826, "
            "\"bearing_stress\": 94.11764705882354, \"torque_carried\": 63.75, "
            "\"warnings\": [], \"two_keys\": null");

  StrengthInput input = inch_joint();
  input.allowed.shear.reset();
  // Needs 10000/937.5 = 10.67 in, ordered 10.75, on a shaft of 1 in.
  input.torque = 10000;  // beyond 1.3 d and 1.5 d
  const std::string inch = keyway::strength_json_members(input, strength(input));
  // Only the members that differ from the metric case are looked for. A check not made keeps its
  // members with the value null, inside two_keys as well, and the warnings are short fixed names
  // and not the sentences of the report.
  for (const char* member :
       {"\"stress_unit\": \"psi\"", "\"shear_allowed\": null", "\"shear_rule\": null",
        "\"length_required_shear\": null", "\"length_order\": \"eighths\"", "\"length\": 10.75",
        "\"warnings\": [\"carrying_length_over_1.3d\", \"length_over_1.5d\"]",
        "\"two_keys\": {\"length_required_shear\": null"}) {
    SCOPED_TRACE(member);
    EXPECT_NE(inch.find(member), std::string::npos) << inch;
  }
  // The range is left out altogether for an inch key, unlike the members that stay and are null.
  EXPECT_EQ(inch.find("length_range"), std::string::npos);  // metric only
}

}  // namespace
