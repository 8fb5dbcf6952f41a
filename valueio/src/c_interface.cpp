// SPDX-License-Identifier: MIT
// The C interface: each function hands its arguments to the C++ routine of
// the same name, so that both write the same bytes.
#include <valueio/typed.h>
#include <valueio/valueio.h>
#include <valueio/valueio_c.h>

#include <cstring>
#include <string>

#include "kinds.h"
#include "printing.h"
#include "prompting.h"
#include "value_text.h"

static_assert(VALUEIO_CHAR == valueio::VAL_CHAR &&
              VALUEIO_STRING == valueio::VAL_STRING &&
              VALUEIO_BYTE == valueio::VAL_BYTE &&
              VALUEIO_UBYTE == valueio::VAL_UBYTE &&
              VALUEIO_INT == valueio::VAL_INT &&
              VALUEIO_UINT == valueio::VAL_UINT &&
              VALUEIO_LONG == valueio::VAL_LONG &&
              VALUEIO_ULONG == valueio::VAL_ULONG &&
              VALUEIO_FLOAT == valueio::VAL_FLOAT &&
              VALUEIO_DOUBLE == valueio::VAL_DOUBLE,
              "the C kind codes are the C++ ones");
static_assert(VALUEIO_STORED == static_cast<int>(valueio::Answer::stored) &&
              VALUEIO_EMPTY == static_cast<int>(valueio::Answer::empty) &&
              VALUEIO_UNREADABLE == static_cast<int>(valueio::Answer::unreadable) &&
              VALUEIO_ENDED == static_cast<int>(valueio::Answer::ended) &&
              VALUEIO_OUT_OF_RANGE == static_cast<int>(valueio::Answer::out_of_range) &&
              VALUEIO_REFUSED == static_cast<int>(valueio::Answer::refused),
              "the C answer codes are the C++ ones");

namespace {

// The C asks by type say what became of the answer, as the typed prompt
// does, and read as it reads: an integer whole and within its type.
template <class T>
int ask_typed(const char* label, T* dest, T def, const char* unit) {
  if (dest == nullptr) return VALUEIO_REFUSED;
  return static_cast<int>(valueio::prompt(label, *dest, def, unit));
}

}  // namespace

extern "C" {

std::int8_t valueio_cf(const char* letters) { return valueio::cf(letters); }

std::int16_t valueio_ndp(const void* value, const char* letters) {
  return valueio::ndp(value, letters);
}

int valueio_vpr(const char* label, const void* value, const char* letters) {
  return valueio::vpr(label, value, letters);
}

void valueio_vin(const char* label, void* dest, const char* letters,
                 double def, const char* unit) {
  valueio::vin(label, dest, letters, def, unit);
}

int valueio_fvpr(FILE* out, const char* label, const void* value, const char* letters) {
  if (out == nullptr) return -1;
  return valueio::detail::print_by_letters(out, label, value, letters);
}

void valueio_fvin(FILE* in, FILE* out, const char* label, void* dest, const char* letters,
                  double def, const char* unit) {
  valueio::detail::prompt_by_letters(in, out, label, dest, letters, def, unit, std::nullopt,
                                     valueio::detail::IntegerReading::wrapped);
}

int valueio_fprompt(FILE* in, FILE* out, const char* label, void* dest, const char* letters,
                    double def, const char* unit) {
  return static_cast<int>(valueio::detail::prompt_by_letters(
      in, out, label, dest, letters, def, unit, std::nullopt,
      valueio::detail::IntegerReading::exact));
}

int valueio_fprompt_within(FILE* in, FILE* out, const char* label, void* dest,
                           const char* letters, double def, double min, double max,
                           const char* unit) {
  return static_cast<int>(valueio::detail::prompt_by_letters(
      in, out, label, dest, letters, def, unit, valueio::detail::Range{min, max},
      valueio::detail::IntegerReading::exact));
}

int valueio_to_text(char* buffer, size_t size, const void* value, const char* letters) {
  namespace d = valueio::detail;
  d::LetterScan scan;
  const auto text = d::printed_value_text(d::kind_of_code(d::classify(letters, scan)), value, scan);
  const bool fits = text && text->size() < size;
  if (buffer != nullptr && size > 0) {
    const std::size_t length = fits ? text->size() : 0;
    if (fits) std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
  }
  return text ? static_cast<int>(text->size()) : -1;
}

int valueio_show_text(const char* label, const char* text, size_t size, const char* tail) {
  namespace d = valueio::detail;
  const std::size_t room = size < d::kStringRoom ? size : d::kStringRoom;
  const std::string value(text == nullptr ? "" : text,
                          text == nullptr ? 0 : d::string_length(text, room));
  return valueio::show(label, value, tail);
}

int valueio_ask_text(const char* label, char* text, size_t size) {
  if (text == nullptr || size == 0) return VALUEIO_REFUSED;
  const std::string current(text, valueio::detail::string_length(text, size));
  std::string answer;
  const auto outcome = valueio::prompt(label, answer, current);
  const std::size_t length = answer.size() < size ? answer.size() : size - 1;
  std::memcpy(text, answer.data(), length);
  text[length] = '\0';
  return static_cast<int>(outcome);
}

int valueio_prompt(const char* label, void* dest, const char* letters, double def,
                   const char* unit) {
  return valueio_fprompt(stdin, stdout, label, dest, letters, def, unit);
}

int valueio_prompt_within(const char* label, void* dest, const char* letters, double def,
                          double min, double max, const char* unit) {
  return valueio_fprompt_within(stdin, stdout, label, dest, letters, def, min, max, unit);
}

int valueio_show_char(const char* label, char value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_char(const char* label, char* dest, char def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_int8(const char* label, int8_t value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_int8(const char* label, int8_t* dest, int8_t def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_uint8(const char* label, uint8_t value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_uint8(const char* label, uint8_t* dest, uint8_t def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_int16(const char* label, int16_t value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_int16(const char* label, int16_t* dest, int16_t def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_uint16(const char* label, uint16_t value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_uint16(const char* label, uint16_t* dest, uint16_t def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_int32(const char* label, int32_t value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_int32(const char* label, int32_t* dest, int32_t def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_uint32(const char* label, uint32_t value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_uint32(const char* label, uint32_t* dest, uint32_t def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_int64(const char* label, int64_t value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_int64(const char* label, int64_t* dest, int64_t def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_uint64(const char* label, uint64_t value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_uint64(const char* label, uint64_t* dest, uint64_t def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_float(const char* label, float value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_float(const char* label, float* dest, float def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_double(const char* label, double value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_double(const char* label, double* dest, double def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}

int valueio_show_long(const char* label, long value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_long(const char* label, long* dest, long def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_ulong(const char* label, unsigned long value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_ulong(const char* label, unsigned long* dest, unsigned long def,
                      const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_llong(const char* label, long long value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_llong(const char* label, long long* dest, long long def, const char* unit) {
  return ask_typed(label, dest, def, unit);
}
int valueio_show_ullong(const char* label, unsigned long long value, const char* tail) {
  return valueio::show(label, value, tail);
}
int valueio_ask_ullong(const char* label, unsigned long long* dest, unsigned long long def,
                       const char* unit) {
  return ask_typed(label, dest, def, unit);
}

}  // extern "C"
