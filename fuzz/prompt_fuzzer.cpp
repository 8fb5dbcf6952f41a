// SPDX-License-Identifier: MIT
// Fuzzes vin with arbitrary conversion letters, labels, units (of any length)
// and standard-input bytes: NUL bytes, lines of up to a megabyte, no final
// line end, carriage returns without a line feed. Up to three prompts share
// the input, as the program's three do. Each call must print the prompt of
// its default, take exactly one line (none for letters that name no kind),
// and store what the reference reading makes of the answer, or the default,
// into exactly the destination's width: the bytes around it are guards.
//
// Input: a byte giving the number of calls; three bytes that may insert a
// long run of one byte into standard input (its length as a power of two, the
// byte, where it goes); per call the default's eight bytes, then its letters,
// label and unit, each ended by a NUL byte; the text a VAL_STRING destination
// starts with, ended by a NUL byte (its first 40 characters fill the
// destination, and 40 leave no terminator in it); and everything after is
// standard input.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <valueio/valueio.h>

#include "check.h"
#include "guarded.h"
#include "input_reader.h"
#include "answer_line.h"
#include "number_reading.h"
#include "decimal_scan.h"
#include "printf_model.h"
#include "stdio_capture.h"
#include "values.h"

namespace {

using fuzz::check;

struct Call {
  double def;
  std::string letters;
  std::string label;
  std::string unit;
};

// The bytes of one value of a kind, as they are stored: the first width of
// them.
struct Bytes {
  alignas(8) unsigned char b[8] = {};
};

template <class T>
Bytes bytes_of(T v) {
  Bytes out;
  std::memcpy(out.b, &v, sizeof v);
  return out;
}

// The low bits of an integer at the kind's width.
Bytes integer_bytes(int kind, std::uint64_t v) {
  switch (testing_io::width_of(kind)) {
    case 4: return bytes_of(static_cast<std::uint32_t>(v));
    case 2: return bytes_of(static_cast<std::uint16_t>(v));
    default: return bytes_of(static_cast<std::uint8_t>(v));
  }
}

// The default converted to the kind; nullopt where the conversion is the
// library's own choice (an integer beyond 64 bits or not a number, a float
// beyond the 32-bit range).
std::optional<Bytes> converted_default(int kind, double def) {
  if (kind == valueio::VAL_DOUBLE) return bytes_of(def);
  if (kind == valueio::VAL_FLOAT) {
    if (std::isfinite(def) && std::fabs(def) > 0x1.fffffep127) return std::nullopt;
    return bytes_of(model::nearest_float(def));
  }
  const double whole = std::trunc(def);
  if (!std::isfinite(whole) || std::fabs(whole) >= 0x1p63) return std::nullopt;
  return integer_bytes(kind, static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)));
}

// Whether a reading gives a value: a number within its type's range that
// does not run to the end of an answer whose line was cut, where it may
// have lost digits.
template <class T>
bool gives_value(const std::optional<model::Reading<T>>& reading, const std::string& answer,
                 bool cut) {
  return reading && !reading->overflow && !(cut && reading->end == answer.size());
}

// What the reading stores for the answer; nullopt when it yields no value.
std::optional<Bytes> scanned_answer(int kind, const std::string& answer, bool cut) {
  switch (kind) {
    case valueio::VAL_CHAR:
      if (answer.empty()) return std::nullopt;
      return bytes_of(answer[0]);
    case valueio::VAL_FLOAT: {
      const auto v = model::read_float(answer);
      if (!gives_value(v, answer, cut)) return std::nullopt;
      return bytes_of(v->value);
    }
    case valueio::VAL_DOUBLE: {
      const auto v = model::read_double(answer);
      if (!gives_value(v, answer, cut)) return std::nullopt;
      return bytes_of(v->value);
    }
    default: {
      const auto v = model::read_integer(answer);
      if (!gives_value(v, answer, cut)) return std::nullopt;
      return integer_bytes(kind, v->value);
    }
  }
}

// A destination with room for a text between guard bytes.
using Guarded = testing_io::Guarded<40>;

