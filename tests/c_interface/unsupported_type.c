/* SPDX-License-Identifier: MIT */
/* Compiled by the test suite once for each CALL, as C11: valueio_show and
 * valueio_ask with a type of no kind must stop the build. CALL 0 takes only
 * types they take and must compile. */
#include <stdint.h>

#include <valueio/valueio_c.h>

int main(void) {
#if CALL == 0
  int16_t count = 5;
  double length = 0;
  valueio_ask("Length", &length, 0.75, "m");
  return valueio_show("Count", count, "\n");
#elif CALL == 1
  long double length = 1;
  return valueio_show("Length", length, "");
#elif CALL == 2
  const char* text = "steel";  /* a text goes through valueio_show_text */
  return valueio_show("Material", text, "");
#elif CALL == 3
  _Bool done = 1;
  return valueio_ask("Done", &done, 1, "");
#endif
}
