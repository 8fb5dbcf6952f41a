#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the keyway program once per set of answers in the data file of whole
# runs (tests/data/keyway-runs.txt), with the set on its standard input, and
# checks everything it writes: the title and the table of key sizes, the
# prompts, the report with the set's seven values, the notes, the domain
# message where the set has it, and exit status 0. With --no-long it leaves
# out the sets with values too long to write out, whose lines wrap on a
# console of 80 columns.
#   check-keyway-answers.sh [--no-long] COMMAND [ARGUMENT...]    e.g. wine keyway.exe
set -euo pipefail
source "$(dirname "$0")/lib/pipe-check.sh"
with_long=true
[[ ${1:-} == --no-long ]] && { with_long=false; shift; }
(($#)) || { echo "usage: $0 [--no-long] COMMAND [ARGUMENT...]" >&2; exit 2; }
program=("$@")
runs=$(dirname "$0")/../tests/data/keyway-runs.txt
pipe_check_source=$runs

# The default run's lines, and the domain message without its carriage
# return: a Windows program's line ends compare as LF.
lines=()
domain=
while IFS= read -r line; do
  text=${line#* |}
  case $line in
    "out |"*) lines+=("$(printf '%b' "${text%|}")") ;;
    "err |"*)
      domain=$(printf '%b' "${text%|}")
      domain=${domain%$'\r'}$'\n'
      ;;
  esac
done <"$runs"

# A value too long to write out stands as "long" in the data file, and in
# the output once it has gone through this.
pipe_check_out_filter='s/ = -\{0,1\}[0-9]\{20,\}\.[0-9]\{4\} in$/ = long in/'

# The standard output of a run whose report shows values: the default run's,
# with each report line (the lines with " = ") showing the next value.
output_showing() {
  local values=("$@") i=0 line text=""
  for line in "${lines[@]}"; do
    [[ $line == *" = "* ]] && line="${line%% = *} = ${values[i++]} in"
    text+=$line$'\n'
  done
  printf '%s' "$text"
}

set_of_answers="^answers +'([^']*)' +(.*)$"
number=0
while IFS= read -r line; do
  number=$((number + 1))
  [[ $line =~ $set_of_answers ]] || continue
  answers=${BASH_REMATCH[1]}
  read -r err D K H M N Q R rest <<<"${BASH_REMATCH[2]%% # *}"
  if [[ -z $R || -n $rest || ($err != domain && $err != -) ]]; then
    echo "$runs:$number: not a set of answers, standard error and seven values" >&2
    exit 2
  fi
  [[ $with_long == false && " $D $K $H $M $N $Q $R " == *" long "* ]] && continue
  [[ $err == domain ]] && err=$domain || err=""
  expect_run "$number" "$answers" "$(output_showing "$D" "$K" "$H" "$M" "$N" "$Q" "$R")"$'\n' \
    "$err" "${program[@]}"
done <"$runs"

pipe_check_finish "${program[*]}"
