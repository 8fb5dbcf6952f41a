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
#include "laid_out_text.h"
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
  // The default is shown as show writes a string: its first 40 bytes, no
  // UTF-8 character split.
  const Answer outcome = prompt_string(in, out, label, string_value_text(def), answer);
  if (outcome == Answer::stored) {
    dest = answer;
  } else {
    dest = def;
  }
  return outcome;
}

}  // namespace

int show_laid_out(std::FILE* out, const char* label, std::int8_t code, const void* value,
                  const Layout& layout, const char* tail) {
  const auto kind = kind_of_typed_code(code);
  if (!kind || out == nullptr || value == nullptr) return -1;
  return print_typed(out, label, *kind, value, layout, text_or_empty(tail));
}

int show_to(std::FILE* out, const char* label, std::int8_t code, const void* value,
            Notation notation, const char* tail) {
  return show_laid_out(out, label, code, value, Layout{.notation = notation}, tail);
}

std::to_chars_result text_laid_out(char* first, char* last, std::int8_t code, const void* value,
                                   const Layout& layout) {
  const auto kind = kind_of_typed_code(code);
  if (!kind || value == nullptr) return {last, std::errc::invalid_argument};
  return typed_text(first, last, *kind, value, layout);
}

std::to_chars_result text_to(char* first, char* last, std::int8_t code, const void* value,
                             Notation notation) {
  return text_laid_out(first, last, code, value, Layout{.notation = notation});
}

std::string string_laid_out(std::int8_t code, const void* value, const Layout& layout) {
  const auto kind = kind_of_typed_code(code);
  if (!kind || value == nullptr) return {};
  char buffer[kLaidOutCapacity];
  const std::string_view text = laid_out_value_text(*kind, value, layout, buffer);
  const FieldBlanks blanks = field_blanks(text, layout);
  std::string out(blanks.before, ' ');
  out += text;
  out.append(blanks.after, ' ');
  return out;
}

std::string text_of(std::int8_t code, const void* value, Notation notation) {
  return string_laid_out(code, value, Layout{.notation = notation});
}

namespace {

// Every prompt of the typed front end: a call refused for a null stream
// still stores the default, as every other refusal does.
Answer typed_prompt(std::FILE* in, std::FILE* out, const char* label, std::int8_t code,
                    void* dest, const void* def, const void* min, const void* max,
                    const char* unit, const Layout& layout, IntegerReading how) {
  const auto kind = kind_of_typed_code(code);
  if (!kind || dest == nullptr || def == nullptr) return Answer::refused;
  if (*kind == Kind::string) {
    auto& string = *static_cast<std::string*>(dest);
    const auto& string_default = *static_cast<const std::string*>(def);
    if (min != nullptr || in == nullptr || out == nullptr) {
      string = string_default;
      return Answer::refused;
    }
    return prompt_std_string(in, out, label, string, string_default);
  }
  if (in == nullptr || out == nullptr || (min == nullptr) != (max == nullptr)) {
    std::memmove(dest, def, bits_of(*kind) / 8);
    return Answer::refused;
  }
  return prompt_typed(in, out, label, *kind, dest, def, min, max, unit, layout, how);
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

std::from_chars_result read_number(const char* first, const char* last, std::int8_t code,
                                   void* value, IntegerReading how) {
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
      return read_from(read_integer_number(text, *kind, how), first,
                       [value, kind](std::uint64_t bits) {
                         switch (*kind) {
                           case Kind::int8: case Kind::uint8:
                             store_as<std::uint8_t>(value, bits);
                             break;
                           case Kind::int16: case Kind::uint16:
                             store_as<std::uint16_t>(value, bits);
                             break;
                           case Kind::int32: case Kind::uint32:
                             store_as<std::uint32_t>(value, bits);
                             break;
                           default: store_as<std::uint64_t>(value, bits); break;
                         }
                       });
  }
}

}  // namespace

// The 1.1 entry of every typed prompt: without a range, ask's reading (an
// inline prompt of a program built against 1.1 reaches it too); with one,
// prompt_within's.
Answer prompt_from(std::FILE* in, std::FILE* out, const char* label, std::int8_t code,
                   void* dest, const void* def, const void* min, const void* max,
                   const char* unit) {
  return typed_prompt(in, out, label, code, dest, def, min, max, unit, Layout{},
                      min != nullptr ? IntegerReading::exact : IntegerReading::wrapped);
}

Answer checked_prompt_from(std::FILE* in, std::FILE* out, const char* label, std::int8_t code,
                           void* dest, const void* def, const void* min, const void* max,
                           const char* unit, const Layout& layout) {
  return typed_prompt(in, out, label, code, dest, def, min, max, unit, layout,
                      IntegerReading::exact);
}

Answer ask_laid_out(std::FILE* in, std::FILE* out, const char* label, std::int8_t code,
                    void* dest, const void* def, const char* unit, const Layout& layout) {
  return typed_prompt(in, out, label, code, dest, def, nullptr, nullptr, unit, layout,
                      IntegerReading::wrapped);
}

// 1.1's from_text wrapped integers; a program built against it keeps that.
std::from_chars_result number_from(const char* first, const char* last, std::int8_t code,
                                   void* value) {
  return read_number(first, last, code, value, IntegerReading::wrapped);
}

std::from_chars_result checked_number_from(const char* first, const char* last,
                                           std::int8_t code, void* value) {
  return read_number(first, last, code, value, IntegerReading::exact);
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
