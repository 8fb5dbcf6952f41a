// SPDX-License-Identifier: MIT
// The library's fast core against the printf/strtod model: for every value of
// every set, the decimals ndp finds and each way the fast core has to them,
// the fast core's text at those decimals (printf's, though a text with an
// exponent never reaches the output) and the text vpr makes, byte for byte,
// for every real conversion letter at both widths, for letters with tails
// and whole formats, and for integers.
//
// The sets are drawn from a fixed set of seeds; a failure prints its seed,
// and KEYWAY_DIFFERENTIAL_SEED=<seed> repeats that run.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <valueio/valueio.h>

#include "decimals.h"
#include "kinds.h"
#include "letters.h"
#include "model_answers.h"
#include "printf_model.h"
#include "real_text.h"
#include "run_seed.h"
#include "shortest.h"
#include "stdio_capture.h"
#include "value_sets.h"
#include "value_text.h"
#include "values.h"

#ifndef DIFFERENTIAL_DIVISOR
#define DIFFERENTIAL_DIVISOR 1  // the sanitizer build runs a share of the values
#endif

namespace {

using differential::Digest;
using differential::ModelAnswers;

constexpr std::size_t kValues = 1'000'000 / DIFFERENTIAL_DIVISOR;

// Every real conversion letter, at each width.
constexpr const char* kLetters64[] = {"lf", "lF", "le", "lE", "lg", "lG"};
constexpr const char* kLetters32[] = {"f", "F", "e", "E", "g", "G"};

// Letters with a tail, a dropped prefix or a newline, and whole formats;
// one of them per value, in turn.
// Digits and points in a tail or around a conversion are never grouped.
constexpr const char* kMoreLetters64[] = {
    "lf in", "lf feet", "lf\n", "\nlf", "Lf", "lge", "le in", "%10.2lf",
    "%.3le", "%#.0lf", "%.12lg", "%+.4lE m", "%-9.1lf|", "100%% %.2lf%%",
    "lf in.", "lg m2 1000", "No. 12345: %.1lf", "%.2lf.", "%.3a lf"};
constexpr const char* kMoreLetters32[] = {"f in", "hlf", "e\n", "g feet", "%g",
                                          "%#.0f", "%8.3e", "%.1f%%", "f 1000.5"};

std::string describe(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a (%.17g)", v, v);
  return text;
}

std::string quoted(const char* letters) {
  std::string out = "'";
  for (const char* p = letters; *p != '\0'; ++p) out += *p == '\n' ? std::string("\\n") : std::string(1, *p);
  return out + "'";
}

// Collects the differences of one test; shows the first few with the seed,
// each described by what() as it is found.
class Differences {
 public:
  explicit Differences(std::uint64_t set_seed) : set_seed_(set_seed) {}
  ~Differences() {
    if (count_ > 0) {
      ADD_FAILURE() << count_ << " difference(s); " << differential::how_to_repeat()
                    << ", set seed " << set_seed_;
    }
  }

  template <class A, class B, class What>
  void compare(const A& fast, const B& model, const What& what) {
    if (fast == model) return;
    if (++count_ <= 10) {
      ADD_FAILURE() << what() << "\n  fast:  " << testing::PrintToString(fast)
                    << "\n  model: " << testing::PrintToString(model);
    }
  }

