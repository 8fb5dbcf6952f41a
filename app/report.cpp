// SPDX-License-Identifier: MIT
// The report's lines as the calculator writes them, and its JSON object.
#include "report.h"

#include <charconv>

#include <console/console.h>

namespace keyway {
namespace {

// The shortest decimal text that reads back as value, which JSON takes as it
// stands ("1", "0.3125", "1e+200"). Every value here is finite.
void append_number(std::string& text, Real value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, result.ptr);
}

}  // namespace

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

std::string json_object(const Joint& joint, const KeyDepths& depths) {
  const struct {
    const char* name;
    Real value;
  } fields[] = {
      {"D", joint.D},  {"K", joint.K},  {"H", joint.H},  {"Y", depths.Y},
      {"M", depths.M}, {"N", depths.N}, {"Q", depths.Q}, {"R", depths.R},
  };
  std::string text = "{";
  for (const auto& field : fields) {
    text += '"';
    text += field.name;
    text += "\": ";
    append_number(text, field.value);
    text += ", ";
  }
  text += "\"unit\": \"in\"}";
  return text;
}

}  // namespace keyway
