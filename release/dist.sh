#!/usr/bin/env bash
# `make dist`: the committed tree (HEAD) as $BUILD/thymewise-<version>.tar.gz, whose
# top folder is thymewise-<version>/. Prints the tarball's path.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}

version=$(cmake -P cmake/ProjectVersion.cmake)
if ! git rev-parse --verify --quiet HEAD >/dev/null 2>&1; then
    echo "make dist: it packs the committed tree, so it needs the git repository" >&2
    exit 1
fi
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "make dist: uncommitted changes are left out of the tarball" >&2
fi

mkdir -p "$BUILD"
tarball="$BUILD/thymewise-$version.tar.gz"
git archive --format=tar.gz --prefix="thymewise-$version/" --output="$tarball" HEAD
echo "$tarball"
