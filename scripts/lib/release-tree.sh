# SPDX-License-Identifier: MIT
# Sourced by the install, package and Windows checks: configures and builds a
# release tree without the test suite. It is built at -O2, the level Debian
# builds its own packages at, and its warnings are errors as everywhere else.
release_tree=${BUILD_DIR:-build}/package

# build_release_tree [DIR [CMAKE-ARGUMENT...]]; DIR is release_tree unless given.
build_release_tree() {
  local dir=${1:-$release_tree}
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DBUILD_TESTING=OFF \
    -DKEYWAY_WERROR=ON "${@:2}" >/dev/null
  cmake --build "$dir" -j "${JOBS:-$(nproc)}"
}
