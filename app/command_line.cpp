// SPDX-License-Identifier: MIT
// Reading keyway's command line with getopt_long, which takes the options in
// any order among the lengths ("keyway 1.25 --json"), abbreviated as long as
// they stay unambiguous ("--rect"), and "--" before lengths that would read
// as options.
#include "command_line.h"

#include <cstring>

#include <getopt.h>

#include "quoted_argument.h"

namespace keyway {
namespace {

// getopt_long's codes of the options without a short form, beyond every
// character.
enum : int {
  kJson = 256, kChart, kRectangular, kMetric, kTaper, kFit,
  kTorque, kPower, kSpeed, kShock, kShear, kBearing, kYield, kSteel, kFactor, kMethod, kEnds,
  kLength, kHub,
};

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"json", no_argument, nullptr, kJson},
    {"chart", no_argument, nullptr, kChart},
    {"rectangular", no_argument, nullptr, kRectangular},
    {"metric", no_argument, nullptr, kMetric},
    {"taper", no_argument, nullptr, kTaper},
    {"fit", required_argument, nullptr, kFit},
    {"torque", required_argument, nullptr, kTorque},
    {"power", required_argument, nullptr, kPower},
    {"speed", required_argument, nullptr, kSpeed},
    {"shock", required_argument, nullptr, kShock},
    {"shear", required_argument, nullptr, kShear},
    {"bearing", required_argument, nullptr, kBearing},
    {"yield", required_argument, nullptr, kYield},
    {"steel", required_argument, nullptr, kSteel},
    {"factor", required_argument, nullptr, kFactor},
    {"method", required_argument, nullptr, kMethod},
    {"ends", required_argument, nullptr, kEnds},
    {"length", required_argument, nullptr, kLength},
    {"hub", required_argument, nullptr, kHub},
    {nullptr, 0, nullptr, 0},
};

// The long name of the option with getopt_long's code, or nullptr.
const char* long_name(int code) {
  for (const option& o : kOptions) {
    if (o.name != nullptr && o.val == code) return o.name;
  }
  return nullptr;
}

// What getopt_long's '?' stands for. It leaves in optopt the code of an
// option given a value it does not take, the character of an unknown short
// option, or 0 for an unknown long option, which is then the argument before
// optind.
std::string unknown_option(const char* const argv[]) {
  if (optopt == kFit) return "option '--fit' needs a fit: class1, class2, tight, normal or sliding";
  if (optopt >= kTorque) return "option '--" + std::string(long_name(optopt)) + "' needs a value";
  if (const char* name = long_name(optopt)) {
    return "option '--" + std::string(name) + "' takes no value";
  }
  if (optopt == 0) {
    const char* given = argv[optind - 1];
    const std::string_view option_name(given, std::strcspn(given, "="));
    return "unknown option " + quoted_argument(option_name);
  }
  const char option[] = {'-', static_cast<char>(optopt)};
  std::string problem = "unknown option " + quoted_argument(std::string_view(option, 2));
  // "keyway -1" or "keyway 2 -0.5": a negative length, read as options.
  if ((optopt >= '0' && optopt <= '9') || optopt == '.') problem += " (lengths are positive)";
  return problem;
}

// Where the value of a strength option goes.
const char** load_option(LoadOptions& load, int code) {
  switch (code) {
    case kTorque: return &load.torque;
    case kPower: return &load.power;
    case kSpeed: return &load.speed;
    case kShock: return &load.shock;
    case kShear: return &load.shear;
    case kBearing: return &load.bearing;
    case kYield: return &load.yield;
    case kSteel: return &load.steel;
    case kFactor: return &load.factor;
    case kMethod: return &load.method;
    case kEnds: return &load.ends;
    case kLength: return &load.length;
    case kHub: return &load.hub;
    default: return nullptr;
  }
}

// The problem with the lengths and options read, for what they ask; empty
// when there is none.
std::string problem_of(const CommandLine& command, bool chart) {
  const std::size_t count = command.lengths.size();
  if (command.metric && command.shape == KeyShape::rectangular) {
    return "--rectangular is for inch keys: the metric standard has one key a shaft";
  }
  if (command.fit && command.kind == KeyKind::taper && *command.fit == Fit::class1) {
    return "a taper key is fitted to class2 only";
  }
  if (command.load.any() && !command.load.load()) {
    return "the key's strength needs a load: --torque, or --power and --speed";
  }
  if (chart) {
    if (count != 0) return "--chart takes no lengths";
    if (command.load.any()) return "--chart takes no load: give D and --torque";
    if (command.fit && is_metric(*command.fit) != command.metric) {
      return other_standards_fit(*command.fit, command.metric);
    }
    return "";
  }
  if (count > 3) return "too many lengths: at most D, K and H";
  if (count == 0) {
    const char* needs = command.json                              ? "--json"
                        : command.shape == KeyShape::rectangular  ? "--rectangular"
                        : command.kind == KeyKind::taper          ? "--taper"
                        : command.fit                             ? "--fit"
                                                                  : nullptr;
    if (needs != nullptr) return std::string(needs) + " needs a shaft diameter, or --chart";
    if (command.load.any()) return "the key's strength needs a shaft diameter";
  }
  if (count > 1 && command.shape == KeyShape::rectangular) {
    return "--rectangular takes the key from the standard: give D alone";
  }
  return "";
}

}  // namespace

