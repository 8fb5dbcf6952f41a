#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the RPMs keyway, libvalueio1 and valueio-devel: the preset rpm (for
# the prefix /usr, the libraries in /usr/lib64, the program linked
# dynamically with the shared valueio and without a RUNPATH) with the same
# hardened compiler and linker flags as the Debian packages, and the time
# stamps of the release at the top of packaging/changelog.
#   build-rpm.sh [DIR [CMAKE-ARGUMENT...]]   the packages go to DIR (build/rpm)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh
source scripts/lib/release-build.sh
tree=${1:-$(preset_dir rpm)}

# Libraries with both hash sections, the SysV one that RPM distributions
# still ask for and the GNU one.
export LDFLAGS="$LDFLAGS -Wl,--hash-style=both"
cmake --preset rpm -B "$tree" "${@:2}" >/dev/null
cmake --build "$tree" -j "$preset_jobs"
cpack -G RPM --config "$tree/CPackConfig.cmake" -B "$tree" >/dev/null
ls "$tree"/*.rpm
