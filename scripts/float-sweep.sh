#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts every one of the 2^32 32-bit reals through ndp and through the
# printf/strtod model and reports any difference. Not part of the test
# suite: it keeps all cores busy for some minutes.
#
#   scripts/float-sweep.sh [LETTERS [THREADS]]    (LETTERS "f" by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh
build_dir=$(preset_dir float-sweep)
preset_configure float-sweep
preset_build float-sweep --target valueio_float_sweep
time "$build_dir/tests/differential/valueio_float_sweep" "$@"
