/* SPDX-License-Identifier: MIT */
/* units: a C program on valueio. Asks for a length in inches and a count,
 * then gives the length in millimetres and the total in metres. */
#include <stdint.h>
#include <stdio.h>

#include <valueio/valueio_c.h>

int main(void) {
  double inches;
  uint16_t count; /* "u": an unsigned 16-bit integer */
  valueio_vin("Length", &inches, "lf", 1.0, "in");
  valueio_vin("Count", &count, "u", 4, "");

  double millimetres = inches * 25.4;
  double metres = millimetres * count / 1000;
  puts("");
  /* The unit is written after the value, never inside the letters. */
  valueio_vpr("Length", &millimetres, "lf");
  puts(" mm");
  valueio_vpr("Total", &metres, "le");
  puts(" m");
  return 0;
}
