/* SPDX-License-Identifier: MIT */
/* One list of library calls, compiled as C11 through the C interface and, by
 * calls.cpp, as C++ through the C++ header: both programs must write the same
 * bytes. Every result is printed, and every stored value byte by byte. The
 * prompts read the lines of answers.txt in order. */
#ifdef __cplusplus
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <valueio/valueio.h>
#define CF valueio::cf
#define NDP valueio::ndp
#define VPR valueio::vpr
#define VIN valueio::vin
#else
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <valueio/valueio_c.h>
#define CF valueio_cf
#define NDP valueio_ndp
#define VPR valueio_vpr
#define VIN valueio_vin
#endif

static void print_bytes(const unsigned char* bytes, size_t size) {
  printf(" <");
  for (size_t i = 0; i < size; ++i) printf("%02x", bytes[i]);
  printf(">\n");
}

#define PRINT(label, type, value, letters)     \
  {                                            \
    type v = (value);                          \
    printf(" (%d)\n", VPR(label, &v, letters)); \
  }
#define PRINT_TEXT(label, text, letters) \
  printf(" (%d)\n", VPR(label, text, letters));
#define KIND(letters) printf(" (%d)\n", CF(letters));
#define DECIMALS(type, value, letters)        \
  {                                           \
    type v = (value);                         \
    printf(" (%d)\n", NDP(&v, letters));       \
  }
#define PROMPT(label, type, letters, def, unit)             \
  {                                                         \
    unsigned char v[sizeof(type)];                          \
    memset(v, 0xA5, sizeof v);                              \
    VIN(label, v, letters, def, unit);                      \
    print_bytes(v, sizeof v);                               \
  }
#define PROMPT_TEXT(label, text, letters, unit) \
  {                                             \
    char v[40] = text;                          \
    VIN(label, v, letters, 0.0, unit);          \
    printf(" <%s>\n", v);                       \
  }

#define VALUEIO_PRINT_CALLS                                   \
  PRINT("", double, 1234.5, "lf")                             \
  PRINT("Width", double, 1234567.5, "lf\n")                   \
  PRINT("", double, 0.0125, "le\n")                           \
  PRINT("", double, 1e21, "le\n")                             \
  PRINT("", double, 1234.5678, "%10.2lf\n")                   \
  PRINT("", double, 1.5, "lf feet\n")                         \
  PRINT("", float, 0.1f, "f\n")                               \
  PRINT("", float, 1e-6f, "e\n")                              \
  PRINT("", int16_t, -32768, "d\n")                           \
  PRINT("", uint16_t, 65535, "u\n")                           \
  PRINT("", int32_t, -123456, "ld\n")                         \
  PRINT("", uint32_t, 4294967295u, "lu\n")                    \
  PRINT("", int8_t, -100, "hd\n")                             \
  PRINT("", uint8_t, 200, "hu\n")                             \
  PRINT("Answer", char, 'Y', "c\n")                           \
  PRINT_TEXT("Material", "steel", "s\n")                      \
  PRINT("", double, 1.0, "x")                                 \
  PRINT("", int16_t, 1, "%n d")

#define VALUEIO_CLASSIFY_CALLS \
  KIND("lf") KIND("hu") KIND("%5.2f sec") KIND("l") KIND("h") KIND("")

#define VALUEIO_DECIMALS_CALLS                               \
  DECIMALS(double, 0.25, "lf") DECIMALS(double, 1.0, "lf")   \
  DECIMALS(float, 0.1f, "f") DECIMALS(double, 1.0 / 3, "lf")

#define VALUEIO_PROMPT_CALLS                                   \
  PROMPT("Shaft diameter", double, "lf", 1.0, "in")            \
  PROMPT("Key width", double, "lf", 0.25, "in")                \
  PROMPT("Count", int16_t, "d", 5.0, "")                       \
  PROMPT("Pieces", uint16_t, "u", 12.0, "")                    \
  PROMPT("Small", uint8_t, "hu", 300.0, "")                    \
  PROMPT("Answer", char, "c", 89.0, "")                        \
  PROMPT("Ratio", float, "f", 0.1, "")                         \
  PROMPT("Total", int32_t, "ld", -1.7, "")                     \
  PROMPT_TEXT("Material", "steel", "s", "in")                  \
  PROMPT_TEXT("Finish", "ground", "s", "")                     \
  PROMPT("Speed", double, "x", 3.0, "rpm")                     \
  PROMPT("Key height", double, "lf", 0.3, "in")  /* a float would change this default */

int main(void) {
  VALUEIO_PRINT_CALLS
  VALUEIO_CLASSIFY_CALLS
  VALUEIO_DECIMALS_CALLS
  VALUEIO_PROMPT_CALLS
  return 0;
}
