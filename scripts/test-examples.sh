#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The examples, built as other projects would build them against an installed
# valueio, static and shared: the C program with CMake and with pkg-config
# alone, and the same calls through the C and the C++ interface, which must
# write the same bytes. Then every example of the project's Markdown files
# (the README, docs/ and any other), run and compared with what it shows, and
# every link between them followed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "test-examples: $*" >&2; exit 1; }
c_flags=(-std=c11 -Wall -Wextra -Wpedantic -Werror)
cxx_flags=(-std=c++20 -Wall -Wextra -Wpedantic -Werror)

# check_examples NAME: installs the tree of the preset install-NAME into
# $tmp/NAME/prefix and builds the examples into $tmp/NAME/build.
check_examples() {
  local name=$1
  echo "=== examples ($name) ==="
  local tree dir=$tmp/$name
  tree=$(preset_dir "install-$name")
  preset_tree "install-$name"
  cmake --install "$tree" --prefix "$dir/prefix" >/dev/null
  local prefix=$dir/prefix pc_static
  export LD_LIBRARY_PATH=$prefix/lib
  read -ra pc_static < <(PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" \
                         pkg-config --cflags --libs --static valueio)

  local project
  for project in examples examples/units; do
    cmake -S "$project" -B "$dir/build/$project" -G Ninja \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build "$dir/build/$project" >/dev/null
  done

  # The C program linked by pkg-config alone answers as the CMake one does.
  cc "${c_flags[@]}" examples/units/units.c "${pc_static[@]}" -o "$dir/units_pc"
  local answers
  for answers in '' '12\n1000\n' 'long\n-1\n'; do
    [[ $(printf "$answers" | "$dir/units_pc") == \
       "$(printf "$answers" | "$dir/build/examples/units/units")" ]] ||
      fail "units built with pkg-config answers '$answers' otherwise"
  done

  cc "${c_flags[@]}" tests/c_interface/calls.c "${pc_static[@]}" -o "$dir/calls_c"
  c++ "${cxx_flags[@]}" tests/c_interface/calls.cpp "${pc_static[@]}" \
    -o "$dir/calls_cpp"
  bash tests/c_interface/same-bytes.sh "$dir/calls_c" "$dir/calls_cpp" \
    tests/c_interface/answers.txt ||
    fail "the C interface writes other bytes than the C++ one"
  unset LD_LIBRARY_PATH
}

check_examples static
check_examples shared

# The Markdown files that git tracks or would track, so that an example moved
# to a new file stays checked; outside a git checkout, those of the tree.
if ! markdown=$(git ls-files --cached --others --exclude-standard -- '*.md' 2>/dev/null); then
  markdown=$(find . -name '*.md' -not -path './build*' -not -path './.git/*' | sed 's|^\./||')
fi
mapfile -t markdown < <(LC_ALL=C sort <<<"$markdown")
python3 scripts/check-docs.py --path "$tmp/static/prefix/bin" \
  --link "build/examples=$tmp/static/build/examples" \
  --link "build/units=$tmp/static/build/examples/units" \
  "${markdown[@]}"
