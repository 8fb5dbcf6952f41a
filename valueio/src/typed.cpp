// SPDX-License-Identifier: MIT
// The typed front end: show, text, to_text, the prompts and from_text by the
// kind of a C++ type. A number is written as the kind's bare letters write
// it ("lf", "hu", ...), so its text is the one vpr writes; the tail and the
// unit never reach any letters.
#include <valueio/typed.h>

#include <cstring>

#include "answer_number.h"
#include "answers.h"
#include "kinds.h"
#include "number_text.h"
#include "printing.h"
#include "prompting.h"

namespace valueio {
namespace detail {
namespace {

std::string_view text_or_empty(const char* text) {
  return text != nullptr ? std::string_view(text) : std::string_view();
}

// A text prompts as vin's text does: the default shown without the unit, and
// kept on an empty answer.
Answer prompt_std_string(std::FILE* in, std::FILE* out, const char* label, std::string& dest,
                         const std::string& def) {
  AnswerBuffer answer;
  // The default is shown as show writes a string: its first 40 bytes.
  const Answer outcome =
      prompt_string(in, out, label, std::string_view(def).substr(0, kStringRoom), answer);
  if (outcome == Answer::stored) {
    dest = answer;
  } else {
    dest = def;
  }
  return outcome;
}

template <class T>
std::from_chars_result read_from(const AnswerNumber<T>& number, const char* first,
                                 const auto& store) {
  switch (number.read) {
    case NumberRead::number:
      store(number.value);
      return {number.end, std::errc{}};
    case NumberRead::overflow: return {number.end, std::errc::result_out_of_range};
    default: return {first, std::errc::invalid_argument};
  }
}

template <class T>
void store_as(void* dest, std::uint64_t bits) {
  const auto value = static_cast<T>(bits);
  std::memcpy(dest, &value, sizeof value);
}

}  // namespace

int show_to(std::FILE* out, const char* label, std::int8_t code, const void* value,
            Notation notation, const char* tail) {
  const auto kind = kind_of_typed_code(code);
  if (!kind || out == nullptr || value == nullptr) return -1;
  return print_typed(out, label, *kind, value, static_cast<char>(notation),
                     text_or_empty(tail));
}

std::to_chars_result text_to(char* first, char* last, std::int8_t code, const void* value,
                             Notation notation) {
  const auto kind = kind_of_typed_code(code);
  if (!kind || value == nullptr) return {last, std::errc::invalid_argument};
  return typed_text(first, last, *kind, value, static_cast<char>(notation));
}

std::string text_of(std::int8_t code, const void* value, Notation notation) {
  char buffer[kNumberTextCapacity];
  const auto [end, error] = text_to(buffer, buffer + sizeof buffer, code, value, notation);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

Answer prompt_from(std::FILE* in, std::FILE* out, const char* label, std::int8_t code,
                   void* dest, const void* def, const void* min, const void* max,
                   const char* unit) {
  const auto kind = kind_of_typed_code(code);
  if (!kind || in == nullptr || out == nullptr || dest == nullptr || def == nullptr ||
      (min == nullptr) != (max == nullptr)) {
    return Answer::refused;
  }
  if (*kind == Kind::string) {
    auto& string = *static_cast<std::string*>(dest);
    const auto& string_default = *static_cast<const std::string*>(def);
    if (min != nullptr) {
      string = string_default;
      return Answer::refused;
    }
    return prompt_std_string(in, out, label, string, string_default);
  }
  return prompt_typed(in, out, label, *kind, dest, def, min, max, unit);
}

std::from_chars_result number_from(const char* first, const char* last, std::int8_t code,
                                   void* value) {
  const auto kind = kind_of_typed_code(code);
  if (!kind || *kind == Kind::character || *kind == Kind::string || first == nullptr ||
      last < first || value == nullptr) {
    return {first, std::errc::invalid_argument};
  }
  const std::string_view text(first, static_cast<std::size_t>(last - first));
  switch (*kind) {
    case Kind::float32:
      return read_from(read_float_number(text), first,
                       [value](float v) { std::memcpy(value, &v, sizeof v); });
    case Kind::float64:
      return read_from(read_double_number(text), first,
                       [value](double v) { std::memcpy(value, &v, sizeof v); });
    default:
      return read_from(read_integer_number(text), first, [value, kind](std::uint64_t bits) {
        switch (*kind) {
          case Kind::int8: case Kind::uint8: store_as<std::uint8_t>(value, bits); break;
          case Kind::int16: case Kind::uint16: store_as<std::uint16_t>(value, bits); break;
          case Kind::int32: case Kind::uint32: store_as<std::uint32_t>(value, bits); break;
          default: store_as<std::uint64_t>(value, bits); break;
        }
      });
  }
}

}  // namespace detail

namespace {

template <class T>
int show_kind(const char* label, const T& value, Notation notation, const char* tail) {
  return detail::show_to(stdout, label, kind_of<T>, &value, notation, tail);
}

template <class T>
void ask_kind(const char* label, T& dest, const T& def, const char* unit) {
  detail::prompt_from(stdin, stdout, label, kind_of<T>, &dest, &def, nullptr, nullptr, unit);
}

}  // namespace

// The specializations of the first release, which the library exports by
// name: show and ask for each of its types, and show with a notation for the
// reals.
// T names a type, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VALUEIO_SHOW_AND_ASK(T)                                                      \
  template <> int show(const char* label, const T& value, const char* tail) {        \
    return show_kind(label, value, Notation::fixed, tail);                           \
  }                                                                                  \
  template <> void ask(const char* label, T& dest, const T& def, const char* unit) { \
    ask_kind(label, dest, def, unit);                                                \
  }
// NOLINTEND(bugprone-macro-parentheses)
VALUEIO_SHOW_AND_ASK(char)
VALUEIO_SHOW_AND_ASK(std::string)
VALUEIO_SHOW_AND_ASK(std::int8_t)
VALUEIO_SHOW_AND_ASK(std::uint8_t)
VALUEIO_SHOW_AND_ASK(std::int16_t)
VALUEIO_SHOW_AND_ASK(std::uint16_t)
VALUEIO_SHOW_AND_ASK(std::int32_t)
VALUEIO_SHOW_AND_ASK(std::uint32_t)
VALUEIO_SHOW_AND_ASK(float)
VALUEIO_SHOW_AND_ASK(double)
#undef VALUEIO_SHOW_AND_ASK

template <> int show(const char* label, const float& value, Notation notation, const char* tail) {
  return show_kind(label, value, notation, tail);
}
template <> int show(const char* label, const double& value, Notation notation,
                     const char* tail) {
  return show_kind(label, value, notation, tail);
}

}  // namespace valueio
