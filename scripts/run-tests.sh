#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs every test: with g++ and with clang++ (warnings as errors),
# and once more under AddressSanitizer and UndefinedBehaviorSanitizer (the
# presets gcc, clang and sanitize), against the shared valueio (the preset
# shared), the test of calls from several threads
# under ThreadSanitizer (the preset threads); then the checks of how others configure,
# install and package the project, the Windows build, a bounded fuzz run,
# valgrind and a sample of mutants. JOBS= caps the parallel compiles and
# tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh

# g++ at -O3 (the run command's Release build) sees the most; its warnings
# differ from those at -O2.
for preset in gcc clang sanitize shared; do
  echo "=== $preset ==="
  preset_tree "$preset"
  preset_test "$preset"
done
# The calls from several threads once more, under ThreadSanitizer.
echo "=== threads ==="
preset_configure threads
preset_build threads --target valueio_thread_tests
"$(preset_dir threads)/tests/valueio/valueio_thread_tests"
for check in configure install examples deb windows fuzz valgrind mutants; do
  bash "scripts/test-$check.sh"
done
