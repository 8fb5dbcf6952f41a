#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds keyway_<version>_<arch>.deb with CPack and checks it: the files it
# holds, its control fields, that the program in it is stripped and the manual
# page names the package's version. Then installs it with apt-get, runs
# keyway from the PATH with piped answers, and removes it again. Installing
# needs root (as in CI) or sudo without a password; without either, that
# part is left out with a note.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/release-tree.sh
echo "=== deb ==="

fail() { echo "test-deb: $*" >&2; exit 1; }
tmp=$(mktemp -d)
cleanup() { rm -rf "$tmp"; }
trap cleanup EXIT

build_release_tree
# Commands whose chatter is only worth seeing when they fail.
quietly() { "$@" >"$tmp/log" 2>&1 || { cat "$tmp/log" >&2; fail "$* failed"; }; }
quietly cpack -G DEB --config "$release_tree/CPackConfig.cmake" -B "$release_tree"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$release_tree/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb=$release_tree/keyway_${version}_${arch}.deb
[[ -f $deb ]] || fail "cpack made no $deb"

want_listing='./usr/
./usr/bin/
./usr/bin/keyway
./usr/share/
./usr/share/man/
./usr/share/man/man1/
./usr/share/man/man1/keyway.1.gz'
listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | LC_ALL=C sort)
[[ $listing == "$want_listing" ]] ||
  fail "the package holds other files than it should:
$(diff <(echo "$want_listing") <(echo "$listing") || true)"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == keyway ]] || fail "Package is $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version is $(field Version)"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is $(field Architecture)"
[[ $(field Section) == math ]] || fail "Section is $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] ||
  fail "Maintainer is not 'name <address>': $(field Maintainer)"
[[ $(field Depends) =~ (^|, )libc6\ \(\>=\ [0-9.]+\) ]] ||
  fail "Depends does not ask for a libc6 version: $(field Depends)"
[[ $(field Description) == "console calculator for shaft keys"$'\n'\ * ]] ||
  fail "Description has no summary line and long text: $(field Description)"

dpkg-deb -x "$deb" "$tmp/root"
file -b "$tmp/root/usr/bin/keyway" | grep -q ', stripped' ||
  fail "the program in the package is not stripped"
gzip -dc "$tmp/root/usr/share/man/man1/keyway.1.gz" |
  grep -q "^\.TH KEYWAY 1 .*\"keyway $version\"" ||
  fail "the manual page does not name version $version"

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "test-deb: not root and no sudo; the package is built and checked," \
       "but not installed"
  exit 0
fi
if dpkg-query -W -f='${Status}' keyway 2>/dev/null | grep -q "ok installed"; then
  fail "a keyway package is installed already; remove it first"
fi

apt_get() {
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -y -q \
    -o DPkg::Lock::Timeout=600 "$@"
}
# apt reads the package as its own unprivileged user, so it needs a place
# that user can read.
chmod 755 "$tmp"
cp "$deb" "$tmp/"
trap 'quietly apt_get purge keyway; cleanup' EXIT
quietly apt_get install --no-install-recommends "$tmp/${deb##*/}"

[[ $(command -v keyway) == /usr/bin/keyway ]] ||
  fail "keyway on the PATH is $(command -v keyway || echo nothing)"
[[ -f /usr/share/man/man1/keyway.1.gz ]] || fail "the manual page is not installed"
bash scripts/check-keyway-answers.sh keyway
