#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the static analyzers on the program and the library (valueio/,
# console/, app/) and fails on any finding:
#   clang-tidy   the checks of .clang-tidy, every finding an error;
#   cppcheck     warnings, style, performance and portability;
#   scan-build   clang's analyzer, path by path, with some optional checkers.
# An intended exception is suppressed where it stands, with its reason: a
# NOLINT(check) comment for clang-tidy, a cppcheck-suppress comment for
# cppcheck.
#
#   scripts/test-analyzers.sh                     all three
#   scripts/test-analyzers.sh clang-tidy cppcheck only those named
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh
echo "=== analyzers ==="

analyzers=("$@")
((${#analyzers[@]})) || analyzers=(clang-tidy cppcheck scan-build)
tree=$(preset_dir analyze)
scan_tree=$tree-scan-build
sources='/(valueio|console|app)/'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The compile commands, which is all clang-tidy and cppcheck need.
preset_configure analyze

failed=0
report() {  # NAME FINDINGS LOG
  if (($2 == 0)); then
    echo "$1: no finding"
  else
    failed=1
    echo "$1: $2 findings"
    cat "$3"
  fi
}

run_clang_tidy() {
  local status=0
  run-clang-tidy-14 -p "$tree" -j "$preset_jobs" -quiet "$sources" >"$tmp/tidy.raw" 2>&1 ||
    status=$?
  sed 's/\x1b\[[0-9;]*m//g' "$tmp/tidy.raw" |
    grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | LC_ALL=C sort -u >"$tmp/tidy" || true
  local n
  n=$(wc -l <"$tmp/tidy")
  # A run that stops before it checks anything must not pass either.
  if ((status != 0 && n == 0)); then
    cat "$tmp/tidy.raw" >&2
    n=1
  fi
  report clang-tidy "$n" "$tmp/tidy"
}

# Left out of cppcheck's checks: missingIncludeSystem, as it is not given the
# system's headers (the compilers check those); shadowFunction, as a local
# variable named like a function elsewhere (a prompt being built, in the
# namespace that has the routine prompt) cannot be called by mistake: the
# call would not compile; useStlAlgorithm, a matter of taste, as a plain
# loop that looks a row up in a small table reads as well as std::find_if.
run_cppcheck() {
  mkdir -p "$tree/cppcheck"
  cppcheck --project="$tree/compile_commands.json" --file-filter='*' --std=c++20 \
    --enable=warning,style,performance,portability --inline-suppr \
    --suppress=missingIncludeSystem --suppress=shadowFunction --suppress=useStlAlgorithm \
    --cppcheck-build-dir="$tree/cppcheck" \
    -j "$preset_jobs" --quiet --template='{file}:{line}:{column}: {severity} [{id}] {message}' \
    2>"$tmp/cppcheck.raw" || true
  grep -E '^[^ ]+:[0-9]+:[0-9]+: ' "$tmp/cppcheck.raw" | grep -E '^([^ ]*/)?(valueio|console|app)/' |
    LC_ALL=C sort -u >"$tmp/cppcheck" || true
  report cppcheck "$(wc -l <"$tmp/cppcheck")" "$tmp/cppcheck"
}

run_scan_build() {
  # scan-build puts its own compiler in front of clang through CC and CXX,
  # so its tree is configured by it and names no compiler of its own; a
  # fresh tree each time, as only what is compiled gets analysed.
  rm -rf "$scan_tree"
  local scan=(scan-build-14 --use-cc=clang --use-c++=clang++)
  "${scan[@]}" cmake --preset analyze -B "$scan_tree" >"$tmp/scan-configure.log" 2>&1 ||
    { cat "$tmp/scan-configure.log" >&2; failed=1; return; }
  "${scan[@]}" -o "$scan_tree/reports" --status-bugs \
    -enable-checker optin.cplusplus.UninitializedObject,optin.cplusplus.VirtualCall,optin.portability.UnixAPI,security.FloatLoopCounter,valist \
    cmake --build "$scan_tree" -j "$preset_jobs" >"$tmp/scan.raw" 2>&1 || true
  grep -E '^[^ ]+:[0-9]+:[0-9]+: warning:' "$tmp/scan.raw" | LC_ALL=C sort -u >"$tmp/scan" || true
  local n
  n=$(wc -l <"$tmp/scan")
  if ((n == 0)) && ! grep -q 'scan-build: No bugs found' "$tmp/scan.raw"; then
    cat "$tmp/scan.raw" >&2
    n=1
  fi
  report scan-build "$n" "$tmp/scan"
  ((n == 0)) || echo "scan-build: the reports, with each path, are in $scan_tree/reports"
}

for analyzer in "${analyzers[@]}"; do
  case $analyzer in
    clang-tidy) run_clang_tidy ;;
    cppcheck) run_cppcheck ;;
    scan-build) run_scan_build ;;
    *) echo "usage: $0 [clang-tidy] [cppcheck] [scan-build]" >&2; exit 2 ;;
  esac
done
exit "$failed"
