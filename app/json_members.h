// SPDX-License-Identifier: MIT
// The members of keyway's JSON objects, each appended after ", ": a name
// alone (its value to follow), a number, a string of keyway's own words, or
// a pair of limits as [min, max].
#ifndef KEYWAY_APP_JSON_MEMBERS_H
#define KEYWAY_APP_JSON_MEMBERS_H

#include <string>

#include "inch_control.h"
#include "json_number.h"

namespace keyway {

inline void append_member(std::string& text, const char* name) {
  text += ", \"";
  text += name;
  text += "\": ";
}

inline void append_member(std::string& text, const char* name, Real value) {
  append_member(text, name);
  append_json_number(text, value);
}

// value is one of keyway's own words, which need no escape.
inline void append_member(std::string& text, const char* name, const char* value) {
  append_member(text, name);
  text += '"';
  text += value;
  text += '"';
}

inline void append_member(std::string& text, const char* name, const Limits& limits) {
  append_member(text, name);
  text += '[';
  append_json_number(text, limits.min);
  text += ", ";
  append_json_number(text, limits.max);
  text += ']';
}

}  // namespace keyway

#endif  // KEYWAY_APP_JSON_MEMBERS_H
