// SPDX-License-Identifier: MIT
// keyway: shows the recommended key sizes by shaft diameter, asks for the
// shaft diameter, the key width and the key height, and reports how deep the
// keyseat in the shaft and the keyway in the hub are to be cut. Lengths are
// in inches, or in millimetres with --metric alone. Without arguments it
// reads nothing but the three answers and always exits 0; with them, it
// prints help, its version, the report of the lengths given or the chart of
// standard keys, or exits 2 with one line on what is wrong, or 1 when its
// output could not be written whole.
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <console/console.h>
#include <console/signal_guard.h>
#include <console/whole_write.h>
#include <valueio/valueio.h>

#include "command_line.h"
#include "geometry.h"
#include "joint.h"
#include "metric_keys.h"
#include "report.h"
#include "script.h"
#include "standard_report.h"
#include "text_format.h"

namespace {

using valueio::Real;

// Shaft diameter range, then recommended key size range, in inches: the
// screen's table, the calculator's fixed text, printed as stored and never
// computed, its 1.1250-1.1500 row included. It is not app/standard_keys.cpp's
// table: that one is the standard's, by sixteenths of an inch, and it drives
// the command line (the standard key for D, --chart); this one only has to
// be the text the interactive calculator has always shown.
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

// The interactive run: the screen, the table, the three prompts and the
// report. The terminal gets its own colours back at the end, or when a
// signal ends the run first, for whatever comes after the run; the screen
// stays as the run left it.
void run_calculator() {
  const console::SignalGuard guard;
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
  console::write_formatted("%s", keyway::report_text({D, K, H}, depths).c_str());
  console::reset_attributes();
}

// The metric keys for the screen, two rows of the table a line: shafts over
// and up to, in mm, then the key b x h.
void write_metric_key_sizes() {
  const std::span<const keyway::MetricKeyRow> rows = keyway::metric_key_rows();
  const std::size_t half = (rows.size() + 1) / 2;
  for (std::size_t i = 0; i < half; ++i) {
    std::string line;
    for (const std::size_t at : {i, i + half}) {
      if (at >= rows.size()) break;
      const keyway::MetricKeyRow& row = rows[at];
      std::string shafts;
      keyway::append_formatted(shafts, "%d-%d", row.over, row.to);
      std::string key;
      keyway::append_formatted(key, "%d x %d", row.b, row.h);
      keyway::append_formatted(line, at == i ? "%-17s%-23s" : "%-17s%s", shafts.c_str(),
                               key.c_str());
    }
    console::write_line(line.c_str());
  }
}

// The interactive run in millimetres: the metric table, the three prompts
// with the standard key of the diameter answered as the defaults, and the
// report of the DIN 6885-1 joint. A key that is not one of the table's gets
// its sizes and a line that says so; the run ends as the inch run does.
void run_metric_calculator() {
  const console::SignalGuard guard;
  setup_screen();
  console::write_line("KEYWAY CALCULATIONS\n");
  console::write_line("Shaft Diameter   Key Size (DIN 6885-1, mm)\n");
  write_metric_key_sizes();
  console::write_formatted("\n");

  const std::span<const keyway::MetricKeyRow> rows = keyway::metric_key_rows();
  Real D;
  Real K;
  Real H;
  valueio::vin("Shaft diameter", &D, "lf", 25.0, "mm");
  // A shaft beyond the table's ends takes the key of its nearest row.
  const keyway::MetricKeyRow* standard = keyway::metric_key_row(D);
  if (standard == nullptr) standard = D > rows.back().to ? &rows.back() : &rows.front();
  valueio::vin("Key width", &K, "lf", static_cast<Real>(standard->b), "mm");
  const keyway::MetricKeyRow* of_width = keyway::metric_key_of_width(K);
  valueio::vin("Key height", &H, "lf",
               static_cast<Real>((of_width != nullptr ? of_width : standard)->h), "mm");

  console::write_formatted("\n");
  keyway::StandardJoint joint;
  joint.standard = keyway::Standard::din;
  joint.joint = {D, K, H};
  joint.fit = keyway::Fit::normal;
  joint.metric_key = keyway::metric_key_of(K, H);
  if (joint.metric_key != nullptr) {
    const keyway::KeyDepths depths = keyway::key_depths(D, K, H, checked_sqrt);
    console::write_formatted("%s", keyway::standard_report_text(joint, depths).c_str());
  } else {
    std::string text;
    keyway::append_formatted(text, "Shaft diameter (d)         = %.3f mm\n", D);
    keyway::append_formatted(text, "Key width (b)              = %.3f mm\n", K);
    keyway::append_formatted(text, "Key height (h)             = %.3f mm\n", H);
    text += "\nNo DIN 6885-1 key is this wide and high: its depths are the table's.\n";
    console::write_formatted("%s", text.c_str());
  }
  console::reset_attributes();
}

// The exit status of a script mode whose text could not be written whole.
constexpr int kWriteErrorStatus = 1;

// A script mode's texts, each written whole. For another program reading
// them, a text cut short is a failure of the run, never success: one line
// on standard error tells why, and the exit status is 1. What standard
// error cannot take is lost; the status still tells.
int write_script_output(const keyway::ScriptOutput& output) {
  constexpr int kStandardOutput = 1;
  constexpr int kStandardError = 2;
  const int failed = console::write_whole(kStandardOutput, output.out);
  console::write_whole(kStandardError, output.err);
  if (failed == 0) return output.status;
  const std::string line = std::string("keyway: write error: ") + std::strerror(failed) + "\n";
  console::write_whole(kStandardError, line);
  return kWriteErrorStatus;
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef SIGPIPE
  // When the reader of standard output has gone (keyway | head -3), writes
  // fail and are ignored like any other failed write, instead of ending the
  // run by a signal.
  // NOLINTNEXTLINE(cert-err33-c): fails only for a signal that does not exist
  std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
  // The same for writes beyond the file size limit (ulimit -f).
  // NOLINTNEXTLINE(cert-err33-c): fails only for a signal that does not exist
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  const keyway::CommandLine command = keyway::read_command_line(argc, argv);
  if (command.action == keyway::Action::calculator) {
    if (command.metric) {
      run_metric_calculator();
    } else {
      run_calculator();
    }
    return 0;
  }
  return write_script_output(keyway::run_script(command, checked_sqrt));
}
