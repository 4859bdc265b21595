#!/usr/bin/env bash
# `make release-check`: the tarball of the committed tree is unpacked into two different
# folders and built in each (one with another umask and time zone); the two .deb files must
# be byte for byte the same, and the first folder's `make test` must pass.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# The time the package's files carry: the newest changelog entry's, as Debian's tools take it.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l docs/changelog -STimestamp)}
export SOURCE_DATE_EPOCH

tarball=$(BUILD="$BUILD" bash release/dist.sh)
top=$(basename "$tarball" .tar.gz)
work="$BUILD/release-check"
rm -rf "$work"
first="$work/first"
second="$work/the-second-folder"
mkdir -p "$first" "$second"
tar -xzf "$tarball" -C "$first"
tar -xzf "$tarball" -C "$second"

echo "== $first/$top: make test, make package"
make -C "$first/$top" BUILD=build JOBS="$JOBS" test
make -C "$first/$top" BUILD=build JOBS="$JOBS" package >/dev/null
echo "== $second/$top: make package, with umask 002 and the clock 14 hours ahead"
(umask 002 && TZ='<+14>-14' make -C "$second/$top" BUILD=build JOBS="$JOBS" package >/dev/null)

one=$(ls "$first/$top"/build/*.deb)
two=$(ls "$second/$top"/build/*.deb)
if ! cmp -s "$one" "$two"; then
    echo "The two builds differ: $one $two" >&2
    if command -v diffoscope >/dev/null; then
        diffoscope --text - "$one" "$two" >&2 || true
    else
        echo "diffoscope (apt-get install diffoscope-minimal) would show where" >&2
    fi
    exit 1
fi
echo "release-check passed: $(basename "$tarball") builds and its tests pass;" \
    "two builds give the same $(basename "$one") ($(sha256sum <"$one" | cut -c1-16)...)"
