// SPDX-License-Identifier: MIT
// What one call of ndp, vpr or vin costs, on everyday and arbitrary values,
// next to the calls it is measured against: one std::to_chars shortest call,
// one snprintf "%.17g", one printf "%.17g" with its fflush, {fmt}'s "{}"
// (the shortest text, never grouped) and "{:L}" (the shortest text grouped
// with commas), a hand-written prompt (its text written and flushed once, one
// fgets, one strtod), and the printf/strtod model of the same rules. The run
// ends with the ratios that matter, each taken within this one run.
//
// Standard output goes to /dev/null for the whole run, so that vpr, vin and
// printf write and flush as they do to any file; the reports go to standard
// error (and, with --benchmark_out=FILE, to a file). Standard input is a
// file of answers, one per value, read again from its start when used up.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <locale>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <valueio/typed.h>
#include <valueio/valueio.h>

#include "printf_model.h"
#include "real_text.h"
#include "value_sets.h"
#include "value_text.h"

namespace {

constexpr std::size_t kSetSize = 4096;
constexpr std::uint64_t kSeed = 20240501;

struct Sets {
  std::vector<double> typical = value_sets::typical(kSetSize, kSeed);
  std::vector<double> arbitrary = value_sets::arbitrary(kSetSize, kSeed);
  std::vector<float> typical32 = value_sets::nearest_floats(typical);
  std::vector<float> arbitrary32 = value_sets::nearest_floats(arbitrary);
  std::vector<std::int16_t> integers16;
  std::vector<std::int32_t> integers32 = value_sets::integers(kSetSize, kSeed);
  Sets() {
    for (const std::int32_t v : integers32) integers16.push_back(static_cast<std::int16_t>(v));
  }
};

const Sets& sets() {
  static const Sets s;
  return s;
}

// The kind of letters that name one, as cf classifies them.
valueio::detail::Kind kind_of(const char* letters) {
  return *valueio::detail::kind_of_code(valueio::cf(letters));
}

// Runs call on the values in turn, one value per iteration.
template <class T, class Call>
void over(benchmark::State& state, const std::vector<T>& values, Call call) {
  std::size_t i = 0;
  for (auto _ : state) {
    call(values[i]);
    if (++i == values.size()) i = 0;
  }
}

template <class T, class Call>
void add(const std::string& name, const std::vector<T>& values, Call call) {
  benchmark::RegisterBenchmark(name.c_str(), [&values, call](benchmark::State& state) {
    over(state, values, call);
  });
}

// Commas between the thousands and a decimal point, as valueio groups: the
// locale that {fmt}'s "{:L}" is given.
struct CommaThousands : std::numpunct<char> {
  char do_decimal_point() const override { return '.'; }
  char do_thousands_sep() const override { return ','; }
  std::string do_grouping() const override { return "\3"; }
};

const std::locale& comma_thousands() {
  static const std::locale locale(std::locale::classic(), new CommaThousands);
  return locale;
}

template <class T>
void add_real_set(const std::string& set, const std::vector<T>& values) {
  add("to_chars shortest/" + set, values, [](T v) {
    char text[64];
    benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, v).ptr);
    benchmark::ClobberMemory();
  });
  add("snprintf %.17g/" + set, values, [](T v) {
    char text[64];
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.17g", static_cast<double>(v)));
    benchmark::ClobberMemory();
  });
  add("printf %.17g + fflush/" + set, values, [](T v) {
    std::printf("%.17g", static_cast<double>(v));
    std::fflush(stdout);
  });
  // The shortest text of a value of any finite magnitude, and its grouped
  // form, fit in 64 characters.
  add("fmt {}/" + set, values, [](T v) {
    char text[64];
    benchmark::DoNotOptimize(fmt::format_to(text, "{}", v));
    benchmark::ClobberMemory();
  });
  add("fmt {:L}/" + set, values, [](T v) {
    char text[64];
    benchmark::DoNotOptimize(fmt::format_to(text, comma_thousands(), "{:L}", v));
    benchmark::ClobberMemory();
  });
  // The text of the value as vpr writes it for its kind's bare letters
  // ("lf" or "f"), into a buffer: the library's to_text.
  add("to_text/" + set, values, [](T v) {
    char text[valueio::detail::kNumberTextCapacity];
    benchmark::DoNotOptimize(valueio::to_text(text, text + sizeof text, v).ptr);
    benchmark::ClobberMemory();
  });

  const bool is_float = sizeof(T) == sizeof(float);
  const std::vector<const char*> letters =
      is_float ? std::vector<const char*>{"f"} : std::vector<const char*>{"lf", "le", "lg"};
  for (const char* l : letters) {
    const std::string tag = std::string(l) + "/" + set;
    add("model ndp/" + tag, values, [l](T v) {
      benchmark::DoNotOptimize(model::ndp(&v, l));
    });
    add("model vpr text/" + tag, values, [l](T v) {
      benchmark::DoNotOptimize(model::value_text(&v, l));
    });
    add("ndp/" + tag, values, [l](T v) { benchmark::DoNotOptimize(valueio::ndp(&v, l)); });
    add("vpr text/" + tag, values, [l](T v) {
      benchmark::DoNotOptimize(valueio::detail::value_text(kind_of(l), &v, l));
    });
    add("vpr/" + tag, values, [l](T v) { valueio::vpr("", &v, l); });
  }
}

