#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the keyway program once per row below, with the row's answers on its
# standard input, and checks everything it writes: the title and the table of
# key sizes, the prompts, the report with the row's seven values, the notes,
# the domain message of a key wider than the shaft, and exit status 0.
#   check-keyway-answers.sh COMMAND [ARGUMENT...]    e.g. wine keyway.exe
set -euo pipefail
source "$(dirname "$0")/lib/pipe-check.sh"
(($#)) || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
program=("$@")

start='KEYWAY CALCULATIONS

Shaft Diameter   Recommended Key Size

0.3125-0.4375    0.0625-0.1250
0.4375-0.5000    0.0625-0.1562
0.5000-0.8750    0.0938-0.3125
0.8750-1.1250    0.1250-0.4375
1.1250-1.1500    0.1562-0.5000
1.5000-2.0000    0.1875-0.5000

'
# With the answers piped in, nothing echoes them: the prompts share one line.
start+='Shaft diameter [1 in] ? Key width [0.25 in] ? Key height [0.3 in] ? '$'\n'
notes='
Keyseat depth measured bottom of keyseat to opposite side of shaft on cl.
Keyway depth measured top of hub keyway to opposide side of hole on cl.
'
labels=("Shaft diameter (D)" "Key width (K)" "Key height (H)"
        "Keyseat depth (M)" "Keyway depth (N)" "Depth of cut in shaft (Q)"
        "Depth of cut in hub (R)")

# row LINE ANSWERS STDERR D K H M N Q R; STDERR is "domain" or "-" for none.
row() {
  local line=$1 answers=$2 err=$3 report="" i; shift 3
  local values=("$@")
  for i in "${!labels[@]}"; do
    report+=$(printf '%-27s= %s in' "${labels[i]}" "${values[i]}")$'\n'
  done
  [[ $err == domain ]] && err=$'sqrt: DOMAIN error\n' || err=""
  expect_run "$line" "$answers" "$start$report$notes" "$err" "${program[@]}"
}

#           answers              stderr  D        K        H        M        N        Q        R
row $LINENO '\n\n\n'             -       1.0000   0.2500   0.3000   0.8341   1.1341   0.1659   0.1341  # three empty answers take the defaults
row $LINENO ''                   -       1.0000   0.2500   0.3000   0.8341   1.1341   0.1659   0.1341  # no input at all: every prompt still shows and takes its default
row $LINENO '2\n0.5\n0.5\n'      -       2.0000   0.5000   0.5000   1.7182   2.2182   0.2818   0.2182  # a typical joint
row $LINENO '2\r\n0.5\r\n0.5'    -       2.0000   0.5000   0.5000   1.7182   2.2182   0.2818   0.2182  # CR LF line ends, and a last answer with no line end
row $LINENO '+2\n+0.5\n+.5\n'    -       2.0000   0.5000   0.5000   1.7182   2.2182   0.2818   0.2182  # a plus sign, and no digit before the point
row $LINENO 'abc\n 0.5\n.25x\n'  -       1.0000   0.5000   0.2500   0.8080   1.0580   0.1920   0.0580  # no number keeps the default; a blank before one and text after it are ignored
row $LINENO '1\n1\n\n'           -       1.0000   1.0000   0.3000   0.3500   0.6500   0.6500   -0.3500  # key as wide as the shaft: the root of 0, no message
row $LINENO '1\n2\n\n'           domain  1.0000   2.0000   0.3000   0.3500   0.6500   0.6500   -0.3500  # key wider than the shaft: the message, then the report as for a root of 0
row $LINENO '0\n\n\n'            domain  0.0000   0.2500   0.3000   -0.1500  0.1500   0.1500   0.1500  # a shaft of 0 is narrower than any key
row $LINENO '0\n0\n0\n'          -       0.0000   0.0000   0.0000   0.0000   0.0000   0.0000   0.0000  # all zero: the root of 0 again, no message
row $LINENO '-1\n\n\n'           -       -1.0000  0.2500   0.3000   -0.1659  0.1341   -0.8341  1.1341  # a negative diameter is taken as typed
row $LINENO '1e10\n\n\n'         -       10000000000.0000 0.2500 0.3000 9999999999.8500 10000000000.1500 0.1500 0.1500  # an exponent; fixed-point values of 15 and more digits

pipe_check_finish "${program[*]}"
