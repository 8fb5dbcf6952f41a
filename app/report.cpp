// SPDX-License-Identifier: MIT
// The report's lines as the calculator writes them, and its JSON object.
#include "report.h"

#include "json_number.h"
#include "text_format.h"

namespace keyway {
std::string report_text(const Joint& joint, const KeyDepths& depths) {
  std::string text;
  append_formatted(text, "Shaft diameter (D)         = %.4lf in\n", joint.D);
  append_formatted(text, "Key width (K)              = %.4lf in\n", joint.K);
  append_formatted(text, "Key height (H)             = %.4lf in\n", joint.H);
  append_formatted(text, "Keyseat depth (M)          = %.4lf in\n", depths.M);
  append_formatted(text, "Keyway depth (N)           = %.4lf in\n", depths.N);
  append_formatted(text, "Depth of cut in shaft (Q)  = %.4lf in\n", depths.Q);
  append_formatted(text, "Depth of cut in hub (R)    = %.4lf in\n", depths.R);
  text +=
      "\n"
      "Keyseat depth measured bottom of keyseat to opposite side of shaft on cl.\n"
      "Keyway depth measured top of hub keyway to opposide side of hole on cl.\n";
  return text;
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
    append_json_number(text, field.value);
    text += ", ";
  }
  text += "\"unit\": \"in\"}";
  return text;
}

}  // namespace keyway
