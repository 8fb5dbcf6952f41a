#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages keyway, libvalueio1 and libvalueio-dev
# (scripts/build-deb.sh) and checks them: the files each holds, their control
# fields, lintian (no error and no warning), the hardening of the program and
# the library, and the manual page's version. Then installs them with
# apt-get, runs keyway from the PATH with piped answers, builds the example
# against the installed library (its CMake package, pkg-config, and the
# archive), and removes them again. Installing needs root (as in CI) or sudo
# without a password; without either, that part is left out with a note.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/presets.sh
echo "=== deb ==="

fail() { echo "test-deb: $*" >&2; exit 1; }
tmp=$(mktemp -d)
cleanup() { rm -rf "$tmp"; }
trap cleanup EXIT
# Commands whose chatter is only worth seeing when they fail.
quietly() { "$@" >"$tmp/log" 2>&1 || { cat "$tmp/log" >&2; fail "$* failed"; }; }

tree=$(preset_dir package)
rm -f "$tree"/*.deb
quietly bash scripts/build-deb.sh "$tree" -DKEYWAY_WERROR=ON
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
packages=(keyway libvalueio1 libvalueio-dev)
deb() { echo "$tree/${1}_${version}_${arch}.deb"; }
for p in "${packages[@]}"; do
  [[ -f $(deb "$p") ]] || fail "cpack made no $(deb "$p")"
done

# What each package holds, directories left out. Every public header of the
# library goes into the development package.
docs() { printf './usr/share/doc/%s/%s\n' "$1" changelog.gz "$1" copyright; }
lib=./usr/lib/$multiarch
headers=$(cd valueio/include && find . -name '*.h' | sed 's|^\./|./usr/include/|')
want_keyway="./usr/bin/keyway
$(docs keyway)
./usr/share/man/man1/keyway.1.gz"
want_libvalueio1="$lib/libvalueio.so.1
$lib/libvalueio.so.$version
$(docs libvalueio1)"
want_libvalueio_dev="$headers
$lib/cmake/valueio/valueioConfig.cmake
$lib/cmake/valueio/valueioConfigVersion.cmake
$lib/cmake/valueio/valueioTargets-none.cmake
$lib/cmake/valueio/valueioTargets.cmake
$lib/libvalueio.a
$lib/libvalueio.so
$lib/pkgconfig/valueio.pc
./usr/share/man/man3/valueio.3.gz
$(docs libvalueio-dev)"
for p in "${packages[@]}"; do
  want_var=want_${p//-/_}
  want=$(LC_ALL=C sort <<<"${!want_var}")
  got=$(dpkg-deb -c "$(deb "$p")" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
  [[ $got == "$want" ]] || fail "$p holds other files than it should:
$(diff <(echo "$want") <(echo "$got") || true)"
done

field() { dpkg-deb -f "$(deb "$1")" "$2"; }
summary() { field "$1" Description | head -1; }
for p in "${packages[@]}"; do
  [[ $(field "$p" Package) == "$p" ]] || fail "Package of $p is $(field "$p" Package)"
  [[ $(field "$p" Version) == "$version" ]] || fail "Version of $p is $(field "$p" Version)"
  [[ $(field "$p" Architecture) == "$arch" ]] ||
    fail "Architecture of $p is $(field "$p" Architecture)"
  [[ $(field "$p" Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] ||
    fail "Maintainer of $p is not 'name <address>': $(field "$p" Maintainer)"
  (($(field "$p" Description | wc -l) >= 4)) ||
    fail "$p has no extended description: $(field "$p" Description)"
done
[[ $(field keyway Section) == math ]] || fail "Section of keyway is $(field keyway Section)"
[[ $(field libvalueio1 Section) == libs ]] ||
  fail "Section of libvalueio1 is $(field libvalueio1 Section)"
[[ $(field libvalueio-dev Section) == libdevel ]] ||
  fail "Section of libvalueio-dev is $(field libvalueio-dev Section)"
[[ $(summary keyway) == "console calculator for shaft keys" ]] ||
  fail "keyway's summary is $(summary keyway)"
[[ $(summary libvalueio1) == "value input/output library for console programs" ]] ||
  fail "libvalueio1's summary is $(summary libvalueio1)"
[[ $(summary libvalueio-dev) == "$(summary libvalueio1) - development files" ]] ||
  fail "libvalueio-dev's summary is $(summary libvalueio-dev)"
# Depends: the C library's version from dpkg-shlibdeps, and the library
# package of this very version.
for p in keyway libvalueio1; do
  [[ $(field "$p" Depends) =~ (^|, )libc6\ \(\>=\ [0-9.]+\) ]] ||
    fail "Depends of $p does not ask for a libc6 version: $(field "$p" Depends)"
done
for p in keyway libvalueio-dev; do
  [[ $(field "$p" Depends) =~ (^|, )libvalueio1\ \(=\ $version\) ]] ||
    fail "Depends of $p does not ask for libvalueio1 $version: $(field "$p" Depends)"
done
control() { dpkg-deb --ctrl-tarfile "$(deb "$1")" | tar -xO "./$2"; }
[[ $(control libvalueio1 triggers) == "activate-noawait ldconfig" ]] ||
  fail "libvalueio1 does not activate the ldconfig trigger"
[[ $(control libvalueio1 shlibs) == "libvalueio 1 libvalueio1 (>= $version)" ]] ||
  fail "libvalueio1's shlibs file is $(control libvalueio1 shlibs)"
control libvalueio1 symbols | grep -qF '_ZN7valueio2cfEPKc@VALUEIO_1' ||
  fail "libvalueio1's symbols file does not list valueio::cf"

# lintian judges each package as Debian's archive would. Any error or
# warning fails; an override is allowed only with its reason written beside
# it.
for p in "${packages[@]}"; do
  lintian --fail-on error,warning --info --pedantic "$(deb "$p")" 2>"$tmp/lintian.err" ||
    { cat "$tmp/lintian.err" >&2; fail "lintian finds fault with $p"; }
done

for p in "${packages[@]}"; do dpkg-deb -x "$(deb "$p")" "$tmp/root"; done
program=$tmp/root/usr/bin/keyway
library=$tmp/root/${lib#./}/libvalueio.so.$version
file -b "$program" | grep -q ', stripped' || fail "the program in the package is not stripped"
readelf -d "$program" | grep -qF '[libvalueio.so.1]' ||
  fail "the program in the package does not load the shared valueio"
# Debian's hardening: stack protector, fortified functions, read-only
# relocations resolved at start, and a position-independent program.
for elf in "$program" "$library"; do
  readelf -lW "$elf" | grep -q GNU_RELRO || fail "$elf has no relro segment"
  readelf -dW "$elf" | grep -qE 'FLAGS.*(BIND_NOW|NOW)' || fail "$elf is not bound now"
  nm -D "$elf" | grep ' U __stack_chk_fail' >/dev/null || fail "$elf has no stack protector"
  nm -D "$elf" | grep -E ' U __[a-z]+_chk@' >/dev/null || fail "$elf calls no fortified function"
done
readelf -hW "$program" | grep -q 'DYN (Position-Independent Executable' ||
  fail "the program in the package is not position-independent"
gzip -dc "$tmp/root/usr/share/man/man1/keyway.1.gz" |
  grep -q "^\.TH KEYWAY 1 .*\"keyway $version\"" ||
  fail "the manual page does not name version $version"

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "test-deb: not root and no sudo; the packages are built and checked," \
       "but not installed"
  exit 0
fi
for p in "${packages[@]}"; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    fail "a $p package is installed already; remove it first"
  fi
done

apt_get() {
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -y -q \
    -o DPkg::Lock::Timeout=600 "$@"
}
# apt reads the packages as its own unprivileged user, so they need a place
# that user can read.
chmod 755 "$tmp"
debs=()
for p in "${packages[@]}"; do cp "$(deb "$p")" "$tmp/"; debs+=("$tmp/$(basename "$(deb "$p")")"); done
trap 'quietly apt_get purge "${packages[@]}"; cleanup' EXIT
quietly apt_get install --no-install-recommends "${debs[@]}"

[[ $(command -v keyway) == /usr/bin/keyway ]] ||
  fail "keyway on the PATH is $(command -v keyway || echo nothing)"
[[ -f /usr/share/man/man1/keyway.1.gz ]] || fail "the manual page is not installed"
bash scripts/check-keyway-answers.sh keyway

# The example, built against the installed library where the compilers find
# it by themselves: through its CMake package, through pkg-config, and
# linked with the archive.
quietly cmake -S examples -B "$tmp/example" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
quietly cmake --build "$tmp/example"
read -ra pc_flags < <(pkg-config --cflags --libs valueio)
c++ -std=c++20 -Wall -Wextra -Wpedantic -Werror examples/cut_list.cpp \
  "${pc_flags[@]}" -o "$tmp/cut_list_pc"
for example in "$tmp/example/cut_list" "$tmp/cut_list_pc"; do
  readelf -d "$example" | grep -qF '[libvalueio.so.1]' ||
    fail "$example does not load the shared valueio"
  bash scripts/check-example-answers.sh "$example"
done
c++ -std=c++20 -Wall -Wextra -Wpedantic -Werror examples/cut_list.cpp \
  -l:libvalueio.a -o "$tmp/cut_list_static"
if readelf -d "$tmp/cut_list_static" | grep -qF 'libvalueio'; then
  fail "the example linked with libvalueio.a still loads the shared valueio"
fi
bash scripts/check-example-answers.sh "$tmp/cut_list_static"
