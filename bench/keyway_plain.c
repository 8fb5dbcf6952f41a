/* SPDX-License-Identifier: MIT */
/* The keyway run written as a plain C program, for timing keyway against:
 * for answers on a pipe it writes the same bytes as keyway (the table, the
 * three prompts with their defaults, the report and the notes) and reads
 * the same three lines, with nothing but stdio and sqrt. Its texts come from
 * the data file of whole runs, through keyway_text.h made at build time. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include "keyway_text.h"

/* Each prompt with its default. */
static const struct {
  const char *text;
  double def;
} prompts[3] = {KEYWAY_PROMPTS};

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
  fputs(KEYWAY_START, stdout);
  D = ask(prompts[0].text, prompts[0].def);
  K = ask(prompts[1].text, prompts[1].def);
  H = ask(prompts[2].text, prompts[2].def);

  s = D * D - K * K;
  s = s < 0 ? 0 : sqrt(s);
  Y = (D - s) * 0.5;
  M = D - (H * 0.5 + Y);
  N = M + H;
  Q = D - M;
  R = H - Q;
  printf(KEYWAY_REPORT, D, K, H, M, N, Q, R);
  return 0;
}
