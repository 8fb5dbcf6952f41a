/* SPDX-License-Identifier: MIT */
/* The keyway run written as a plain C program, for timing keyway against:
 * for answers on a pipe it writes the same bytes as keyway (the table, the
 * three prompts with their defaults, the report and the notes) and reads
 * the same three lines, with nothing but stdio and sqrt. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static double ask(const char *prompt, double def) {
  char line[256];
  char *end;
  double value;
  fputs(prompt, stdout);
  fflush(stdout);
  if (fgets(line, sizeof line, stdin) == NULL) return def;
  value = strtod(line, &end);
  return end == line ? def : value;
}

int main(void) {
  double D, K, H, s, Y, M, N, Q, R;
  fputs("KEYWAY CALCULATIONS\n\n"
        "Shaft Diameter   Recommended Key Size\n\n"
        "0.3125-0.4375    0.0625-0.1250\n"
        "0.4375-0.5000    0.0625-0.1562\n"
        "0.5000-0.8750    0.0938-0.3125\n"
        "0.8750-1.1250    0.1250-0.4375\n"
        "1.1250-1.1500    0.1562-0.5000\n"
        "1.5000-2.0000    0.1875-0.5000\n\n",
        stdout);
  D = ask("Shaft diameter [1 in] ? ", 1.0);
  K = ask("Key width [0.25 in] ? ", 0.25);
  H = ask("Key height [0.3 in] ? ", 0.3);

  s = D * D - K * K;
  s = s < 0 ? 0 : sqrt(s);
  Y = (D - s) * 0.5;
  M = D - (H * 0.5 + Y);
  N = M + H;
  Q = D - M;
  R = H - Q;
  printf("\n"
         "Shaft diameter (D)         = %.4lf in\n"
         "Key width (K)              = %.4lf in\n"
         "Key height (H)             = %.4lf in\n"
         "Keyseat depth (M)          = %.4lf in\n"
         "Keyway depth (N)           = %.4lf in\n"
         "Depth of cut in shaft (Q)  = %.4lf in\n"
         "Depth of cut in hub (R)    = %.4lf in\n\n"
         "Keyseat depth measured bottom of keyseat to opposite side of shaft on cl.\n"
         "Keyway depth measured top of hub keyway to opposide side of hole on cl.\n",
         D, K, H, M, N, Q, R);
  return 0;
}
