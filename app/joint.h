// SPDX-License-Identifier: MIT
// The joint of a report for scripts: D, K and H read from the command line's
// lengths, the standard key for D standing in for a key left out, and the
// checks that make a length with no sense for a joint an error, not a
// default.
#ifndef KEYWAY_APP_JOINT_H
#define KEYWAY_APP_JOINT_H

#include <string>
#include <vector>

#include "geometry.h"
#include "standard_keys.h"

namespace keyway {

struct JointOrProblem {
  Joint joint{};
  std::string problem;  // empty when joint holds the lengths
};

// lengths holds D, or D and K, or D, K and H, each read whole as an answer
// is read ("1.25", "1-1/4", "5/16", "1,000", "12.5 E-3"). With D alone, K
// and H are the width and the height of the standard key of that shape for
// D; with D and K, H is K. A problem names the length and why it makes no
// joint: not a number, too large, not positive, K wider than D, or no
// standard key for D.
//   joint_from({"1-1/4"}, KeyShape::square) gives D 1.25, K and H 0.25.
JointOrProblem joint_from(const std::vector<const char*>& lengths, KeyShape shape);

}  // namespace keyway

#endif  // KEYWAY_APP_JOINT_H