 private:
  std::uint64_t set_seed_;
  long count_ = 0;
};

// The library's text of the value for the letters; nullopt, as vpr's error,
// for letters that name no kind.
std::optional<std::string> library_text(const void* value, const char* letters) {
  const auto kind = valueio::detail::kind_of_code(valueio::cf(letters));
  if (!kind) return std::nullopt;
  return valueio::detail::value_text(*kind, value, letters);
}

template <class T>
void check_real(Differences& differences, ModelAnswers& answers, T value, const char* letters,
                bool with_ndp) {
  const auto what = [&] { return describe(static_cast<double>(value)) + " with " + quoted(letters); };
  const std::uint64_t arguments = Digest().add(&value, sizeof value).add(letters).value();
  if (with_ndp) {
    const std::int16_t fast = valueio::ndp(&value, letters);
    const std::int16_t decimals =
        answers.answer(arguments, fast, [&] { return model::ndp(&value, letters); });
    differences.compare(fast, decimals, [&] { return "ndp of " + what(); });
    // Each way to the decimals that ndp chains, on its own: by arithmetic in
    // fixed notation, where that settles them, and from the shortest decimal.
    const char letter = model::real_letter(letters);
    const auto v = static_cast<double>(value);
    constexpr auto kind =
        std::is_same_v<T, float> ? valueio::detail::Kind::float32 : valueio::detail::Kind::float64;
    if (valueio::detail::is_fixed_letter(letter)) {
      if (const auto text = valueio::detail::fixed_digits_by_arithmetic(v, kind)) {
        differences.compare(text->precision, decimals,
                            [&] { return "decimals by arithmetic of " + what(); });
      }
    }
    const auto shortest = valueio::detail::shortest(v, kind);
    differences.compare(valueio::detail::decimals_needed(shortest, letter), decimals,
                        [&] { return "decimals from the shortest decimal of " + what(); });
    // The text at those decimals, before any engineering text replaces it.
    char number[valueio::detail::kRealTextCapacity];
    const std::string needed(number, valueio::detail::real_text(number, v, kind, letter));
    differences.compare(needed, answers.answer(arguments, needed, [&] {
                          return model::printf_real(v, letter, decimals);
                        }),
                        [&] { return "text at the decimals needed of " + what(); });
  }
  const auto text = library_text(&value, letters);
  differences.compare(text, answers.answer(arguments, text, [&] { return model::value_text(&value, letters); }),
                      [&] { return "text of " + what(); });
}

template <class T, std::size_t N, std::size_t M>
void check_reals(const std::vector<T>& values, std::uint64_t set_seed,
                 const char* const (&letters)[N], const char* const (&more)[M]) {
  Differences differences(set_seed);
  ModelAnswers answers;
  std::size_t turn = 0;
  for (const T v : values) {
    for (const char* l : letters) check_real(differences, answers, v, l, true);
    check_real(differences, answers, v, more[turn++ % M], false);
  }
}

void check_doubles(const std::vector<double>& values, std::uint64_t set_seed) {
  check_reals(values, set_seed, kLetters64, kMoreLetters64);
}

void check_floats(const std::vector<float>& values, std::uint64_t set_seed) {
  check_reals(values, set_seed, kLetters32, kMoreLetters32);
}

std::uint64_t set_seed(int set) {
  return differential::run_seed() + static_cast<std::uint64_t>(set);
}

// Each test draws its values from every seed of the run in turn.
using differential::for_each_run_seed;
using differential::share;

TEST(fast_core, matches_the_model_on_typical_values) {
  for_each_run_seed([] {
    check_doubles(value_sets::typical(share(kValues * 3 / 10), set_seed(1)), set_seed(1));
  });
}

TEST(fast_core, matches_the_model_on_arbitrary_values) {
  for_each_run_seed([] {
    check_doubles(value_sets::arbitrary(share(kValues / 5), set_seed(2)), set_seed(2));
  });
}

TEST(fast_core, matches_the_model_on_values_at_the_tolerance) {
  for_each_run_seed([] {
    check_doubles(value_sets::at_the_tolerance(share(kValues / 5), set_seed(3)), set_seed(3));
  });
}

TEST(fast_core, matches_the_model_on_edge_cases) {
  check_doubles(value_sets::edge_cases(), 0);
  check_floats(value_sets::edge_cases_32(), 0);
}

// Values where the grouped fixed text's shape changes, each with its
// neighbours two units in the last place either way and either sign: every
// count of integer digits (10^k - 1, 10^k, 10^k + 1, where a digit and a
// comma come or go) with fractions that end in 5 or round up to the next
// integer; every count of decimals behind zeros (10^-i, 5·10^-i); the limit
// of the fixed text by arithmetic, where 2^40·10^-i is scaled to 2^40; and
// 2^53, from where every real is an integer.
std::vector<double> digit_boundaries() {
  std::vector<double> centres;
  static constexpr double kFractions[] = {0.0,  0.5,   0.25,  0.125,       0.1,         0.05,
                                          1e-3, 5e-4,  1e-6,  0.123456789, 0.999999999, 0.9999999996};
  for (int k = 0; k <= 22; ++k) {
    const double ten = std::pow(10.0, k);
    for (const double integer : {ten - 1, ten, ten + 1}) {
      for (const double fraction : kFractions) centres.push_back(integer + fraction);
    }
  }
  for (int i = 1; i <= 10; ++i) {
    const double unit = std::pow(10.0, -i);
    for (const double m : {1.0, 5.0, 9.0, 15.0}) centres.push_back(m * unit);
  }
  for (int i = 0; i <= 9; ++i) centres.push_back(0x1p40 / std::pow(10.0, i));
  centres.push_back(0x1p53);

  std::vector<double> values;
  for (const double c : centres) {
    double below = c;
    double above = c;
    for (int ulps = 0; ulps < 2; ++ulps) {
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, HUGE_VAL);
    }
    for (double v = below; v <= above; v = std::nextafter(v, HUGE_VAL)) {
      values.push_back(v);
      values.push_back(-v);
    }
  }
  return values;
}

TEST(fast_core, matches_the_model_where_the_fixed_texts_shape_changes) {
  const std::vector<double> values = digit_boundaries();
  check_doubles(values, 0);
  check_floats(value_sets::nearest_floats(values), 0);
}

