#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the RPMs keyway, libvalueio1 and valueio-devel (scripts/build-rpm.sh)
# and checks them: the files each holds, their licence, summaries and
# dependencies, rpmlint with packaging/rpmlint.toml (no error and no
# warning), no RUNPATH in their programs and libraries, and the packaged
# keyway's answers, run from the unpacked packages.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh
echo "=== rpm ==="

fail() { echo "test-rpm: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

tree=$(preset_dir rpm)
rm -f "$tree"/*.rpm
bash scripts/build-rpm.sh "$tree" -DKEYWAY_WERROR=ON >"$tmp/build.log" 2>&1 ||
  { cat "$tmp/build.log" >&2; fail "the RPMs did not build"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
packages=(keyway libvalueio1 valueio-devel)
rpm_of() { echo "$tree/$1-$version-1.x86_64.rpm"; }
for p in "${packages[@]}"; do
  [[ -f $(rpm_of "$p") ]] || fail "cpack made no $(rpm_of "$p")"
done

# What each package holds, directories left out.
headers=$(cd valueio/include && find . -name '*.h' | sed 's|^\./|/usr/include/|')
want_keyway="/usr/bin/keyway
/usr/share/licenses/keyway/LICENSE
/usr/share/man/man1/keyway.1.gz"
want_libvalueio1="/usr/lib64/libvalueio.so.1
/usr/lib64/libvalueio.so.$version
/usr/share/licenses/libvalueio1/LICENSE"
want_valueio_devel="$headers
/usr/lib64/cmake/valueio/valueioConfig.cmake
/usr/lib64/cmake/valueio/valueioConfigVersion.cmake
/usr/lib64/cmake/valueio/valueioTargets-none.cmake
/usr/lib64/cmake/valueio/valueioTargets.cmake
/usr/lib64/libvalueio.a
/usr/lib64/libvalueio.so
/usr/lib64/pkgconfig/valueio.pc
/usr/share/licenses/valueio-devel/LICENSE
/usr/share/man/man3/valueio.3.gz"
query() { rpm -qp --qf "$2" "$(rpm_of "$1")"; }
for p in "${packages[@]}"; do
  want_var=want_${p//-/_}
  want=$(LC_ALL=C sort <<<"${!want_var}")
  got=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$(rpm_of "$p")" |
        awk '$1 !~ /^d/ {print $2}' | LC_ALL=C sort)
  [[ $got == "$want" ]] || fail "$p holds other files than it should:
$(diff <(echo "$want") <(echo "$got") || true)"
  [[ $(query "$p" '%{LICENSE}') == MIT ]] || fail "the licence of $p is $(query "$p" '%{LICENSE}')"
  (($(query "$p" '%{DESCRIPTION}' | wc -l) >= 4)) || fail "$p has no real description"
done
[[ $(query keyway '%{SUMMARY}') == "Console calculator for shaft keys" ]] ||
  fail "keyway's summary is $(query keyway '%{SUMMARY}')"
[[ $(query libvalueio1 '%{SUMMARY}') == "Value input/output library for console programs" ]] ||
  fail "libvalueio1's summary is $(query libvalueio1 '%{SUMMARY}')"
rpm -qp --requires "$(rpm_of keyway)" | grep -qx 'libvalueio.so.1()(64bit)' ||
  fail "keyway does not require the shared valueio"
rpm -qp --provides "$(rpm_of libvalueio1)" | grep -qx 'libvalueio.so.1()(64bit)' ||
  fail "libvalueio1 does not provide libvalueio.so.1"
rpm -qp --requires "$(rpm_of valueio-devel)" | grep -qx "libvalueio1 = $version-1" ||
  fail "valueio-devel does not require libvalueio1 of its release"

rpms=()
for p in "${packages[@]}"; do rpms+=("$(realpath "$(rpm_of "$p")")"); done
rpmlint --strict -c packaging/rpmlint.toml "${rpms[@]}" >"$tmp/rpmlint" 2>&1 ||
  { cat "$tmp/rpmlint" >&2; fail "rpmlint finds fault with the RPMs"; }

# Unpacked, the program runs with the library beside it; neither carries a
# search path for libraries, as both lie where the loader looks.
mkdir -p "$tmp/root"
for rpm in "${rpms[@]}"; do
  (cd "$tmp/root" && rpm2cpio "$rpm" | cpio -idm --quiet)
done
for elf in "$tmp/root/usr/bin/keyway" "$tmp/root/usr/lib64/libvalueio.so.$version"; do
  if search=$(readelf -dW "$elf" | grep -E '\((RUNPATH|RPATH)\)'); then
    fail "${elf#"$tmp/root"} has a search path for libraries: $search"
  fi
done
LD_LIBRARY_PATH=$tmp/root/usr/lib64 bash scripts/check-keyway-answers.sh "$tmp/root/usr/bin/keyway"
