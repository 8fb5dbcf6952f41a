#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the cut_list example, built against an installed valueio, once per row
# below with the row's answers on its standard input, and checks all that it
# writes: the two prompts and the order read back.
#   check-example-answers.sh COMMAND [ARGUMENT...]    e.g. prefix/bin/cut_list
set -euo pipefail
source "$(dirname "$0")/lib/pipe-check.sh"
(($#)) || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
program=("$@")

# row LINE ANSWERS PIECES LENGTH STOCK, each value as the order shows it.
prompts='Pieces [12] ? Length [0.75 m] ? '
row() {
  expect_run "$1" "$2" "$prompts
Pieces = $3
Length = $4 m
Stock = $5 m
" "" "${program[@]}"
}

#           answers          pieces  length  stock
row $LINENO '1200\n2.5\n'    1,200   2.5     3,000       # digits grouped, decimals as few as the value needs
row $LINENO '7\n0.125\n'     7       0.125   0.875       # a real below 1
row $LINENO ''               12      0.75    9           # no input: both defaults
row $LINENO 'lots\nlong\n'   12      0.75    9           # answers that are no numbers keep the defaults
row $LINENO '-1\n1e3\n'      12      1,000   12,000      # -1 is 65,535 as 16 bits unsigned, beyond 10,000: the default
row $LINENO '1,200\n1-1/2\n' 1,200   1.5     1,800       # a count as the order shows it, a length as a fraction

pipe_check_finish "${program[*]}"
