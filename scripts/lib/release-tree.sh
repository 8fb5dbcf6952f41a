# Sourced by the install and package checks: configures and builds the
# release tree that both install from, without the test suite. It is built at
# -O2, the level Debian builds its own packages at, and its warnings are errors
# as everywhere else.
release_tree=${BUILD_DIR:-build}/package

build_release_tree() {
  cmake -S . -B "$release_tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DKEYWAY_BUILD_TESTS=OFF \
    -DKEYWAY_WERROR=ON >/dev/null
  cmake --build "$release_tree" -j "$(nproc)"
}
