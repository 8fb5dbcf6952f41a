#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs keyway under valgrind's memcheck with typical piped answers: every run
# must end with exit status 0, no memory error and no leak, definite or
# indirect. valgrind itself comes with the test dependencies
# (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "=== valgrind ==="
command -v valgrind >/dev/null || { echo "test-valgrind: valgrind is not installed" >&2; exit 1; }

source scripts/lib/presets.sh
build_dir=$(preset_dir valgrind)
preset_configure valgrind
preset_build valgrind --target keyway

# Answers, and the key width that the report must then show.
runs=(
  $'2\n0.5\n0.5\n'  "0.5000"   # three answers
  $'\n\n\n'         "0.2500"   # every default
  $'1\n2\n\n'       "2.0000"   # the square root's domain message
  ''                "0.2500"   # input at its end from the start
  "$(printf '%01000d' 7)"$'\n0.75\n' "0.7500"  # a long answer, the rest dropped
)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
failed=0
for ((i = 0; i < ${#runs[@]}; i += 2)); do
  answers=${runs[i]}
  want="Key width (K)              = ${runs[i + 1]} in"
  # A session of its own: no terminal for the screen operations to reach.
  status=0
  printf '%s' "$answers" | setsid -w valgrind -q --error-exitcode=99 \
    --leak-check=full --show-leak-kinds=definite,indirect \
    --errors-for-leak-kinds=definite,indirect \
    "$build_dir/app/keyway" >"$out" 2>"$out.err" || status=$?
  if ((status != 0)) || ! grep -qxF "$want" "$out"; then
    failed=1
    echo "test-valgrind: answers $(printf '%q' "$answers"): exit status $status"
    cat "$out.err"
  fi
  rm -f "$out.err"
done
((failed == 0)) && echo "valgrind: $((${#runs[@]} / 2)) runs, no error, no leak"
exit "$failed"
