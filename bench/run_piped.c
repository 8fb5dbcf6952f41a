/* SPDX-License-Identifier: MIT */
/* Runs programs over and over, each run with a fresh pipe holding the same
 * answers on standard input and standard output on /dev/null, in a session
 * of its own (so with no controlling terminal), and reports per program the
 * median and mean wall time of a run and the largest peak resident set,
 * and each program's ratios to the last one's, the yardstick. The programs
 * take turns, so that a drift of the machine's speed falls on all of them
 * alike.
 *
 *   run_piped RUNS ANSWERS PROGRAM... YARDSTICK
 *   run_piped 2000 '1.5\n0.375\n0.25\n' ./keyway ./keyway_plain */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxPrograms = 8 };

static double now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e6 + (double)t.tv_nsec / 1e3;
}

/* The answers with "\n" written as two characters turned into line feeds. */
static char *unescape(const char *text, size_t *length) {
  char *out = malloc(strlen(text) + 1);
  size_t n = 0;
  if (out == NULL) exit(2);
  for (; *text != '\0'; ++text) {
    if (text[0] == '\\' && text[1] == 'n') {
      out[n++] = '\n';
      ++text;
    } else {
      out[n++] = *text;
    }
  }
  *length = n;
  return out;
}

/* One run; its wall time in microseconds, its peak resident set in KiB. */
static double run_once(const char *program, const char *answers, size_t length,
                       long *peak_kib) {
  int ends[2];
  int status;
  pid_t child;
  struct rusage usage;
  double start;
  if (pipe(ends) != 0) exit(2);
  start = now_us();
  child = fork();
  if (child < 0) exit(2);
  if (child == 0) {
    int null = open("/dev/null", O_WRONLY);
    setsid();
    dup2(ends[0], STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    close(ends[0]);
    close(ends[1]);
    close(null);
    execl(program, program, (char *)NULL);
    _exit(127);
  }
  close(ends[0]);
  if (write(ends[1], answers, length) != (ssize_t)length) exit(2);
  close(ends[1]);
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    fprintf(stderr, "run_piped: %s failed\n", program);
    exit(1);
  }
  *peak_kib = usage.ru_maxrss;
  return now_us() - start;
}

static int by_value(const void *a, const void *b) {
  const double x = *(const double *)a, y = *(const double *)b;
  return (x > y) - (x < y);
}

int main(int argc, char **argv) {
  int runs, programs, last, p, r;
  size_t length;
  char *answers;
  double *times[kMaxPrograms];
  long peak[kMaxPrograms] = {0};
  if (argc < 4 || argc - 3 > kMaxPrograms) {
    fprintf(stderr, "usage: run_piped RUNS ANSWERS PROGRAM... YARDSTICK\n");
    return 2;
  }
  runs = atoi(argv[1]);
  if (runs < 1) return 2;
  answers = unescape(argv[2], &length);
  programs = argc - 3;
  last = programs - 1;
  for (p = 0; p < programs; ++p) {
    times[p] = malloc(sizeof(double) * (size_t)runs);
    if (times[p] == NULL) return 2;
    run_once(argv[3 + p], answers, length, &peak[p]); /* warm the caches */
  }
  for (r = 0; r < runs; ++r) {
    for (p = 0; p < programs; ++p) {
      long kib;
      times[p][r] = run_once(argv[3 + p], answers, length, &kib);
      if (kib > peak[p]) peak[p] = kib;
    }
  }
  printf("%-40s %12s %12s %12s\n", "program", "median us", "mean us", "peak KiB");
  for (p = 0; p < programs; ++p) {
    double sum = 0;
    for (r = 0; r < runs; ++r) sum += times[p][r];
    qsort(times[p], (size_t)runs, sizeof(double), by_value);
    printf("%-40s %12.1f %12.1f %12ld\n", argv[3 + p], times[p][runs / 2],
           sum / runs, peak[p]);
  }
  for (p = 0; p + 1 < programs; ++p) {
    printf("%s / %s: wall %.2fx (median), peak RSS %.2fx\n", argv[3 + p],
           argv[3 + last], times[p][runs / 2] / times[last][runs / 2],
           (double)peak[p] / (double)peak[last]);
  }
  return 0;
}
