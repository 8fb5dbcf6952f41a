// SPDX-License-Identifier: MIT
// The report of one joint: the seven lines and the two notes that the
// calculator prints.
#ifndef KEYWAY_APP_REPORT_H
#define KEYWAY_APP_REPORT_H

#include "geometry.h"

namespace keyway {

// Writes D, K, H, M, N, Q and R a line each, with four decimals and " in",
// an empty line and the two notes on how M and N are measured, through the
// console's output.
//   "Keyseat depth (M)          = 0.8341 in" for the defaults' M.
void write_report(const Joint& joint, const KeyDepths& depths);

}  // namespace keyway

#endif  // KEYWAY_APP_REPORT_H
