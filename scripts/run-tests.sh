#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs every test: with g++ and with clang++ (warnings as errors),
# and once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
jobs=$(nproc)

configure_build_test() {
  local name=$1; shift
  echo "=== $name ==="
  cmake -S . -B "$build_dir/$name" -G Ninja -DKEYWAY_WERROR=ON "$@" >/dev/null
  cmake --build "$build_dir/$name" -j "$jobs"
  ctest --test-dir "$build_dir/$name" --output-on-failure -j "$jobs"
}

# g++ at -O3 (the run command's Release build) sees the most; its warnings
# differ from those at -O2.
configure_build_test gcc -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++
configure_build_test clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
configure_build_test sanitize -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKEYWAY_SANITIZE=address,undefined
bash scripts/test-install.sh
bash scripts/test-examples.sh
bash scripts/test-deb.sh
bash scripts/test-windows.sh
bash scripts/test-fuzz.sh
bash scripts/test-valgrind.sh
