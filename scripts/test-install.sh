#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs keyway and valueio into a temporary prefix, moves the prefix
# elsewhere, and checks that the moved tree works: the files it holds, that no
# path of the source, build or install tree is written in them, the installed
# keyway, the manual page, the example project built against the CMake
# package, and the same example built with pkg-config alone.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/release-tree.sh
echo "=== install ==="

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
build_release_tree
cmake --install "$release_tree" --prefix "$tmp/installed" >/dev/null
mv "$tmp/installed" "$tmp/moved"
prefix=$tmp/moved

fail() { echo "test-install: $*" >&2; exit 1; }

want_files='./bin/keyway
./include/valueio/export.h
./include/valueio/valueio.h
./include/valueio/valueio_c.h
./lib/cmake/valueio/valueioConfig.cmake
./lib/cmake/valueio/valueioConfigVersion.cmake
./lib/cmake/valueio/valueioTargets-release.cmake
./lib/cmake/valueio/valueioTargets.cmake
./lib/libvalueio.a
./lib/pkgconfig/valueio.pc
./share/man/man1/keyway.1
./share/man/man3/valueio.3'
got_files=$(cd "$prefix" && find . ! -type d | LC_ALL=C sort)
[[ $got_files == "$want_files" ]] ||
  fail "the install holds other files than it should:
$(diff <(echo "$want_files") <(echo "$got_files") || true)"

for path in "$PWD" "$(cd "$release_tree" && pwd -P)" "$tmp/installed"; do
  if grep -rlF "$path" "$prefix"; then
    fail "the files above have $path written in them"
  fi
done

[[ -z $(LC_ALL=C.UTF-8 MANWIDTH=80 groff -man -ww -z \
        "$prefix/share/man/man1/keyway.1" 2>&1) ]] ||
  fail "groff finds fault with the manual page"
[[ -z $(LC_ALL=C.UTF-8 MANWIDTH=80 groff -man -ww -z \
        "$prefix/share/man/man3/valueio.3" 2>&1) &&
   -z $(mandoc -Tlint "$prefix/share/man/man3/valueio.3" 2>&1) ]] ||
  fail "groff or mandoc finds fault with the library's manual page"

# The README's sample is the example's source, word for word, less its
# licence line.
diff <(sed -n '/^## Using valueio/,/^## /p' README.md |
       sed -n '/^```cpp$/,/^```$/p' | sed '1d;$d') \
     <(grep -v '^// SPDX-License-Identifier:' examples/cut_list.cpp) ||
  fail "the README's code sample is not examples/cut_list.cpp"

bash scripts/check-keyway-answers.sh "$prefix/bin/keyway"

cmake -S examples -B "$tmp/example" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$tmp/example"
bash scripts/check-example-answers.sh "$tmp/example/cut_list"

read -ra pc_flags < <(PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" \
                      pkg-config --cflags --libs valueio)
c++ -std=c++20 -Wall -Wextra -Wpedantic -Werror examples/cut_list.cpp \
  "${pc_flags[@]}" -o "$tmp/cut_list_pc"
bash scripts/check-example-answers.sh "$tmp/cut_list_pc"