template <class T>
void add_integer_set(const char* letters, const std::string& set, const std::vector<T>& values) {
  const std::string tag = std::string(letters) + "/" + set;
  add("printf %d + fflush/" + set, values, [](T v) {
    std::printf("%d", static_cast<int>(v));
    std::fflush(stdout);
  });
  add("vpr text/" + tag, values, [letters](T v) {
    benchmark::DoNotOptimize(valueio::detail::value_text(kind_of(letters), &v, letters));
  });
  add("vpr/" + tag, values, [letters](T v) { valueio::vpr("", &v, letters); });
}

// A file of answers on standard input: the shortest text of each value,
// one per line. False when it cannot be made.
bool answers_on_stdin(const std::vector<double>& values) {
  std::FILE* answers = std::tmpfile();
  if (answers == nullptr) return false;
  for (const double v : values) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    std::fprintf(answers, "%.*s\n", static_cast<int>(end - text), text);
  }
  // The file stays open behind standard input's descriptor.
  return std::fflush(answers) == 0 && dup2(fileno(answers), STDIN_FILENO) == STDIN_FILENO;
}

// vin with each value of the set as its default, reading the next answer;
// standard input starts over after the last one.
void add_prompts(const std::string& set, const std::vector<double>& values) {
  // The hand-written prompt writes the text that vin writes for the default.
  std::vector<std::string> prompts;
  for (const double v : values) {
    std::string text = "Shaft diameter [";
    text += *valueio::detail::value_text(valueio::detail::Kind::float64, &v, "lf");
    text += " in] ? ";
    prompts.push_back(text);
  }
  benchmark::RegisterBenchmark(
      ("hand-written prompt/" + set).c_str(),
      [&values, prompts](benchmark::State& state) {
        std::rewind(stdin);
        std::size_t i = 0;
        for (auto _ : state) {
          const std::string& prompt = prompts[i];
          std::fwrite(prompt.data(), 1, prompt.size(), stdout);
          std::fflush(stdout);
          char line[40];
          double d = 1.0;
          if (std::fgets(line, sizeof line, stdin) != nullptr) d = std::strtod(line, nullptr);
          benchmark::DoNotOptimize(d);
          if (++i == values.size()) {
            i = 0;
            std::rewind(stdin);
          }
        }
      });
  benchmark::RegisterBenchmark(("vin/lf/" + set).c_str(), [&values](benchmark::State& state) {
    std::rewind(stdin);
    std::size_t i = 0;
    for (auto _ : state) {
      double d;
      valueio::vin("Shaft diameter", &d, "lf", values[i], "in");
      benchmark::DoNotOptimize(d);
      if (++i == values.size()) {
        i = 0;
        std::rewind(stdin);
      }
    }
  });
}

