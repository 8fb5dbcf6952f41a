#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages twice from the same sources, copied into two
# folders of different names and path lengths, one build after the other
# (so at two different times), and requires every .deb of the one to be
# byte for byte the .deb of the other: anyone can then rebuild a release
# and check that its packages came from these sources.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "=== reproducible ==="

fail() { echo "test-reproducible: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The sources as they are in the work tree, uncommitted changes included.
copies=("$tmp/a/keyway" "$tmp/second-build/keyway-sources")
for copy in "${copies[@]}"; do
  mkdir -p "$copy"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ ! -e $file ]] || printf '%s\0' "$file"; done |
    xargs -0 cp --parents -t "$copy"
  [[ -f $copy/CMakeLists.txt ]] || fail "could not copy the sources to $copy"
done

builds=()
for copy in "${copies[@]}"; do
  # Builds started within the same second could share time stamps that
  # ought not to be in the packages at all.
  while [[ ${#builds[@]} -gt 0 && $(date +%s) == "${started:-}" ]]; do sleep 0.2; done
  started=$(date +%s)
  bash "$copy/scripts/build-deb.sh" "$copy/build/package" -DKEYWAY_WERROR=ON \
    >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log" >&2; fail "the build in $copy failed"; }
  builds+=("$copy/build/package")
done

first=${builds[0]} second=${builds[1]}
count=0 differ=0
for deb in "$first"/*.deb; do
  name=$(basename "$deb")
  count=$((count + 1))
  [[ -f $second/$name ]] || fail "the second build made no $name"
  if [[ $(sha256sum <"$deb") != $(sha256sum <"$second/$name") ]]; then
    differ=$((differ + 1))
    echo "test-reproducible: $name differs between the builds in ${copies[0]} and ${copies[1]}:" >&2
    # Where: the archive's members, then the files inside with their times.
    diff <(ar tv "$deb") <(ar tv "$second/$name") >&2 || true
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$second/$name") >&2 || true
    dpkg-deb -x "$deb" "$tmp/unpacked-1"
    dpkg-deb -x "$second/$name" "$tmp/unpacked-2"
    diff -r "$tmp/unpacked-1" "$tmp/unpacked-2" >&2 || true
    rm -rf "$tmp/unpacked-1" "$tmp/unpacked-2"
  fi
done
((count == 3)) || fail "the build made $count packages, not 3"
((differ == 0)) || fail "$differ of $count packages are not reproducible"
echo "$count packages built twice, at two paths and two times: identical"
sha256sum "$first"/*.deb | sed "s|$first/||"
