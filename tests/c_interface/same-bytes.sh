#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs two programs on the same answers and fails unless they write the same
# bytes; the first one's output must not be empty.
#   same-bytes.sh PROGRAM-A PROGRAM-B ANSWERS
set -euo pipefail
a=$("$1" < "$3"; echo x)
b=$("$2" < "$3"; echo x)
[[ ${#a} -gt 1 ]] || { echo "same-bytes: $1 wrote nothing" >&2; exit 1; }
if [[ $a != "$b" ]]; then
  diff <(printf '%s' "$a") <(printf '%s' "$b") >&2 || true
  exit 1
fi
