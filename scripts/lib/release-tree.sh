# SPDX-License-Identifier: MIT
# Sourced by the install and Windows checks: configures and builds a release
# tree without the test suite. It is built at -O2, the level Debian builds its
# own packages at, and its warnings are errors as everywhere else.

# build_release_tree DIR [CMAKE-ARGUMENT...]
build_release_tree() {
  local dir=$1
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DBUILD_TESTING=OFF \
    -DKEYWAY_WERROR=ON "${@:2}" >/dev/null
  cmake --build "$dir" -j "${JOBS:-$(nproc)}"
}
