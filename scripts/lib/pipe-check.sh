# SPDX-License-Identifier: MIT
# Sourced by the answer checks: runs a program with answers on its standard
# input and compares all it writes with what is expected. Output of a Windows
# program under wine ends its lines in CR LF; they compare as LF.

pipe_check_dir=$(mktemp -d)
pipe_check_failures=0
pipe_check_runs=0
trap 'rm -rf "$pipe_check_dir"' EXIT
# What a caller may set: the file that a mismatch names with its line (the
# caller's own by default), and a sed script that standard output goes
# through before it is compared.
pipe_check_source=
pipe_check_out_filter=

# expect_run LINE ANSWERS WANT_OUT WANT_ERR COMMAND [ARGUMENT...]
# ANSWERS is printf %b text, '' for an input that ends at once. WANT_OUT and
# WANT_ERR are the whole standard output and standard error. The exit status
# must be 0. LINE is the caller's line, named when the run does not match.
expect_run() {
  local line=$1 answers=$2 want_out=$3 want_err=$4; shift 4
  local d=$pipe_check_dir status=0 problems=()
  printf '%b' "$answers" >"$d/in"
  "$@" <"$d/in" >"$d/out.raw" 2>"$d/err.raw" || status=$?
  sed -e 's/\r*$//' ${pipe_check_out_filter:+-e "$pipe_check_out_filter"} "$d/out.raw" >"$d/out"
  sed 's/\r*$//' "$d/err.raw" >"$d/err"
  printf '%s' "$want_out" >"$d/want_out"
  printf '%s' "$want_err" >"$d/want_err"

  ((status == 0)) || problems+=("exit status $status, want 0")
  cmp -s "$d/out" "$d/want_out" || problems+=("standard output differs:
$(diff -u --label want --label got "$d/want_out" "$d/out" || true)")
  cmp -s "$d/err" "$d/want_err" || problems+=("standard error differs:
$(diff -u --label want --label got "$d/want_err" "$d/err" || true)")

  pipe_check_runs=$((pipe_check_runs + 1))
  if ((${#problems[@]})); then
    pipe_check_failures=$((pipe_check_failures + 1))
    printf "%s:%s: answers '%s' to %s\n" "${pipe_check_source:-${BASH_SOURCE[1]}}" "$line" \
      "$answers" "$*" >&2
    printf '  %s\n' "${problems[@]}" >&2
  fi
}

# Ends the check: a summary line, and a failing status after any mismatch.
pipe_check_finish() {
  echo "$pipe_check_runs runs of $*, $pipe_check_failures not as expected"
  ((pipe_check_failures == 0))
}
