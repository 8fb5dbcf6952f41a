// SPDX-License-Identifier: MIT
// The C interface: each function hands its arguments to the C++ routine of
// the same name, so that both write the same bytes.
#include <valueio/valueio.h>
#include <valueio/valueio_c.h>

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

}  // extern "C"
