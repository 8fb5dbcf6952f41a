#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds keyway.exe with mingw-w64, checks that it needs no DLL of the
# GCC run-time, and runs the answer checks on it under wine: through pipes,
# and on a terminal, where the Windows console code sets up the screen. Also
# installs the cross build and builds the cut_list example for Windows against
# it. Wine runs without a display, in a prefix of its own that is removed at
# the end.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh
echo "=== windows ==="

fail() { echo "test-windows: $*" >&2; exit 1; }
build=$(preset_dir windows)
tmp=$(mktemp -d)
export WINEPREFIX=$tmp/wine WINEDEBUG=-all WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  if [[ -d $WINEPREFIX ]]; then wineserver -k 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

preset_tree windows
# The example is cross-built with the toolchain of the preset.
toolchain=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")
exe=$build/app/keyway.exe
file -b "$exe" | grep -q '^PE32+ executable (console) x86-64' ||
  fail "$exe is not a 64-bit Windows console program: $(file -b "$exe")"
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
if grep -iE 'libstdc|libgcc|libwinpthread' <<<"$dlls"; then
  fail "$exe needs the GCC run-time DLLs above"
fi

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
cmake -S examples -B "$tmp/example" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -Dvalueio_DIR="$tmp/prefix/lib/cmake/valueio" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$tmp/example"

# Wine's first start makes the prefix and has things to say; later runs keep
# quiet, so standard error holds only what the program writes.
wine wineboot --init >"$tmp/wineboot.log" 2>&1 ||
  { cat "$tmp/wineboot.log" >&2; fail "wine cannot start"; }
bash scripts/check-keyway-answers.sh wine "$exe"
bash scripts/check-example-answers.sh wine "$tmp/example/cut_list.exe"

# On a terminal wine gives the program a console: the same answers then go
# through the Windows console code (but for values too long for its 80
# columns), and what it makes of the screen shows in wine's drawing as yellow
# (bright, 93) on green (42) and an erased display.
bash scripts/check-keyway-answers.sh --no-long \
  bash scripts/lib/wine-console.sh "$exe" "$tmp/console"
grep -q $'\e\\[0;93;42m' "$tmp/console" ||
  fail "keyway.exe on a console does not show yellow on green"
grep -q $'\e\\[2J' "$tmp/console" ||
  fail "keyway.exe on a console does not erase the display"
