#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The ABI gate of libvalueio.so.1: compares the shared library of the package
# tree (built by scripts/build-deb.sh, unstripped, with its debugging
# information) with the ABI recorded in packaging/libvalueio.so.<major>.abi, and
# fails on any difference abidiff reports: a symbol gone or added, a type or
# a parameter changed. The symbols file sees only names; a double parameter
# turned into a float keeps its name and breaks every caller.
#
#   scripts/test-abi.sh             the gate, as make test runs it
#   scripts/test-abi.sh --refresh   records the library as it is now, for
#                                   an intended change (docs/packaging.md)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh
echo "=== abi ==="

fail() { echo "test-abi: $*" >&2; exit 1; }
refresh=0
case ${1:-} in
  --refresh) refresh=1 ;;
  '') ;;
  *) echo "usage: $0 [--refresh]" >&2; exit 2 ;;
esac

tree=$(preset_dir package)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bash scripts/build-deb.sh "$tree" >"$tmp/build.log" 2>&1 ||
  { cat "$tmp/build.log" >&2; fail "the package tree did not build"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
library=$tree/valueio/libvalueio.so.$version
[[ -f $library ]] || fail "the package tree has no $library"
# One record per SONAME: a new major version starts a new one.
baseline=packaging/libvalueio.so.${version%%.*}.abi

# A text that depends on the library's interface alone: no source lines, no
# paths of the build, type ids from the types themselves.
abidw --no-show-locs --no-corpus-path --no-comp-dir-path --short-locs \
  --type-id-style hash "$library" >"$tmp/current.abi"

if ((refresh)); then
  cp "$tmp/current.abi" "$baseline"
  echo "test-abi: $baseline now records $library"
  git --no-pager diff --stat -- "$baseline" || true
  exit 0
fi

[[ -f $baseline ]] || fail "there is no $baseline: record one with $0 --refresh"
status=0
abidiff "$baseline" "$library" >"$tmp/report" 2>&1 || status=$?
if ((status != 0)); then
  cat "$tmp/report" >&2
  # abidiff's status is a set of bits: 1 an error of its own, 2 a wrong
  # call, 4 a change of the ABI, 8 a change that breaks callers.
  why=()
  ((status & 1)) && why+=("abidiff failed")
  ((status & 2)) && why+=("abidiff was called wrongly")
  ((status & 4)) && why+=("the ABI changed")
  ((status & 8)) && why+=("the change breaks programs built with the old library")
  fail "$(IFS=';'; echo "${why[*]}") (abidiff status $status). An intended addition" \
    "under a new version node: scripts/test-abi.sh --refresh; a break: a new SONAME" \
    "(docs/packaging.md, The ABI of libvalueio.so.1)"
fi
echo "libvalueio.so.$version: the ABI of $baseline"
