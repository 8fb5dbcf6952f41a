#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the archives for users without a package manager and checks them:
# the TGZ for Linux from the standalone build (preset install-static) and the
# ZIP for Windows from the cross build (preset windows). Each must hold one
# folder with the program, stripped, LICENSE and README.md, and nothing
# else; the Linux program must run on its own, straight from the archive.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh
echo "=== archives ==="

fail() { echo "test-archives: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# check_archive PRESET GENERATOR FOLDER PROGRAM LISTER: makes the archive and
# compares what it holds.
check_archive() {
  local preset=$1 generator=$2 folder=$3 program=$4 lister=$5 tree archive
  tree=$(preset_dir "$preset")
  preset_tree "$preset" >"$tmp/build.log" 2>&1 ||
    { cat "$tmp/build.log" >&2; fail "the tree $preset did not build"; }
  cpack -G "$generator" --config "$tree/CPackConfig.cmake" -B "$tmp/$preset" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; fail "cpack -G $generator failed in $tree"; }
  archive=$(find "$tmp/$preset" -maxdepth 1 -type f -name "$folder.*")
  [[ -f $archive ]] || fail "cpack -G $generator made no $folder archive: $(ls "$tmp/$preset")"
  local want got
  want=$(printf '%s\n' "$folder/$program" "$folder/LICENSE" "$folder/README.md" | LC_ALL=C sort)
  got=$($lister "$archive" | grep -v '/$' | LC_ALL=C sort)
  [[ $got == "$want" ]] || fail "$(basename "$archive") holds other files than it should:
$(diff <(echo "$want") <(echo "$got") || true)"
  mkdir -p "$tmp/unpacked-$preset"
  case $generator in
    TGZ) tar -xzf "$archive" -C "$tmp/unpacked-$preset" ;;
    ZIP) (cd "$tmp/unpacked-$preset" && unzip -q "$archive") ;;
  esac
  cmp -s "$tmp/unpacked-$preset/$folder/LICENSE" LICENSE || fail "$generator: LICENSE differs"
  cmp -s "$tmp/unpacked-$preset/$folder/README.md" README.md || fail "$generator: README.md differs"
  unpacked=$tmp/unpacked-$preset/$folder/$program
  echo "$(basename "$archive"): $(stat -c %s "$archive") bytes"
}
tar_list() { tar -tzf "$1"; }
zip_list() { unzip -Z1 "$1"; }

version=$(sed -n 's/^project(keyway VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
check_archive install-static TGZ "keyway-$version-Linux" keyway tar_list
file -b "$unpacked" | grep -q 'statically linked' || fail "the TGZ's keyway is not linked statically"
file -b "$unpacked" | grep -q ', stripped' || fail "the TGZ's keyway is not stripped"
bash scripts/check-keyway-answers.sh "$unpacked"

check_archive windows ZIP "keyway-$version-win64" keyway.exe zip_list
file -b "$unpacked" | grep -q '^PE32+ executable (console) x86-64' ||
  fail "the ZIP's keyway.exe is not a Windows console program"
if x86_64-w64-mingw32-objdump -h "$unpacked" | grep -q '\.debug_'; then
  fail "the ZIP's keyway.exe is not stripped"
fi
