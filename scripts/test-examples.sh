#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The examples, built as other projects would build them against an installed
# valueio: the C program with CMake and with pkg-config alone, the same calls
# through the C and the C++ interface (which must write the same bytes), and
# then every example of the README and docs/, run and compared with what
# they show.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/release-tree.sh
echo "=== examples ==="

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "test-examples: $*" >&2; exit 1; }

build_release_tree
cmake --install "$release_tree" --prefix "$tmp/prefix" >/dev/null
prefix=$tmp/prefix
read -ra pc_static < <(PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" \
                       pkg-config --cflags --libs --static valueio)
c_flags=(-std=c11 -Wall -Wextra -Wpedantic -Werror)
cxx_flags=(-std=c++20 -Wall -Wextra -Wpedantic -Werror)

for project in examples examples/units; do
  cmake -S "$project" -B "$tmp/build/$project" -G Ninja \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$tmp/build/$project" >/dev/null
done

# The C program linked by pkg-config alone answers as the CMake one does.
cc "${c_flags[@]}" examples/units/units.c "${pc_static[@]}" -o "$tmp/units_pc"
for answers in '' '12\n1000\n' 'long\n-1\n'; do
  [[ $(printf "$answers" | "$tmp/units_pc") == \
     "$(printf "$answers" | "$tmp/build/examples/units/units")" ]] ||
    fail "units built with pkg-config answers '$answers' otherwise"
done

cc "${c_flags[@]}" tests/c_interface/calls.c "${pc_static[@]}" -o "$tmp/calls_c"
c++ "${cxx_flags[@]}" tests/c_interface/calls.cpp "${pc_static[@]}" \
  -o "$tmp/calls_cpp"
bash tests/c_interface/same-bytes.sh "$tmp/calls_c" "$tmp/calls_cpp" \
  tests/c_interface/answers.txt ||
  fail "the C interface writes other bytes than the C++ one"

python3 scripts/check-docs.py --path "$prefix/bin" \
  --link "build/examples=$tmp/build/examples" \
  --link "build/units=$tmp/build/examples/units" \
  README.md docs/*.md
