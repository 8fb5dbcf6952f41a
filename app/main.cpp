// SPDX-License-Identifier: MIT
// keyway: shows the recommended key sizes by shaft diameter, asks for the
// shaft diameter, the key width and the key height, and reports how deep the
// keyseat in the shaft and the keyway in the hub are to be cut. Lengths are
// in inches. It reads nothing but the three answers and always exits 0.
#include <cmath>
#include <csignal>
#include <cstdio>

#include <console/console.h>
#include <valueio/valueio.h>

#include "geometry.h"
#include "report.h"

namespace {

using valueio::Real;

// Shaft diameter range, then recommended key size range, in inches.
constexpr const char* kKeySizes[] = {
    "0.3125-0.4375    0.0625-0.1250", "0.4375-0.5000    0.0625-0.1562",
    "0.5000-0.8750    0.0938-0.3125", "0.8750-1.1250    0.1250-0.4375",
    "1.1250-1.1500    0.1562-0.5000", "1.5000-2.0000    0.1875-0.5000",
};

// Yellow text on green over the whole screen, cursor top left. Everything the
// run writes afterwards takes these colours.
void setup_screen() {
  console::select_text_mode();
  console::set_background(2);
  console::set_text_colour(14);
  console::clear_screen();
}

// The line that a square root of a negative number writes on standard error,
// ending in a carriage return and a line feed. A Windows text stream makes the
// pair of a line feed by itself.
#ifdef _WIN32
constexpr const char* kDomainMessage = "sqrt: DOMAIN error\n";
#else
constexpr const char* kDomainMessage = "sqrt: DOMAIN error\r\n";
#endif

// The root of a negative number is 0, with the domain message; the run goes
// on.
Real checked_sqrt(Real x) {
  if (x < 0) {
    std::fputs(kDomainMessage, stderr);
    return 0;
  }
  return std::sqrt(x);
}

}  // namespace

int main() {
#ifdef SIGPIPE
  // When the reader of standard output has gone (keyway | head -3), writes
  // fail and are ignored like any other failed write, instead of ending the
  // run by a signal.
  std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
  // The same for writes beyond the file size limit (ulimit -f).
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  setup_screen();
  console::write_line("KEYWAY CALCULATIONS\n");
  console::write_line("Shaft Diameter   Recommended Key Size\n");
  for (const char* row : kKeySizes) console::write_line(row);
  console::write_formatted("\n");

  Real D;
  Real K;
  Real H;
  valueio::vin("Shaft diameter", &D, "lf", 1.0, "in");
  valueio::vin("Key width", &K, "lf", 0.25, "in");
  valueio::vin("Key height", &H, "lf", 0.3, "in");
  const keyway::KeyDepths depths = keyway::key_depths(D, K, H, checked_sqrt);

  console::write_formatted("\n");
  keyway::write_report({D, K, H}, depths);
  // The terminal's own colours for whatever comes after the run; the screen
  // stays as the run left it.
  console::reset_attributes();
  return 0;
}
