#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages keyway, libvalueio1 and libvalueio-dev as Debian
# builds its own: the preset package (for the prefix /usr, the program linked
# dynamically with the shared valueio) with the compiler and linker flags of
# dpkg-buildflags, all hardening features on (stack protector,
# _FORTIFY_SOURCE, relro, bindnow).
#   build-deb.sh [DIR [CMAKE-ARGUMENT...]]   the packages go to DIR (build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh
tree=${1:-$(preset_dir package)}

# The preset takes the flags from the environment; CMake itself reads no
# CPPFLAGS, so the preset puts them with the compilers' flags.
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)
eval "$flags"
cmake --preset package -B "$tree" "${@:2}" >/dev/null
cmake --build "$tree" -j "$preset_jobs"
cpack -G DEB --config "$tree/CPackConfig.cmake" -B "$tree" >/dev/null
ls "$tree"/*.deb