// One vin call; input is what the model has left of standard input, and
// loses the line that the call must take.
void check_call(const Call& call, const std::string& start_text, std::string_view& input) {
  const int kind = model::classify(call.letters.c_str());
  Guarded g;
  if (kind == valueio::VAL_STRING) {
    std::memcpy(g.dest, start_text.c_str(), std::min(start_text.size() + 1, sizeof g.dest));
  }
  const Guarded at_start = g;

  const std::string out = testing_io::capture_output([&] {
    valueio::vin(call.label.c_str(), g.dest, call.letters.c_str(), call.def, call.unit.c_str());
  });
  fuzz::describe("written", out);
  const std::string opening = call.label + " [";

  if (kind < 0) {
    check(out == opening + "cf ERROR\nVIN ERROR\n",
          "letters that name no kind print the label, \"cf ERROR\" and \"VIN ERROR\"");
    check(std::memcmp(&g, &at_start, sizeof g) == 0,
          "letters that name no kind leave the destination alone");
    return;  // and read nothing: the next call takes the same line
  }

  bool cut = false;
  const std::optional<std::string> answer = model::take_answer(input, &cut);
  fuzz::describe("answer", answer.value_or("(none)"));
  if (kind == valueio::VAL_STRING) {
    check(out == opening + start_text + "] ? ",
          "a text's prompt shows the text, at most its 40 characters, and not the unit");
    const std::string want = answer && !answer->empty() ? *answer : start_text;
    const auto* text = reinterpret_cast<const char*>(g.dest);
    check(std::string(text, strnlen(text, sizeof g.dest)) == want,
          "a non-empty answer replaces the text, an empty one keeps it");
    check(g.untouched_from(sizeof g.dest), "a text is stored within its 40 characters");
    return;
  }

  const std::optional<Bytes> fallback = converted_default(kind, call.def);
  const std::string closing = (call.unit.empty() ? "" : " " + call.unit) + "] ? ";
  if (fallback) {
    Bytes shown = *fallback;
    const std::string value_text =
        testing_io::capture_output([&] { valueio::vpr("", shown.b, call.letters.c_str()); });
    check(out == opening + value_text + closing,
          "the prompt is the label, the default as vpr prints it and the unit");
  } else {
    check(out.starts_with(opening) && out.ends_with(closing),
          "the prompt starts with the label and ends with the unit");
  }

  const std::size_t width = testing_io::width_of(kind);
  check(g.untouched_from(width), "a store writes exactly the destination's width");
  const std::optional<Bytes> scanned = answer ? scanned_answer(kind, *answer, cut) : std::nullopt;
  const std::optional<Bytes> want = scanned ? scanned : fallback;
  if (!want) return;
  if (kind == valueio::VAL_FLOAT && !scanned && std::isnan(call.def)) {
    float stored;
    std::memcpy(&stored, g.dest, sizeof stored);
    check(std::isnan(stored), "a NaN default stays a NaN as a float");
    return;
  }
  check(std::memcmp(g.dest, want->b, width) == 0,
        scanned ? "a readable answer is stored as the scan reads it"
                : "an answer that yields no value stores the default");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  testing_io::capture_output_for_good();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputReader reader(data, size);
  const int calls = 1 + reader.byte() % 3;
  const unsigned run_power = reader.byte();
  const char run_byte = static_cast<char>(reader.byte());
  const unsigned run_place = reader.byte();
  std::vector<Call> call_list(static_cast<std::size_t>(calls));
  for (Call& call : call_list) {
    reader.bytes(&call.def, sizeof call.def);
    call.letters = reader.text();
    call.label = reader.text();
    call.unit = reader.text();
  }
  const std::string start_text = reader.text().substr(0, model::kTextRoom);
  std::string input(reader.rest());
  // Up to a megabyte of one byte, somewhere in the input.
  if (run_power <= 20) {
    input.insert(input.size() * run_place / 256, std::size_t{1} << run_power, run_byte);
  }

  fuzz::forget_description();
  fuzz::describe("input", input);
  fuzz::describe("text", start_text);
  testing_io::ReplacedInput replaced;
  replaced.give(input);
  std::string_view unread = input;
  for (std::size_t i = 0; i < call_list.size(); ++i) {
    const Call& call = call_list[i];
    fuzz::describe("call", std::to_string(i + 1));
    fuzz::describe("default", std::to_string(call.def));
    fuzz::describe("letters", call.letters);
    fuzz::describe("label", call.label);
    fuzz::describe("unit", call.unit);
    check_call(call, start_text, unread);
  }
  check(replaced.unread() == unread, "each call takes its whole line and no more");
  return 0;
}
