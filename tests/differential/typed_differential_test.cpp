// SPDX-License-Identifier: MIT
// show and ask against vpr and vin: for every type, over the value sets
// that the printf model's tests draw, the same bytes on standard output and
// the same results, with every tail whose letters change neither the kind
// nor the notation of the letters they follow.
//
// The sets are drawn from a fixed set of seeds; a failure prints its seed,
// and KEYWAY_DIFFERENTIAL_SEED=<seed> repeats that run.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <valueio/typed.h>

#include "digit_grouping.h"
#include "run_seed.h"
#include "stdio_capture.h"
#include "value_sets.h"

#ifndef DIFFERENTIAL_DIVISOR
#define DIFFERENTIAL_DIVISOR 1  // the sanitizer build runs a share of the values
#endif

namespace {

using differential::share;
using valueio::Notation;

constexpr std::size_t kValues = 20'000 / DIFFERENTIAL_DIVISOR;

// Tails with blanks, digits, points and brackets, and newlines: no "%", and
// no letter that changes a kind or turns on engineering text.
constexpr const char* kTails[] = {"", "\n", " m", " in\n", " mm2", " N/m2", " / 1000.", " [0.5]"};
constexpr const char* kLabels[] = {"", "Width"};
// Units: vin never classifies them either.
constexpr const char* kUnits[] = {"", "in", "cm", "s", "feet", "%d"};

// The bare letters of the type's kind, in fixed or the given notation.
template <class T>
std::string letters_of(Notation notation) {
  const char* const kLetters[] = {"c", "s", "hd", "hu", "d", "u", "ld", "lu", "", "l"};
  std::string letters = kLetters[valueio::kind_of<T>];
  if (valueio::kind_of<T> >= valueio::VAL_FLOAT) letters += static_cast<char>(notation);
  return letters;
}

const void* address_of(const std::string& s) { return s.c_str(); }
template <class T>
const void* address_of(const T& v) {
  return &v;
}

// The same value, compared as bytes so that NaNs compare too.
bool same_value(const std::string& a, const std::string& b) { return a == b; }
template <class T>
bool same_value(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// One print, both ways.
template <class T>
struct Print {
  const char* label;
  T value;
  Notation notation;
  const char* tail;

  int typed() const {
    if constexpr (valueio::kind_of<T> >= valueio::VAL_FLOAT) {
      return valueio::show(label, value, notation, tail);
    } else {
      return valueio::show(label, value, tail);
    }
  }
  int by_letters() const {
    const std::string letters = letters_of<T>(notation) + tail;
    return valueio::vpr(label, address_of(value), letters.c_str());
  }
};

// Every value with every label, notation and tail in turn, all written at
// once each way, then compared; on a difference, the first call that
// differs is shown.
template <class T>
void compare_prints(const std::vector<T>& values, std::initializer_list<Notation> notations) {
  std::vector<Print<T>> prints;
  std::size_t turn = 0;
  for (const T& v : values) {
    for (const Notation n : notations) {
      for (const char* tail : kTails) prints.push_back({kLabels[turn++ % 2], v, n, tail});
    }
  }
  for (const Notation n : notations) {
    for (const char* tail : kTails) {
      // The premise: the tail changes neither the kind nor the notation.
      const std::string letters = letters_of<T>(n) + tail;
      testing_io::capture_output([&] { ASSERT_EQ(valueio::cf(letters.c_str()), valueio::kind_of<T>); });
      ASSERT_EQ(std::strpbrk(tail, "eE%"), nullptr);
    }
  }
  std::vector<int> typed_results;
  std::vector<int> letters_results;
  const std::string typed = testing_io::capture_output([&] {
    for (const auto& p : prints) typed_results.push_back(p.typed());
  });
  const std::string by_letters = testing_io::capture_output([&] {
    for (const auto& p : prints) letters_results.push_back(p.by_letters());
  });
  if (typed == by_letters && typed_results == letters_results) return;
  for (const auto& p : prints) {
    int typed_result = 0;
    int letters_result = 0;
    const std::string one = testing_io::capture_output([&] { typed_result = p.typed(); });
    const std::string other = testing_io::capture_output([&] { letters_result = p.by_letters(); });
    if (one != other || typed_result != letters_result) {
      ADD_FAILURE() << "show and vpr differ with letters '" << letters_of<T>(p.notation)
                    << "', tail '" << p.tail << "', label '" << p.label << "'\n  show: "
                    << testing::PrintToString(one) << " (" << typed_result << ")\n  vpr:  "
                    << testing::PrintToString(other) << " (" << letters_result << ")\n"
                    << differential::how_to_repeat();
      return;
    }
  }
  ADD_FAILURE() << "show and vpr differ only when called in a batch; " << differential::how_to_repeat();
}

// The answers given to the prompts: empty, a number of the kind's form, and
// text that is none.
std::vector<std::string> answers_for(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  const std::string kAnswers[] = {"", "2.5", "-1", "70000", "abc", " 3", "1e3", "12,345",
                                  "0x1F", "4294967295", "steel"};
  std::vector<std::string> answers;
  for (std::size_t i = 0; i < count; ++i) answers.push_back(kAnswers[random() % std::size(kAnswers)]);
  return answers;
}

// Every value as the default of a prompt, each with a unit and an answer in
// turn, both ways on the same input: the same prompts, the same values
// stored.
template <class T>
void compare_prompts(const std::vector<T>& defaults, std::uint64_t seed) {
  const std::vector<std::string> answers = answers_for(defaults.size(), seed);
  std::string input;
  for (const std::string& a : answers) input += a + "\n";

  std::vector<T> typed_stored(defaults.size());
  std::vector<T> letters_stored(defaults.size());
  const std::string letters = letters_of<T>(Notation::fixed);
  const std::string typed = testing_io::run_with_input(input, [&] {
    for (std::size_t i = 0; i < defaults.size(); ++i) {
      valueio::ask(kLabels[i % 2], typed_stored[i], defaults[i], kUnits[i % std::size(kUnits)]);
    }
  }, testing_io::Source::file);
  const std::string by_letters = testing_io::run_with_input(input, [&] {
    for (std::size_t i = 0; i < defaults.size(); ++i) {
      if constexpr (std::is_same_v<T, std::string>) {
        char text[40];
        std::strncpy(text, defaults[i].c_str(), sizeof text - 1);
        text[sizeof text - 1] = '\0';
        valueio::vin(kLabels[i % 2], text, "s", 0, kUnits[i % std::size(kUnits)]);
        letters_stored[i] = text;
      } else {
        valueio::vin(kLabels[i % 2], &letters_stored[i], letters.c_str(),
                     static_cast<valueio::Real>(defaults[i]), kUnits[i % std::size(kUnits)]);
      }
    }
  }, testing_io::Source::file);
  EXPECT_EQ(typed, by_letters) << differential::how_to_repeat();
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    if (!same_value(typed_stored[i], letters_stored[i])) {
      ADD_FAILURE() << "ask and vin store different values for the answer '" << answers[i]
                    << "' with letters '" << letters << "'\n" << differential::how_to_repeat();
      return;
    }
  }
}

std::uint64_t set_seed(int set) {
  return differential::run_seed() + 100 + static_cast<std::uint64_t>(set);
}

std::vector<double> doubles() {
  std::vector<double> values = value_sets::typical(share(kValues), set_seed(1));
  for (const double v : value_sets::arbitrary(share(kValues), set_seed(2))) values.push_back(v);
  for (const double v : value_sets::at_the_tolerance(share(kValues), set_seed(3))) values.push_back(v);
  for (const double v : value_sets::edge_cases()) values.push_back(v);
  return values;
}

std::vector<float> floats() {
  std::vector<float> values =
      value_sets::nearest_floats(value_sets::typical(share(kValues / 2), set_seed(4)));
  for (const float v : value_sets::nearest_floats(value_sets::arbitrary(share(kValues / 2), set_seed(5)))) {
    values.push_back(v);
  }
  for (const float v : value_sets::at_the_tolerance_32(share(kValues / 2), set_seed(6))) values.push_back(v);
  for (const float v : value_sets::edge_cases_32()) values.push_back(v);
  return values;
}

// The integers of the model's set, each kept to the type's width.
template <class T>
std::vector<T> integers() {
  std::vector<T> values;
  for (const std::int32_t v : value_sets::integers(share(kValues), set_seed(7))) {
    values.push_back(static_cast<T>(v));
  }
  return values;
}

std::vector<char> characters() {
  std::vector<char> values;
  for (int c = -128; c < 128; ++c) values.push_back(static_cast<char>(c));
  return values;
}

// Texts: the model's integers and typical reals written out, commas and
// percent signs among them, and the empty text.
std::vector<std::string> texts() {
  std::vector<std::string> values = {"", "steel", "50%", "%d%n", "1,234", "  brass "};
  for (const std::int32_t v : value_sets::integers(share(kValues / 10), set_seed(8))) {
    values.push_back(std::to_string(v));
  }
  for (const double v : value_sets::typical(share(kValues / 10), set_seed(9))) {
    values.push_back(std::to_string(v) + " m");
  }
  return values;
}

constexpr auto kAllNotations = {Notation::fixed, Notation::engineering, Notation::general};

void compare_all_prints() {
  compare_prints(doubles(), kAllNotations);
  compare_prints(floats(), kAllNotations);
  compare_prints(integers<std::int8_t>(), {Notation::fixed});
  compare_prints(integers<std::uint8_t>(), {Notation::fixed});
  compare_prints(integers<std::int16_t>(), {Notation::fixed});
  compare_prints(integers<std::uint16_t>(), {Notation::fixed});
  compare_prints(integers<std::int32_t>(), {Notation::fixed});
  compare_prints(integers<std::uint32_t>(), {Notation::fixed});
  compare_prints(characters(), {Notation::fixed});
  compare_prints(texts(), {Notation::fixed});
}

TEST(show, writes_the_bytes_of_vpr_for_every_type) {
  differential::for_each_run_seed(compare_all_prints);
}

void compare_all_prompts() {
  compare_prompts(doubles(), set_seed(10));
  compare_prompts(floats(), set_seed(11));
  compare_prompts(integers<std::int8_t>(), set_seed(12));
  compare_prompts(integers<std::uint8_t>(), set_seed(13));
  compare_prompts(integers<std::int16_t>(), set_seed(14));
  compare_prompts(integers<std::uint16_t>(), set_seed(15));
  compare_prompts(integers<std::int32_t>(), set_seed(16));
  compare_prompts(integers<std::uint32_t>(), set_seed(17));
  compare_prompts(characters(), set_seed(18));
  compare_prompts(texts(), set_seed(19));
}

TEST(ask, writes_the_prompts_and_stores_the_values_of_vin_for_every_type) {
  differential::for_each_run_seed(compare_all_prompts);
}

}  // namespace

