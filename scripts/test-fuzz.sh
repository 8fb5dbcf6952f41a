#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and runs every fuzz_<name> on its
# seeds in fuzz/corpus/<name>, half a minute each and all at once, so that
# any input that once found a fault is tried again and a fresh regression is
# likely caught.
#
#   scripts/test-fuzz.sh                    # the bounded run of the tests
#   scripts/test-fuzz.sh --long 600         # every target for 600 s, all at once
#   scripts/test-fuzz.sh --long 600 --jobs 4  # ... each with 4 worker processes
#
# Inputs that reach new code are kept in $BUILD_DIR/fuzz/corpus/<name>, so a
# later run goes on from there; the committed seeds are only read. A finding
# is saved under $BUILD_DIR/fuzz/findings/ and fails the run; running the
# target with that file as its argument replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

bounded_seconds=30  # each target's time in the bounded run
long_seconds=0
jobs=1
while (($#)); do
  case $1 in
    --long) long_seconds=${2:?--long needs a number of seconds}; shift 2 ;;
    --jobs) jobs=${2:?--jobs needs a number}; shift 2 ;;
    *) echo "usage: $0 [--long SECONDS [--jobs N]]" >&2; exit 2 ;;
  esac
done

source scripts/lib/presets.sh
build_dir=$(preset_dir fuzz)
echo "=== fuzz ==="
preset_configure fuzz
preset_build fuzz --target fuzzers

targets=()
for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
if ((long_seconds > 0)); then
  seconds=$long_seconds
else
  seconds=$bounded_seconds
fi
mkdir -p "$build_dir/findings" "$build_dir/logs"

# Runs one target for $seconds; its log and exit status say how it went.
run_target() {
  local name=$1
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096
                 -print_final_stats=1 -artifact_prefix="$build_dir/findings/$name-")
  if ((jobs > 1)); then options+=(-fork="$jobs" -ignore_crashes=0); fi
  mkdir -p "$build_dir/corpus/$name"
  local status=0
  "$build_dir/fuzz/fuzz_$name" "${options[@]}" "$build_dir/corpus/$name" \
    "fuzz/corpus/$name" </dev/null >"$build_dir/logs/$name.log" 2>&1 || status=$?
  echo "$status" >"$build_dir/logs/$name.status"
}

# The number of inputs run, from the log's final statistics, or from the
# last progress line of a run with worker processes.
executions() {
  local log=$1
  local n
  n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [[ -n $n ]] || n=$(sed -n 's/^#\([0-9]*\): cov.*/\1/p' "$log" | tail -1)
  echo "${n:-?}"
}

pids=()
for name in "${targets[@]}"; do
  run_target "$name" & pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

failed=0
for name in "${targets[@]}"; do
  log=$build_dir/logs/$name.log
  if [[ $(cat "$build_dir/logs/$name.status") == 0 ]]; then
    echo "fuzz_$name: $(executions "$log") inputs in ${seconds} s, no finding"
  else
    failed=1
    echo "fuzz_$name: FINDING ($log)"
    grep -A 40 -m 1 -e 'broken property' -e '^==[0-9]*==ERROR' "$log" | head -60 \
      || tail -20 "$log"
  fi
done
exit "$failed"
