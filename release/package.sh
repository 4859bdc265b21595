#!/usr/bin/env bash
# `make package`: the Debian source and binary packages, built by dpkg-buildpackage -us -uc
# from a clean copy of the tree in $BUILD/deb/thymewise-<version>/, so that neither the tree
# nor its build folders are touched; the packages land beside the copy, in $BUILD/deb/.
# The copy is the tree as it is now (tools/tree-files): in a git checkout its files, committed
# or not, that git does not ignore; in an unpacked tarball everything but the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

version=$(cmake -P cmake/ProjectVersion.cmake)
out="$BUILD/deb"
tree="$out/thymewise-$version"
rm -rf "$out"
mkdir -p "$tree"
tools/tree-files | tar --null -T - -cf - | tar -xf - -C "$tree"
# The same modes whatever the umask of the one who builds: they go into the source package.
chmod -R u=rwX,go=rX "$tree"

log="$out/build.log"
echo "dpkg-buildpackage -us -uc in $tree (the log: $log)"
if ! (cd "$tree" && dpkg-buildpackage -us -uc -j"$JOBS") >"$log" 2>&1; then
    tail -60 "$log" >&2
    echo "make package: dpkg-buildpackage failed; the whole log is in $log" >&2
    exit 1
fi
ls "$out"/*.deb "$out"/*.changes
