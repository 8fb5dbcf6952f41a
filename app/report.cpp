// SPDX-License-Identifier: MIT
// The report's lines as the calculator writes them.
#include "report.h"

#include <console/console.h>

namespace keyway {

void write_report(const Joint& joint, const KeyDepths& depths) {
  console::write_formatted("Shaft diameter (D)         = %.4lf in\n", joint.D);
  console::write_formatted("Key width (K)              = %.4lf in\n", joint.K);
  console::write_formatted("Key height (H)             = %.4lf in\n", joint.H);
  console::write_formatted("Keyseat depth (M)          = %.4lf in\n", depths.M);
  console::write_formatted("Keyway depth (N)           = %.4lf in\n", depths.N);
  console::write_formatted("Depth of cut in shaft (Q)  = %.4lf in\n", depths.Q);
  console::write_formatted("Depth of cut in hub (R)    = %.4lf in\n", depths.R);
  console::write_formatted("\n");
  console::write_line(
      "Keyseat depth measured bottom of keyseat to opposite side of shaft on "
      "cl.");
  console::write_line(
      "Keyway depth measured top of hub keyway to opposide side of hole on "
      "cl.");
}

}  // namespace keyway