// Keeps every benchmark's processor time per iteration (user and system:
// a write is the kernel's work), by name, for the ratios. Unlike wall time
// it leaves out the time other processes held the processor. With
// --benchmark_repetitions=N it keeps the median of the repetitions.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      nanoseconds_[run.run_name.str()] =
          run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
          benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints a / b, and whether it meets the target (0 for none).
  void ratio(std::ostream& out, const std::string& a, const std::string& b, double target) const {
    const auto x = nanoseconds_.find(a);
    const auto y = nanoseconds_.find(b);
    if (x == nanoseconds_.end() || y == nanoseconds_.end()) return;
    const double r = x->second / y->second;
    char line[256];
    std::snprintf(line, sizeof line, "%-34s / %-32s %6.2fx", a.c_str(), b.c_str(), r);
    out << line;
    if (target > 0) out << (r <= target ? "  meets " : "  MISSES ") << "<= " << target << "x";
    out << '\n';
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 2;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const Sets& s = sets();
  add_real_set("typical", s.typical);
  add_real_set("arbitrary", s.arbitrary);
  add_real_set("typical 32-bit", s.typical32);
  add_real_set("arbitrary 32-bit", s.arbitrary32);
  add_integer_set("d", "16-bit integers", s.integers16);
  add_integer_set("ld", "32-bit integers", s.integers32);
  if (!answers_on_stdin(s.typical)) return 2;
  add_prompts("typical", s.typical);

  Reporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::ostream& out = std::cerr;
  out << "\nRatios within this run (processor time per call):\n";
  const char* shortest = "to_chars shortest/typical";
  const char* printf_flush = "printf %.17g + fflush/typical";
  reporter.ratio(out, "ndp/lf/typical", shortest, 1.5);
  reporter.ratio(out, "to_text/typical", shortest, 1.3);
  reporter.ratio(out, "to_text/typical", "fmt {}/typical", 0);
  reporter.ratio(out, "to_text/typical", "fmt {:L}/typical", 0);
  reporter.ratio(out, "vpr text/lf/typical", shortest, 2.5);
  reporter.ratio(out, "vpr text/le/typical", shortest, 3.5);
  reporter.ratio(out, "vpr/lf/typical", printf_flush, 1.0);
  reporter.ratio(out, "vin/lf/typical", "hand-written prompt/typical", 1.2);
  reporter.ratio(out, "model ndp/lf/typical", shortest, 0);
  reporter.ratio(out, "ndp/le/typical", shortest, 0);
  reporter.ratio(out, "ndp/lg/typical", shortest, 0);
  reporter.ratio(out, "vpr text/lg/typical", shortest, 0);
  reporter.ratio(out, "vpr/le/typical", printf_flush, 0);
  reporter.ratio(out, "vpr/lg/typical", printf_flush, 0);
  reporter.ratio(out, "ndp/lf/arbitrary", "to_chars shortest/arbitrary", 0);
  reporter.ratio(out, "vpr text/lf/arbitrary", "to_chars shortest/arbitrary", 0);
  reporter.ratio(out, "vpr/lf/arbitrary", "printf %.17g + fflush/arbitrary", 0);
  reporter.ratio(out, "ndp/f/typical 32-bit", "to_chars shortest/typical 32-bit", 0);
  reporter.ratio(out, "vpr/f/typical 32-bit", "printf %.17g + fflush/typical 32-bit", 0);
  reporter.ratio(out, "vpr/d/16-bit integers", "printf %d + fflush/16-bit integers", 0);
  reporter.ratio(out, "vpr/ld/32-bit integers", "printf %d + fflush/32-bit integers", 0);
  benchmark::Shutdown();
  return 0;
}