// Every power of two and its neighbours: the reals around a power lie
// unevenly, nearer below than above, so its shortest decimal may not be the
// decimal of as many digits nearest to it, which the fast core must know.
TEST(fast_core, matches_the_model_on_every_power_of_two) {
  std::vector<double> doubles;
  for (int k = -1074; k <= 1023; ++k) {
    const double power = std::ldexp(1.0, k);
    doubles.insert(doubles.end(), {power, std::nextafter(power, 0.0), -std::nextafter(power, 2 * power)});
  }
  std::vector<float> floats;
  for (int k = -149; k <= 127; ++k) {
    const float power = std::ldexp(1.0f, k);
    floats.insert(floats.end(), {power, std::nextafter(power, 0.0f), -std::nextafter(power, 2 * power)});
  }
  check_doubles(doubles, 0);
  check_floats(floats, 0);
}

TEST(fast_core, matches_the_model_on_typical_and_arbitrary_32_bit_values) {
  for_each_run_seed([] {
    check_floats(value_sets::nearest_floats(value_sets::typical(share(kValues / 20), set_seed(4))),
                 set_seed(4));
    check_floats(value_sets::nearest_floats(value_sets::arbitrary(share(kValues / 20), set_seed(5))),
                 set_seed(5));
  });
}

TEST(fast_core, matches_the_model_on_32_bit_values_at_the_tolerance) {
  for_each_run_seed([] {
    check_floats(value_sets::at_the_tolerance_32(share(kValues / 10), set_seed(6)), set_seed(6));
  });
}

// Each integer stored at the width its letters name.
void check_integers() {
  static constexpr const char* kIntegerLetters[] = {
      "d", "i", "u", "+d", "5u", "ld", "li", "lu", "%6ld", "hd", "hu",
      "d m2", "%d/1000", "%-7u.", "%X u", "%#lo lu", "%+ld 1000"};
  const std::uint64_t seed = set_seed(7);
  Differences differences(seed);
  ModelAnswers answers;
  for (const std::int32_t v : value_sets::integers(share(kValues / 10), seed)) {
    for (const char* letters : kIntegerLetters) {
      const testing_io::Stored stored(testing_io::integer(valueio::cf(letters), v));
      const auto text = library_text(stored.bytes, letters);
      const std::uint64_t arguments = Digest().add(stored.bytes, sizeof stored.bytes).add(letters).value();
      differences.compare(text, answers.answer(arguments, text, [&] {
                            return model::value_text(stored.bytes, letters);
                          }),
                          [&] { return std::to_string(v) + " with " + quoted(letters); });
    }
  }
}

TEST(fast_core, matches_the_model_on_integers) { for_each_run_seed(check_integers); }

// The bytes on standard output, label, newline and all, for a share of the
// values: everything one batch of calls writes is compared at once.
void check_output() {
  const std::uint64_t seed = set_seed(8);
  Differences differences(seed);
  std::vector<double> values = value_sets::typical(share(2000), seed);
  for (const double v : value_sets::arbitrary(share(2000), seed)) values.push_back(v);
  for (const double v : value_sets::edge_cases()) values.push_back(v);

  struct Call {
    const char* label;
    double value;
    const char* letters;
  };
  static constexpr const char* kLabels[] = {"", "Width", "x"};
  std::vector<Call> calls;
  std::size_t turn = 0;
  for (const double v : values) {
    for (const char* l : kLetters64) calls.push_back({kLabels[turn++ % 3], v, l});
    calls.push_back({kLabels[turn % 3], v, kMoreLetters64[turn % std::size(kMoreLetters64)]});
  }

  const std::string got = testing_io::capture_output([&] {
    for (const Call& c : calls) valueio::vpr(c.label, &c.value, c.letters);
  });
  Digest arguments;
  for (const Call& c : calls) arguments.add(c.label).add(&c.value, sizeof c.value).add(c.letters);
  ModelAnswers answers;
  const std::string want = answers.answer(arguments.value(), got, [&] {
    std::string all;
    for (const Call& c : calls) all += model::vpr_output(c.label, &c.value, c.letters);
    return all;
  });
  if (got == want) return;
  // Find the first call that differs.
  for (const Call& c : calls) {
    const std::string one = testing_io::capture_output([&] { valueio::vpr(c.label, &c.value, c.letters); });
    const std::string what = "vpr(" + quoted(c.label) + ", " + describe(c.value) + ", " + quoted(c.letters) + ")";
    differences.compare(one, model::vpr_output(c.label, &c.value, c.letters), [&] { return what; });
    if (one != model::vpr_output(c.label, &c.value, c.letters)) break;
  }
}

TEST(vpr, writes_the_bytes_the_model_writes) { for_each_run_seed(check_output); }

}  // namespace
