/* SPDX-License-Identifier: MIT */
/* valueio for C, and for any language that calls C: the four routines of
 * <valueio/valueio.h> under prefixed names, with the same arguments, results
 * and bytes written. Compiles as C11 and as C++.
 *
 *   double d;
 *   valueio_vin("Shaft diameter", &d, "lf", 1.0, "in");
 *   valueio_vpr("Shaft diameter", &d, "lf\n");
 *
 * The conversion letters, the kinds and every rule are those of the C++
 * header; see valueio(3). */
#ifndef VALUEIO_VALUEIO_C_H
#define VALUEIO_VALUEIO_C_H

#include <stdint.h>

#include <valueio/export.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Value kinds, as valueio_cf returns them; each has a fixed width in bits. */
enum valueio_kind {
  VALUEIO_CHAR = 0,   /* one 8-bit character: char */
  VALUEIO_STRING = 1, /* zero-terminated text: char[40] */
  VALUEIO_BYTE = 2,   /* int8_t */
  VALUEIO_UBYTE = 3,  /* uint8_t */
  VALUEIO_INT = 4,    /* int16_t */
  VALUEIO_UINT = 5,   /* uint16_t */
  VALUEIO_LONG = 6,   /* int32_t */
  VALUEIO_ULONG = 7,  /* uint32_t */
  VALUEIO_FLOAT = 8,  /* 32-bit IEEE 754 real: float */
  VALUEIO_DOUBLE = 9  /* 64-bit IEEE 754 real: double */
};

/* The kind of the conversion letters, or -1 or -3 after writing the line
 * "cf ERROR". Null letters name no kind.
 *   valueio_cf("lf") == VALUEIO_DOUBLE */
VALUEIO_API int8_t valueio_cf(const char* letters);

/* The least number of decimals, 0 to 9, at which the real behind value reads
 * back within 10^-9; 10 when none does. 0 for a null value or letters.
 *   valueio_ndp(&x, "lf") == 2 with x = 0.25 */
VALUEIO_API int16_t valueio_ndp(const void* value, const char* letters);

/* Writes "label = " (for a label that is not empty) and the value's text;
 * returns the characters of the value's write, or -1 when writing fails.
 * Letters that name no kind, a format that does not fit the kind, or a null
 * value write "vpr ERROR" instead.
 *   valueio_vpr("", &x, "lf") with x = 1234.5 writes "1,234.5" */
VALUEIO_API int valueio_vpr(const char* label, const void* value,
                            const char* letters);

/* Prompts "label [default unit] ? ", reads one line and stores its value in
 * dest, or def when the answer holds none. Letters that name no kind, or a
 * null dest, write "VIN ERROR" and read nothing.
 *   valueio_vin("Shaft diameter", &d, "lf", 1.0, "in") prompts
 *   "Shaft diameter [1 in] ? " */
VALUEIO_API void valueio_vin(const char* label, void* dest,
                             const char* letters, double def,
                             const char* unit);

#ifdef __cplusplus
}
#endif

#endif /* VALUEIO_VALUEIO_C_H */
