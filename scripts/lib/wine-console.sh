#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows console program under wine on a pseudo-terminal, so that it
# gets a real console, with this script's standard input and standard error as
# its own. Wine draws that console on the terminal with control sequences;
# this script writes the text they put on the screen, a line per line, with a
# move of the cursor to the right standing for blanks. A raw copy of what wine
# drew goes to the file given second, when there is one.
#   wine-console.sh PROGRAM.exe [RAW-COPY]
set -euo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/in"
status=0
script -qec "wine '$1' <'$dir/in' 2>'$dir/err'" /dev/null >"$dir/raw" || status=$?
cat "$dir/err" >&2
[[ -z ${2:-} ]] || cp "$dir/raw" "$2"
perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g' \
  "$dir/raw"
exit "$status"
