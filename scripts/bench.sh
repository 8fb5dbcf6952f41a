#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in a release tree at -O2 and runs them: first the
# cost of one ndp or vpr call next to to_chars, printf and the printf/strtod
# model (Google Benchmark, ending with the ratios), then whole keyway runs
# with three piped answers next to a static C program that writes the same
# bytes: wall time per run and peak resident memory.
#
#   scripts/bench.sh [GOOGLE-BENCHMARK-FLAG...]   e.g. --benchmark_filter=typical
#   RUNS=5000 scripts/bench.sh                     more whole runs (2000)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}/bench
runs=${RUNS:-2000}
answers='1.5\n0.375\n0.25\n'

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DBUILD_TESTING=OFF -DKEYWAY_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" --target valueio_bench keyway keyway_plain run_piped >/dev/null

echo "=== one call ==="
"$build_dir/bench/valueio_bench" "$@"

echo
echo "=== whole run: keyway with the answers $answers on a pipe ==="
keyway=$build_dir/app/keyway
plain=$build_dir/bench/keyway_plain
programs=("$keyway")
# A keyway that loads shared libraries is also timed linked statically, as a
# static build would ship it.
if readelf -d "$keyway" | grep -q NEEDED; then
  static_dir=$build_dir-static
  cmake -S . -B "$static_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS=-static \
    -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$static_dir" --target keyway >/dev/null
  programs+=("$static_dir/app/keyway")
fi

# Each run in a session of its own: no terminal for the screen operations.
for p in "${programs[@]}"; do
  if ! cmp -s <(printf "$answers" | setsid -w "$p") <(printf "$answers" | setsid -w "$plain"); then
    echo "bench: $p and $plain write different bytes" >&2
    exit 1
  fi
done
echo "same bytes on standard output: ${programs[*]} $plain"

for p in "${programs[@]}" "$plain"; do
  printf "$answers" | setsid -w /usr/bin/time -f "/usr/bin/time: $p: %M KiB peak, %e s" \
    "$p" >/dev/null
done
for p in "${programs[@]}"; do
  "$build_dir/bench/run_piped" "$runs" "$answers" "$p" "$plain"
done
