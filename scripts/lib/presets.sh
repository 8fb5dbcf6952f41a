# SPDX-License-Identifier: MIT
# Sourced by the scripts that build: the trees of CMakePresets.json, which
# holds every build's settings. A preset's tree goes to $BUILD_DIR/<preset>
# (build/<preset>, the preset's own place, by default), and compiles and
# tests run at most $JOBS at a time. Trees elsewhere are given to cmake and
# ctest by their folder, as their presets cannot be pointed there.

preset_root=${BUILD_DIR:-build}
preset_jobs=${JOBS:-$(nproc)}

# preset_dir PRESET: the folder of that preset's tree.
preset_dir() { echo "$preset_root/$1"; }

# preset_configure PRESET [CMAKE-ARGUMENT...]: the preset's settings, and the
# arguments after them.
preset_configure() { cmake --preset "$1" -B "$(preset_dir "$1")" "${@:2}" >/dev/null; }

# preset_build PRESET [BUILD-ARGUMENT...]: everything, unless a --target is
# given.
preset_build() { cmake --build "$(preset_dir "$1")" -j "$preset_jobs" "${@:2}"; }

# preset_test PRESET: the tree's tests, as its test preset runs them.
preset_test() { ctest --test-dir "$(preset_dir "$1")" --output-on-failure -j "$preset_jobs"; }

# preset_tree PRESET [CMAKE-ARGUMENT...]: configures and builds the tree.
preset_tree() { preset_configure "$@" && preset_build "$1"; }
