#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages keyway, libvalueio1 and libvalueio-dev as Debian
# builds its own: with the compiler and linker flags of dpkg-buildflags, all
# hardening features on (stack protector, _FORTIFY_SOURCE, relro, bindnow),
# for the prefix /usr, the program linked dynamically with the shared valueio.
#   build-deb.sh [DIR [CMAKE-ARGUMENT...]]    the packages go to DIR (build/deb)
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:-${BUILD_DIR:-build}/deb}

flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)
eval "$flags"
# CMake reads no CPPFLAGS: the preprocessor's flags go with the compilers'.
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_C_FLAGS="$CPPFLAGS $CFLAGS" -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" \
  -DBUILD_SHARED_LIBS=ON -DVALUEIO_ALSO_STATIC=ON -DKEYWAY_STATIC=OFF \
  -DBUILD_TESTING=OFF "${@:2}" >/dev/null
cmake --build "$tree" -j "${JOBS:-$(nproc)}"
cpack -G DEB --config "$tree/CPackConfig.cmake" -B "$tree" >/dev/null
ls "$tree"/*.deb
