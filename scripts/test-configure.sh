#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the ways other builds configure keyway, as packagers and other
# projects do:
# - a release build with -DBUILD_TESTING=OFF configures where neither GTest
#   nor libvterm can be found, and uses every variable it is given;
# - absolute install directories are written as they are in valueio.pc;
# - inside another project (add_subdirectory, as FetchContent does) valueio
#   installs with it, the other project's own exported library may link it,
#   and neither the tests, nor the keyway program, nor CPack's settings come
#   along; only valueio's targets are built there, and a parent's later
#   language level is kept;
# - the build tree itself is a package that find_package(valueio) takes.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "=== configure ==="

fail() { echo "test-configure: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
build=${BUILD_DIR:-build}/configure
rm -rf "$build"
jobs=${JOBS:-$(nproc)}

# Find modules that stop the configure when they are used: a machine
# without the test suite's dependencies.
mkdir -p "$tmp/no-test-deps"
for package in GTest PkgConfig; do
  echo "message(FATAL_ERROR \"${package} was looked for\")" \
    >"$tmp/no-test-deps/Find$package.cmake"
done
no_test_deps=(-DCMAKE_MODULE_PATH="$tmp/no-test-deps")

if cmake -S . -B "$build/with-tests" -G Ninja "${no_test_deps[@]}" >"$tmp/log" 2>&1; then
  fail "a configure with the tests succeeded without their dependencies"
fi
cmake -S . -B "$build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF "${no_test_deps[@]}" >"$tmp/log" 2>&1 ||
  { cat "$tmp/log" >&2; fail "a release configure without the tests failed"; }
if grep -A3 'Manually-specified variables were not used' "$tmp/log"; then
  fail "the configure did not use the variables above"
fi

# valueio.pc with an absolute library directory outside the prefix, staged
# under DESTDIR and read through pkg-config's sysroot.
tree=$build/absolute
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/opt/kw -DCMAKE_INSTALL_LIBDIR=/opt/kw/lib64 \
  -DCMAKE_INSTALL_INCLUDEDIR=/opt/kw-headers >/dev/null
cmake --build "$tree" -j "$jobs" --target valueio >/dev/null
DESTDIR=$tmp/stage cmake --install "$tree" --component valueio_development >/dev/null
pc=$tmp/stage/opt/kw/lib64/pkgconfig/valueio.pc
[[ -f $pc ]] || fail "valueio.pc is not in the absolute library directory"
want='prefix=/opt/kw
libdir=/opt/kw/lib64
includedir=/opt/kw-headers'
[[ $(grep -E '^(prefix|libdir|includedir)=' "$pc") == "$want" ]] ||
  fail "valueio.pc names other directories than it should:
$(grep -E '^(prefix|libdir|includedir)=' "$pc")"
read -ra pc_flags < <(PKG_CONFIG_LIBDIR=$tmp/stage/opt/kw/lib64/pkgconfig \
                      PKG_CONFIG_SYSROOT_DIR=$tmp/stage pkg-config --cflags --libs valueio)
c++ -std=c++20 -Wall -Wextra -Wpedantic -Werror examples/cut_list.cpp \
  "${pc_flags[@]}" -o "$tmp/cut_list"
bash scripts/check-example-answers.sh "$tmp/cut_list"

# A parent project with tests and packages of its own, whose exported
# library links valueio; and a program of a third project built with the
# parent's installed package.
parent=$tmp/parent
mkdir -p "$parent/src" "$tmp/consumer"
cat >"$parent/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.20)
project(parent VERSION 2.0 LANGUAGES CXX)
include(CTest)
add_subdirectory("$PWD" keyway)
add_library(lengths src/lengths.cpp)
target_include_directories(lengths PUBLIC
  \$<BUILD_INTERFACE:\${CMAKE_CURRENT_SOURCE_DIR}/src> \$<INSTALL_INTERFACE:include>)
target_link_libraries(lengths PUBLIC valueio::valueio)
install(TARGETS lengths EXPORT parentTargets ARCHIVE DESTINATION lib)
install(FILES src/lengths.h DESTINATION include)
install(EXPORT parentTargets NAMESPACE parent:: DESTINATION lib/cmake/parent)
file(WRITE \${CMAKE_CURRENT_BINARY_DIR}/parentConfig.cmake
  "include(CMakeFindDependencyMacro)\nfind_dependency(valueio)\n"
  "include(\\\${CMAKE_CURRENT_LIST_DIR}/parentTargets.cmake)\n")
install(FILES \${CMAKE_CURRENT_BINARY_DIR}/parentConfig.cmake DESTINATION lib/cmake/parent)
set(CPACK_PACKAGE_NAME parent)
include(CPack)
EOF
cat >"$parent/src/lengths.h" <<'EOF'
void print_length(double metres);
EOF
cat >"$parent/src/lengths.cpp" <<'EOF'
#include "lengths.h"
#include <valueio/valueio.h>
void print_length(double metres) { valueio::vpr("Length", &metres, "lf m\n"); }
EOF
cat >"$tmp/consumer/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(consumer LANGUAGES CXX)
find_package(parent REQUIRED)
add_executable(consumer main.cpp)
target_link_libraries(consumer PRIVATE parent::lengths)
EOF
cat >"$tmp/consumer/main.cpp" <<'EOF'
#include <lengths.h>
int main() { print_length(1234.5); }
EOF

cmake -S "$parent" -B "$build/parent" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "${no_test_deps[@]}" >"$tmp/log" 2>&1 ||
  { cat "$tmp/log" >&2; fail "the parent project does not configure"; }
# Only valueio is built there: none of the program's targets exist.
if ninja -C "$build/parent" -t targets all | grep -E '(^|/)(keyway(\.exe)?|libkeyway_[a-z_]+\.a): '; then
  fail "the parent project builds the targets above besides valueio"
fi
grep -qx 'set(CPACK_PACKAGE_NAME "parent")' "$build/parent/CPackConfig.cmake" ||
  fail "the parent project's CPack settings were overwritten"
cmake --build "$build/parent" -j "$jobs" >/dev/null
cmake --install "$build/parent" --prefix "$tmp/prefix" >/dev/null
headers=$(cd valueio/include && find . -name '*.h' | sed 's|^\./|./include/|')
want_files=$(LC_ALL=C sort <<EOF
./include/lengths.h
$headers
./lib/cmake/parent/parentConfig.cmake
./lib/cmake/parent/parentTargets-release.cmake
./lib/cmake/parent/parentTargets.cmake
./lib/cmake/valueio/valueioConfig.cmake
./lib/cmake/valueio/valueioConfigVersion.cmake
./lib/cmake/valueio/valueioTargets-release.cmake
./lib/cmake/valueio/valueioTargets.cmake
./lib/liblengths.a
./lib/libvalueio.a
./lib/pkgconfig/valueio.pc
./share/man/man3/valueio.3
EOF
)
got_files=$(cd "$tmp/prefix" && find . ! -type d | LC_ALL=C sort)
[[ $got_files == "$want_files" ]] ||
  fail "the parent project installs other files than it should:
$(diff <(echo "$want_files") <(echo "$got_files") || true)"

cmake -S "$tmp/consumer" -B "$tmp/consumer/build" -G Ninja \
  -DCMAKE_PREFIX_PATH="$tmp/prefix" >/dev/null
cmake --build "$tmp/consumer/build" >/dev/null
[[ $("$tmp/consumer/build/consumer") == "Length = 1,234.5 m" ]] ||
  fail "the consumer of the parent's package writes $("$tmp/consumer/build/consumer")"
# A parent's later language level is kept for valueio.
mkdir -p "$tmp/parent23"
cat >"$tmp/parent23/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.20)
project(parent23 LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 23)
add_subdirectory("$PWD" keyway)
get_target_property(standard valueio CXX_STANDARD)
file(WRITE \${CMAKE_BINARY_DIR}/standard.txt "\${standard}")
EOF
cmake -S "$tmp/parent23" -B "$build/parent23" -G Ninja "${no_test_deps[@]}" >"$tmp/log" 2>&1 ||
  { cat "$tmp/log" >&2; fail "a parent project at C++23 does not configure"; }
[[ $(cat "$build/parent23/standard.txt") == 23 ]] ||
  fail "a parent's C++23 became C++$(cat "$build/parent23/standard.txt") for valueio"
cmake --build "$build/parent23" -j "$jobs" >/dev/null || fail "valueio does not build at C++23"

# The build tree is a package: the example finds valueio there, uninstalled.
cmake --build "$build/release" -j "$jobs" --target valueio >/dev/null
cmake -S examples -B "$tmp/from-build-tree" -G Ninja \
  -DCMAKE_PREFIX_PATH="$PWD/$build/release" >"$tmp/log" 2>&1 ||
  { cat "$tmp/log" >&2; fail "find_package(valueio) does not take the build tree"; }
cmake --build "$tmp/from-build-tree" --target cut_list >/dev/null
bash scripts/check-example-answers.sh "$tmp/from-build-tree/cut_list"

echo "configure: without the test dependencies, absolute install directories," \
     "inside a parent project (alone, and at C++23), and from the build tree"
