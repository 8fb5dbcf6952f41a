#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts every one of the 2^32 32-bit reals through ndp and through the
# printf/strtod model and reports any difference. Not part of the test
# suite: it keeps all cores busy for some minutes.
#
#   scripts/float-sweep.sh [LETTERS [THREADS]]    (LETTERS "f" by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}/float-sweep
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DKEYWAY_BUILD_TESTS=ON >/dev/null
cmake --build "$build_dir" --target valueio_float_sweep
time "$build_dir/tests/differential/valueio_float_sweep" "$@"