CommandLine read_command_line(int argc, char* argv[]) {
  CommandLine command;
  bool help = false;
  bool version = false;
  bool chart = false;
  opterr = 0;  // its messages are not ours: one line, naming --help
  optind = 0;  // a fresh scan, however often the command line is read
  int code;
  while ((code = getopt_long(argc, argv, "hV", kOptions, nullptr)) != -1) {
    switch (code) {
      case 'h': help = true; break;
      case 'V': version = true; break;
      case kJson: command.json = true; break;
      case kChart: chart = true; break;
      case kRectangular: command.shape = KeyShape::rectangular; break;
      case kMetric: command.metric = true; break;
      case kTaper: command.kind = KeyKind::taper; break;
      case kFit:
        command.fit = fit_named(optarg);
        if (!command.fit) {
          command.action = Action::usage_error;
          command.problem = "unknown fit " + quoted_argument(optarg) +
                            " (class1, class2, tight, normal or sliding)";
          return command;
        }
        break;
      default:
        if (const char** value = load_option(command.load, code)) {
          *value = optarg;
          break;
        }
        command.action = Action::usage_error;
        command.problem = unknown_option(argv);
        return command;
    }
  }
  command.lengths.assign(argv + optind, argv + argc);
  if (help) {
    command.action = Action::help;
  } else if (version) {
    command.action = Action::version;
  } else if (std::string problem = problem_of(command, chart); !problem.empty()) {
    command.action = Action::usage_error;
    command.problem = std::move(problem);
  } else if (chart) {
    command.action = Action::chart;
  } else if (!command.lengths.empty()) {
    command.action = Action::report;
  }
  return command;
}

bool LoadOptions::any() const {
  for (const char* option : {torque, power, speed, shock, shear, bearing, yield, steel, factor,
                             method, ends, length, hub}) {
    if (option != nullptr) return true;
  }
  return false;
}

std::string_view help_text() {
  return "Usage: keyway [OPTION]... [D [K [H]]]\n"
         "Work out how deep to cut the keyseat in a shaft and the keyway in its hub.\n"
         "\n"
         "With no argument, keyway shows a table of key sizes and asks on the screen\n"
         "for the shaft diameter, the key width and the key height (in mm with\n"
         "--metric alone). Given lengths, it prints the report alone, with the\n"
         "limits of the standard the joint is cut to:\n"
         "  D  shaft diameter\n"
         "  K  key width; left out with H, that of the standard key for D\n"
         "  H  key height; left out, the same as K (or the metric key's)\n"
         "Lengths are in inches, 1.25, 1-1/4, 5/16, 1,000 or 12.5 E-3, or carry\n"
         "their unit: 1-1/4in, 25mm, \"25 mm\". A diameter in mm takes the metric\n"
         "standard (DIN 6885-1); the other lengths are converted, 25.4 mm to the inch.\n"
         "\n"
         "      --metric       the metric standard, DIN 6885-1, with lengths in mm\n"
         "      --taper        a taper key (ANSI: T at the large end; DIN 6886's t2)\n"
         "      --fit=FIT      the width fit: class1 (the inch default) or class2;\n"
         "                     tight, normal (the metric default) or sliding\n"
         "      --json         print the report, or the chart, as JSON\n"
         "      --chart        print the standard key and its depths for every shaft\n"
         "                     from 3/8 in to 6-1/2 in, in steps of 1/16 in, or with\n"
         "                     --metric every row of the metric table\n"
         "      --rectangular  take the standard inch key's rectangular form, not\n"
         "                     the square one\n"
         "\n"
         "How long the key must be, after the report (each value with its unit):\n"
         "      --torque=T     the torque: 250Nm, 2200lbf*in, 180lbf*ft\n"
         "      --power=P --speed=N  or the power at a speed: 5.5kW, 7.5hp; 1450rpm\n"
         "      --shock=K_A    the shock factor the torque is multiplied by (1)\n"
         "      --shear=S      the allowed shear stress: 60MPa, 9ksi\n"
         "      --bearing=S    the allowed bearing pressure: 100MPa, 15000psi\n"
         "      --yield=S --factor=N  or the yield strength and a design factor\n"
         "      --steel=NAME   the yield strength of c45+n, c45+qt, 1018-hr, 1018-cd\n"
         "                     or 1035-cd, with --factor\n"
         "      --method=M     the bearing height: us (H/2, the inch default) or\n"
         "                     din6892c (h - t1, the metric default)\n"
         "      --ends=E       round (l - b carries, the metric default) or square\n"
         "      --length=L     check a key of this length instead of finding one\n"
         "      --hub=L        the hub's length, which the key must fit in\n"
         "\n"
         "  -h, --help         print this help and exit\n"
         "  -V, --version      print the version and exit\n"
         "\n"
         "Exit status: 0 on success (an interactive run always gives 0), 1 when the\n"
         "output could not be written whole, 2 for an unknown option, a bad length\n"
         "or lengths that make no joint.\n"
         "NO_COLOR set to any text keeps the terminal's own colours; with TERM=dumb\n"
         "keyway sends the terminal no control sequence.\n";
}

std::string version_text() {
  return "keyway " KEYWAY_VERSION "\n"
         "Copyright (c) 2026 The keyway authors; MIT licence, without warranty.\n";
}

std::string usage_error_line(std::string_view problem) {
  std::string line = "keyway: ";
  line += problem;
  line += "; try 'keyway --help'\n";
  return line;
}

}  // namespace keyway