namespace {

// text and to_text give the bytes that show writes, and show writes them to
// any stream as to standard output, for every type over the value sets.
template <class T>
void compare_texts(const std::vector<T>& values, std::initializer_list<Notation> notations) {
  for (const T& v : values) {
    for (const Notation n : notations) {
      std::string shown;
      std::string as_text;
      char buffer[600];
      std::to_chars_result in_buffer;
      if constexpr (valueio::kind_of<T> >= valueio::VAL_FLOAT &&
                    valueio::kind_of<T> <= valueio::VAL_DOUBLE) {
        shown = testing_io::capture_output([&] { valueio::show("", v, n); });
        as_text = valueio::text(v, n);
        in_buffer = valueio::to_text(buffer, buffer + sizeof buffer, v, n);
      } else {
        shown = testing_io::capture_output([&] { valueio::show(stdout, "", v); });
        as_text = valueio::text(v);
        in_buffer = valueio::to_text(buffer, buffer + sizeof buffer, v);
      }
      ASSERT_EQ(as_text, shown) << differential::how_to_repeat();
      ASSERT_EQ(in_buffer.ec, std::errc{});
      ASSERT_EQ(std::string(buffer, in_buffer.ptr), shown) << differential::how_to_repeat();
    }
  }
}

void compare_all_texts() {
  const std::uint64_t seed = differential::run_seed();
  const std::size_t count = share(kValues / 4);
  const auto reals = value_sets::typical(count, seed);
  const auto arbitrary = value_sets::arbitrary(count, seed);
  compare_texts(reals, {Notation::fixed, Notation::engineering, Notation::general});
  compare_texts(arbitrary, {Notation::fixed, Notation::engineering, Notation::general});
  compare_texts(value_sets::nearest_floats(arbitrary),
                {Notation::fixed, Notation::engineering, Notation::general});
  compare_texts(value_sets::edge_cases(), {Notation::fixed, Notation::engineering});
  const auto integers = value_sets::integers(count, seed);
  compare_texts(integers, {Notation::fixed});
  std::vector<std::int64_t> wide;
  std::vector<std::uint64_t> unsigned_wide;
  std::mt19937_64 random(seed);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t bits = random() >> (random() % 64);
    wide.push_back(static_cast<std::int64_t>(bits));
    unsigned_wide.push_back(bits);
  }
  compare_texts(wide, {Notation::fixed});
  compare_texts(unsigned_wide, {Notation::fixed});
  // No letters name the 64-bit kinds: their text is checked against the
  // model's grouping of their digits.
  for (std::size_t i = 0; i < count; ++i) {
    ASSERT_EQ(valueio::text(wide[i]), model::grouped(std::to_string(wide[i])));
    ASSERT_EQ(valueio::text(unsigned_wide[i]), model::grouped(std::to_string(unsigned_wide[i])));
  }
}

TEST(text, gives_the_bytes_of_show_for_every_type) {
  differential::for_each_run_seed(compare_all_texts);
}

}  // namespace
