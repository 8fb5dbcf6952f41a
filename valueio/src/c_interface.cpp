// SPDX-License-Identifier: MIT
// The C interface: each function hands its arguments to the C++ routine of
// the same name, so that both write the same bytes.
#include <valueio/typed.h>
#include <valueio/valueio.h>
#include <valueio/valueio_c.h>

#include "prompting.h"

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

int valueio_prompt(const char* label, void* dest, const char* letters, double def,
                   const char* unit) {
  return static_cast<int>(
      valueio::detail::prompt_by_letters(stdin, stdout, label, dest, letters, def, unit,
                                         std::nullopt));
}

int valueio_prompt_within(const char* label, void* dest, const char* letters, double def,
                          double min, double max, const char* unit) {
  return static_cast<int>(valueio::detail::prompt_by_letters(
      stdin, stdout, label, dest, letters, def, unit, valueio::detail::Range{min, max}));
}

}  // extern "C"
