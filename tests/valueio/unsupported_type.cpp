// SPDX-License-Identifier: MIT
// Compiled by the test suite once for each CALL: show and ask with a type
// they do not take must stop the build with a message that says what they
// take. CALL 0 uses only types they take and must compile.
#include <cstdint>
#include <string>

#include <valueio/typed.h>

int main() {
#if CALL == 0
  double length = 0;
  std::uint16_t pieces = 0;
  std::string material;
  valueio::ask("Length", length, 0.75, "m");
  valueio::ask("Pieces", pieces, 12);
  valueio::ask("Material", material, "steel");
  std::uint64_t bytes = 0;
  valueio::ask("Bytes", bytes, std::uint64_t{1} << 40);
  valueio::show("Length", length, valueio::Notation::engineering, " m\n");
  return valueio::show("Pieces", pieces, "\n") + valueio::show("Material", material);
#elif CALL == 1
  wchar_t letter = L'x';  // a wide character: no kind of its own
  return valueio::show("Letter", letter);
#elif CALL == 2
  char16_t letter = u'x';
  valueio::ask("Letter", letter, u'y', "");
#elif CALL == 3
  return valueio::show("Done", true);
#elif CALL == 4
  return valueio::show("Material", "steel");  // a string literal, not a std::string
#elif CALL == 5
  long double length = 1;
  valueio::ask("Length", length, 1, "m");
#elif CALL == 6
  char32_t letter = U'x';
  return valueio::show("Letter", letter, valueio::Notation::fixed);
#elif CALL == 7
  return valueio::show("Count", std::int16_t{1}, valueio::Notation::fixed);
#endif
}
