#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages keyway, libvalueio1 and libvalueio-dev as Debian
# builds its own: the preset package (for the prefix /usr, the program linked
# dynamically with the shared valueio) with the compiler and linker flags of
# dpkg-buildflags, all hardening features on (stack protector,
# _FORTIFY_SOURCE, relro, bindnow). The packages are reproducible: every
# time stamp in them is that of the release at the top of packaging/changelog
# (SOURCE_DATE_EPOCH), and the compilers write paths relative to the sources
# (dpkg-buildflags maps the folder it runs in to "."), so a build of the same
# sources at another time, in another folder, makes the same bytes.
#   build-deb.sh [DIR [CMAKE-ARGUMENT...]]   the packages go to DIR (build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh
source scripts/lib/release-build.sh
tree=${1:-$(preset_dir package)}

cmake --preset package -B "$tree" "${@:2}" >/dev/null
cmake --build "$tree" -j "$preset_jobs"
cpack -G DEB --config "$tree/CPackConfig.cmake" -B "$tree" >/dev/null
ls "$tree"/*.deb
