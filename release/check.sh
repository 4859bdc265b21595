#!/usr/bin/env bash
# `make release-check`: the tarball of the committed tree is unpacked into two different
# folders and built in each (the second with another umask and time zone): the Debian packages
# that dpkg-buildpackage makes (the first folder's after its `make test`, without the
# build-time run of the suite; the second's with it) and the two Windows zips must be
# byte for byte the same, and the first folder's `make format-check` and `make test` must pass.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

tarball=$(BUILD="$BUILD" bash release/dist.sh)
top=$(basename "$tarball" .tar.gz)
work="$BUILD/release-check"
rm -rf "$work"
first="$work/first"
second="$work/the-second-folder"
mkdir -p "$first" "$second"
tar -xzf "$tarball" -C "$first"
tar -xzf "$tarball" -C "$second"

echo "== $first/$top: make format-check, make test, make package without the suite, make windows"
make -C "$first/$top" format-check
make -C "$first/$top" BUILD=build JOBS="$JOBS" test
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" make -C "$first/$top" BUILD=build JOBS="$JOBS" \
    package >/dev/null
make -C "$first/$top" BUILD=build JOBS="$JOBS" windows >/dev/null
echo "== $second/$top: make package, make windows, with umask 002 and the clock 14 hours ahead"
(umask 002 && export TZ='<+14>-14' &&
    make -C "$second/$top" BUILD=build JOBS="$JOBS" package >/dev/null &&
    make -C "$second/$top" BUILD=build JOBS="$JOBS" windows >/dev/null)

compared=()
for one in "$first/$top"/build/deb/*.deb "$first/$top"/build/deb/*.dsc \
    "$first/$top"/build/deb/*.tar.* "$first/$top"/build-windows/*.zip; do
    two="$second/$top/${one#"$first/$top/"}"
    if ! cmp -s "$one" "$two"; then
        echo "The two builds differ: $one $two" >&2
        if command -v diffoscope >/dev/null; then
            diffoscope --text - "$one" "$two" >&2 || true
        else
            echo "diffoscope (apt-get install diffoscope-minimal) would show where" >&2
        fi
        exit 1
    fi
    compared+=("$(basename "$one") ($(sha256sum <"$one" | cut -c1-16)...)")
done
[ "${#compared[@]}" -ge 5 ] || { echo "Too few files to compare: ${compared[*]}" >&2; exit 1; }
echo "release-check passed: $(basename "$tarball") builds and its tests pass; two builds give the same:"
printf '  %s\n' "${compared[@]}"
