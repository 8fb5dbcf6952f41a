// SPDX-License-Identifier: MIT
// show and ask: the typed front end. Each type prints and prompts with the
// bare letters of its kind ("lf", "hu", ...), so its text is the one the
// letters give; the tail and the unit never reach the letters.
#include <valueio/typed.h>

#include <cstring>

#include "answer_number.h"
#include "answers.h"
#include "letters.h"
#include "output.h"
#include "prompting.h"
#include "value_text.h"

namespace valueio {
namespace {

// The bare letters of each kind, by VAL_ code, reals in fixed notation.
constexpr const char* kLettersOfKind[] = {"c", "s", "hd", "hu", "d", "u", "ld", "lu", "f", "lf"};

const char* real_letters(bool is_float, Notation notation) {
  switch (notation) {
    case Notation::engineering: return is_float ? "e" : "le";
    case Notation::general: return is_float ? "g" : "lg";
    default: return is_float ? "f" : "lf";
  }
}

std::string_view text_or_empty(const char* text) {
  return text != nullptr ? std::string_view(text) : std::string_view();
}

// The value's text for its kind's letters, then the tail as it stands.
template <class T>
int show_with(const char* label, const T& value, const char* letters, const char* tail) {
  const auto text = detail::value_text(static_cast<detail::Kind>(kind_of<T>), &value, letters);
  // A kind's own letters always make a format that fits its value.
  if (!text) return -1;
  return detail::write_value(label, *text, text_or_empty(tail));
}

template <class T>
int show_kind(const char* label, const T& value, const char* tail) {
  return show_with(label, value, kLettersOfKind[kind_of<T>], tail);
}

// Everything but a text prompts through vin, with its kind's letters. Every
// value of these types is exactly a Real, so vin's conversion of the
// default gives it back unchanged.
template <class T>
void ask_kind(const char* label, T& dest, const T& def, const char* unit) {
  vin(label, &dest, kLettersOfKind[kind_of<T>], static_cast<Real>(def), unit);
}

template <class T>
Answer prompt_kind(const char* label, T& dest, const T& def, const char* unit) {
  return detail::prompt_value(label, &dest, kLettersOfKind[kind_of<T>],
                              static_cast<Real>(def), unit, std::nullopt);
}

template <class T>
Answer prompt_kind_within(const char* label, T& dest, const T& def, const T& min, const T& max,
                          const char* unit) {
  return detail::prompt_value(label, &dest, kLettersOfKind[kind_of<T>], static_cast<Real>(def),
                              unit, detail::Range{static_cast<Real>(min), static_cast<Real>(max)});
}

// A text prompts as vin's text does: the default shown without the unit, and
// kept on an empty answer.
Answer prompt_string(const char* label, std::string& dest, const std::string& def) {
  detail::OutputText prompt;
  prompt.append(label);
  prompt.append(" [");
  detail::AnswerBuffer answer;
  const Answer outcome = detail::prompt_text(prompt, def, answer);
  if (outcome == Answer::stored) {
    dest = answer;
  } else {
    dest = def;
  }
  return outcome;
}

template <class T, class Number>
std::from_chars_result from_text_with(const char* first, const char* last, T& value,
                                      Number (*read)(std::string_view)) {
  if (first == nullptr || last < first) return {first, std::errc::invalid_argument};
  const auto number = read(std::string_view(first, static_cast<std::size_t>(last - first)));
  switch (number.read) {
    case detail::NumberRead::number:
      value = static_cast<T>(number.value);
      return {number.end, std::errc{}};
    case detail::NumberRead::overflow: return {number.end, std::errc::result_out_of_range};
    default: return {first, std::errc::invalid_argument};
  }
}

template <class T>
std::from_chars_result integer_from_text(const char* first, const char* last, T& value) {
  return from_text_with(first, last, value, detail::read_integer_number);
}

}  // namespace

template <> int show(const char* label, const char& value, const char* tail) {
  return show_kind(label, value, tail);
}
// A text is what a text destination holds, at most its room: the first 40
// bytes, as vpr reads a text.
template <> int show(const char* label, const std::string& value, const char* tail) {
  return detail::write_value(label, std::string_view(value).substr(0, detail::kTextRoom),
                             text_or_empty(tail));
}
template <> int show(const char* label, const std::int8_t& value, const char* tail) {
  return show_kind(label, value, tail);
}
template <> int show(const char* label, const std::uint8_t& value, const char* tail) {
  return show_kind(label, value, tail);
}
template <> int show(const char* label, const std::int16_t& value, const char* tail) {
  return show_kind(label, value, tail);
}
template <> int show(const char* label, const std::uint16_t& value, const char* tail) {
  return show_kind(label, value, tail);
}
template <> int show(const char* label, const std::int32_t& value, const char* tail) {
  return show_kind(label, value, tail);
}
template <> int show(const char* label, const std::uint32_t& value, const char* tail) {
  return show_kind(label, value, tail);
}
template <> int show(const char* label, const float& value, const char* tail) {
  return show_kind(label, value, tail);
}
template <> int show(const char* label, const double& value, const char* tail) {
  return show_kind(label, value, tail);
}
template <> int show(const char* label, const float& value, Notation notation, const char* tail) {
  return show_with(label, value, real_letters(true, notation), tail);
}
template <> int show(const char* label, const double& value, Notation notation,
                     const char* tail) {
  return show_with(label, value, real_letters(false, notation), tail);
}

template <> void ask(const char* label, char& dest, const char& def, const char* unit) {
  ask_kind(label, dest, def, unit);
}
template <> void ask(const char* label, std::string& dest, const std::string& def,
                     const char*) {
  prompt_string(label, dest, def);
}
template <> void ask(const char* label, std::int8_t& dest, const std::int8_t& def,
                     const char* unit) {
  ask_kind(label, dest, def, unit);
}
template <> void ask(const char* label, std::uint8_t& dest, const std::uint8_t& def,
                     const char* unit) {
  ask_kind(label, dest, def, unit);
}
template <> void ask(const char* label, std::int16_t& dest, const std::int16_t& def,
                     const char* unit) {
  ask_kind(label, dest, def, unit);
}
template <> void ask(const char* label, std::uint16_t& dest, const std::uint16_t& def,
                     const char* unit) {
  ask_kind(label, dest, def, unit);
}
template <> void ask(const char* label, std::int32_t& dest, const std::int32_t& def,
                     const char* unit) {
  ask_kind(label, dest, def, unit);
}
template <> void ask(const char* label, std::uint32_t& dest, const std::uint32_t& def,
                     const char* unit) {
  ask_kind(label, dest, def, unit);
}
template <> void ask(const char* label, float& dest, const float& def, const char* unit) {
  ask_kind(label, dest, def, unit);
}
template <> void ask(const char* label, double& dest, const double& def, const char* unit) {
  ask_kind(label, dest, def, unit);
}

template <> Answer prompt(const char* label, char& dest, const char& def, const char* unit) {
  return prompt_kind(label, dest, def, unit);
}
template <> Answer prompt(const char* label, std::string& dest, const std::string& def,
                          const char*) {
  return prompt_string(label, dest, def);
}
template <> Answer prompt(const char* label, std::int8_t& dest, const std::int8_t& def,
                          const char* unit) {
  return prompt_kind(label, dest, def, unit);
}
template <> Answer prompt(const char* label, std::uint8_t& dest, const std::uint8_t& def,
                          const char* unit) {
  return prompt_kind(label, dest, def, unit);
}
template <> Answer prompt(const char* label, std::int16_t& dest, const std::int16_t& def,
                          const char* unit) {
  return prompt_kind(label, dest, def, unit);
}
template <> Answer prompt(const char* label, std::uint16_t& dest, const std::uint16_t& def,
                          const char* unit) {
  return prompt_kind(label, dest, def, unit);
}
template <> Answer prompt(const char* label, std::int32_t& dest, const std::int32_t& def,
                          const char* unit) {
  return prompt_kind(label, dest, def, unit);
}
template <> Answer prompt(const char* label, std::uint32_t& dest, const std::uint32_t& def,
                          const char* unit) {
  return prompt_kind(label, dest, def, unit);
}
template <> Answer prompt(const char* label, float& dest, const float& def, const char* unit) {
  return prompt_kind(label, dest, def, unit);
}
template <> Answer prompt(const char* label, double& dest, const double& def,
                          const char* unit) {
  return prompt_kind(label, dest, def, unit);
}

template <> Answer prompt_within(const char* label, std::int8_t& dest, const std::int8_t& def,
                                 const std::int8_t& min, const std::int8_t& max,
                                 const char* unit) {
  return prompt_kind_within(label, dest, def, min, max, unit);
}
template <> Answer prompt_within(const char* label, std::uint8_t& dest, const std::uint8_t& def,
                                 const std::uint8_t& min, const std::uint8_t& max,
                                 const char* unit) {
  return prompt_kind_within(label, dest, def, min, max, unit);
}
template <> Answer prompt_within(const char* label, std::int16_t& dest, const std::int16_t& def,
                                 const std::int16_t& min, const std::int16_t& max,
                                 const char* unit) {
  return prompt_kind_within(label, dest, def, min, max, unit);
}
template <> Answer prompt_within(const char* label, std::uint16_t& dest,
                                 const std::uint16_t& def, const std::uint16_t& min,
                                 const std::uint16_t& max, const char* unit) {
  return prompt_kind_within(label, dest, def, min, max, unit);
}
template <> Answer prompt_within(const char* label, std::int32_t& dest, const std::int32_t& def,
                                 const std::int32_t& min, const std::int32_t& max,
                                 const char* unit) {
  return prompt_kind_within(label, dest, def, min, max, unit);
}
template <> Answer prompt_within(const char* label, std::uint32_t& dest,
                                 const std::uint32_t& def, const std::uint32_t& min,
                                 const std::uint32_t& max, const char* unit) {
  return prompt_kind_within(label, dest, def, min, max, unit);
}
template <> Answer prompt_within(const char* label, float& dest, const float& def,
                                 const float& min, const float& max, const char* unit) {
  return prompt_kind_within(label, dest, def, min, max, unit);
}
template <> Answer prompt_within(const char* label, double& dest, const double& def,
                                 const double& min, const double& max, const char* unit) {
  return prompt_kind_within(label, dest, def, min, max, unit);
}

template <> std::from_chars_result from_text(const char* first, const char* last,
                                             std::int8_t& value) {
  return integer_from_text(first, last, value);
}
template <> std::from_chars_result from_text(const char* first, const char* last,
                                             std::uint8_t& value) {
  return integer_from_text(first, last, value);
}
template <> std::from_chars_result from_text(const char* first, const char* last,
                                             std::int16_t& value) {
  return integer_from_text(first, last, value);
}
template <> std::from_chars_result from_text(const char* first, const char* last,
                                             std::uint16_t& value) {
  return integer_from_text(first, last, value);
}
template <> std::from_chars_result from_text(const char* first, const char* last,
                                             std::int32_t& value) {
  return integer_from_text(first, last, value);
}
template <> std::from_chars_result from_text(const char* first, const char* last,
                                             std::uint32_t& value) {
  return integer_from_text(first, last, value);
}
template <> std::from_chars_result from_text(const char* first, const char* last,
                                             float& value) {
  return from_text_with(first, last, value, detail::read_float_number);
}
template <> std::from_chars_result from_text(const char* first, const char* last,
                                             double& value) {
  return from_text_with(first, last, value, detail::read_double_number);
}

}  // namespace valueio
