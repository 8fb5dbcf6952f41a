// SPDX-License-Identifier: MIT
// A number as keyway's JSON writes it: the shortest decimal text that reads
// back as the same value ("1", "0.3125", "1e+200"). Every value given is
// finite, as JSON has no text for the others.
#ifndef KEYWAY_APP_JSON_NUMBER_H
#define KEYWAY_APP_JSON_NUMBER_H

#include <charconv>
#include <string>

#include <valueio/valueio.h>

namespace keyway {

inline void append_json_number(std::string& text, valueio::Real value) {
  char digits[32];  // the longest shortest text of a double is 24 characters
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, result.ptr);
}

inline std::string json_number(valueio::Real value) {
  std::string text;
  append_json_number(text, value);
  return text;
}

}  // namespace keyway

#endif  // KEYWAY_APP_JSON_NUMBER_H
