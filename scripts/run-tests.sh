#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs every test: with g++ and with clang++ (warnings as errors),
# once more under AddressSanitizer and UndefinedBehaviorSanitizer, against
# the shared valueio, with libstdc++'s assertions and with libc++ (the presets
# gcc, clang, sanitize, shared, assertions and libcxx), the test of calls
# from several threads under ThreadSanitizer (the preset threads); then the
# static analyzers, the checks of how others configure, install and package
# the project (Debian packages built twice to be identical, the ABI gate,
# RPMs, archives), the Windows build, a bounded fuzz run, valgrind, the web
# page in a browser and a sample of generated mutants. JOBS= caps the
# parallel compiles and tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh

# The mutant sample builds trees of its own from a copy of the work tree and
# spends most of its time waiting on one test at a time: on a machine with
# cores to spare it runs beside everything else, its report shown when it
# is done. With fewer cores it runs last, alone, so that no test shares two
# cores with twice the load it was written for.
mutants_beside=$(( preset_jobs >= 8 ))
if (( mutants_beside )); then
  mutants_log=$(mktemp)
  # In a session of its own, so that a failure elsewhere ends all of it.
  setsid bash scripts/test-mutants.sh >"$mutants_log" 2>&1 &
  mutants_pid=$!
  trap 'kill -- -"$mutants_pid" 2>/dev/null || true; rm -f "$mutants_log"' EXIT
fi

# g++ at -O3 (the run command's Release build) sees the most; its warnings
# differ from those at -O2.
for preset in gcc clang sanitize shared assertions libcxx; do
  echo "=== $preset ==="
  preset_tree "$preset"
  preset_test "$preset"
done
# The calls from several threads once more, under ThreadSanitizer.
echo "=== threads ==="
preset_configure threads
preset_build threads --target valueio_thread_tests
"$(preset_dir threads)/tests/valueio/valueio_thread_tests"
for check in analyzers configure install examples deb reproducible abi rpm windows archives fuzz valgrind; do
  bash "scripts/test-$check.sh"
done
bash scripts/test-web.sh
if (( mutants_beside )); then
  mutants_status=0
  wait "$mutants_pid" || mutants_status=$?
  cat "$mutants_log"
  exit "$mutants_status"
fi
bash scripts/test-mutants.sh
