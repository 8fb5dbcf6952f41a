// SPDX-License-Identifier: MIT
// Reporting a broken property.
#include "check.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace fuzz {
namespace {

// Each line described, by name, in the order first described.
std::vector<std::pair<std::string, std::string>>& context() {
  // The list is built on first use and outlives each call, so lines stay from one input to the
  // next until forget_description clears them.
  static std::vector<std::pair<std::string, std::string>> lines;
  return lines;
}

}  // namespace

void check(bool ok, std::string_view what) {
  if (ok) return;
  // A string_view need not end in a NUL, so the precision bounds how much is read.
  std::fprintf(stderr, "\nbroken property: %.*s\n", static_cast<int>(what.size()),
               what.data());
  for (const auto& [name, value] : context()) {
    std::fprintf(stderr, "  %s: %s\n", name.c_str(), value.c_str());
  }
  std::abort();
}

void describe(std::string_view name, std::string_view value) {
  // Long values (megabyte answers) are described by their start.
  constexpr std::size_t kShown = 200;
  // The cut comes before the escaping, so 200 bytes of input can show as up to 800 characters when
  // each becomes \xNN.
  std::string shown = "\"" + escaped(value.substr(0, kShown)) + "\"";
  if (value.size() > kShown) shown += "... (" + std::to_string(value.size()) + " bytes)";
  for (auto& [known, line] : context()) {
    if (known == name) {
      // Replacing in place keeps the name at its first position in the report.
      line = shown;
      return;
    }
  }
  context().emplace_back(name, shown);
}

void forget_description() { context().clear(); }

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      char hex[8];
      // The unsigned byte keeps the output at two digits: a char of value -1 gives \xff, not a
      // sign-extended ffffffff.
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    }
  }
  return out;
}

}  // namespace fuzz
