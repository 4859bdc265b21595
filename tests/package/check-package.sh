#!/usr/bin/env bash
# The Debian packages that `make package` built in DIR, checked as Debian checks them: the
# binary package's fields and files, lintian on the source and binary packages, hardening-check
# on the packaged program, and the autopkgtest tests on the package installed.
#   bash tests/package/check-package.sh build/deb
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=$1
version=$(cmake -P cmake/ProjectVersion.cmake)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb="$dir/thymewise_${version}_${arch}.deb"
changes="$dir/thymewise_${version}_${arch}.changes"
fail() {
    printf 'check-package: %b\n' "$*" >&2
    exit 1
}
# A check that cannot run here is skipped with why; in CI (CI=true) that fails instead, so
# that CI is never green without it.
skip() {
    [ "${CI:-}" != true ] || fail "$* (in CI every check must run: make package-check installs" \
        "what they need)"
    echo "check-package: $*"
}
[ -f "$deb" ] && [ -f "$changes" ] || fail "no $deb and $changes: make package builds them"

fields=$(dpkg-deb --field "$deb" Package Version Section Maintainer)
want="Package: thymewise
Version: $version
Section: misc
Maintainer: Thymewise developers <devel@thymewise.invalid>"
[ "$fields" = "$want" ] || fail "$deb has the fields:\n$fields\nnot:\n$want"
# dpkg-shlibdeps found the libraries; the C++ runtime among them, so that its security
# updates reach the program.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libncursesw6 libtinfo6 libstdc++6; do
    [[ " $depends," == *" $library "* || " $depends," == *" $library,"* ]] ||
        fail "$deb does not depend on $library: Depends: $depends"
done

files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
want="./usr/bin/thymewise
./usr/share/bash-completion/completions/thymewise
./usr/share/doc/thymewise/changelog.gz
./usr/share/doc/thymewise/copyright
./usr/share/man/man1/thymewise.1.gz"
[ "$files" = "$want" ] || fail "$deb holds:\n$files\nnot:\n$want"
root="$dir/unpacked"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
cmp -s debian/copyright "$root/usr/share/doc/thymewise/copyright" ||
    fail "the packaged copyright is not debian/copyright"
gzip -dc "$root/usr/share/doc/thymewise/changelog.gz" | cmp -s debian/changelog - ||
    fail "the packaged changelog is not debian/changelog"
[ "$("$root/usr/bin/thymewise" --version)" = "thymewise $version" ] ||
    fail "the packaged program is not version $version"
echo "check-package: $(basename "$deb") has its fields and its files"

for tool in lintian hardening-check; do
    command -v "$tool" >/dev/null || skip "$tool is not installed: its check is skipped"
done
cmake -DCHANGES="$changes" -P tests/package/CheckLintian.cmake
cmake -DDEB="$deb" -P tests/package/CheckHardening.cmake

# The null runner tests on this machine: it installs the package here, which takes root.
if ! command -v autopkgtest >/dev/null; then
    skip "autopkgtest is not installed: the tests of the installed package are skipped" \
        "(apt-get install autopkgtest)"
elif [ "$(id -u)" != 0 ]; then
    skip "autopkgtest's null runner installs the package on this machine, which takes root:" \
        "skipped (run make package-check as root, or autopkgtest $changes -- null)"
else
    # Another install may hold the package manager's lock: apt waits for it, and where dpkg
    # (which does not wait) finds it held, the tests run again once it is free.
    log="$dir/autopkgtest.log"
    echo 'DPkg::Lock::Timeout "600";' >"$dir/apt.conf"
    for attempt in 1 2 3; do
        rm -rf "$dir/autopkgtest"
        if APT_CONFIG=${APT_CONFIG:-$(realpath "$dir/apt.conf")} \
            autopkgtest --output-dir "$dir/autopkgtest" "$changes" -- null >"$log" 2>&1; then
            break
        fi
        if [ "$attempt" = 3 ] || ! grep -qiE 'could not get lock|locked by another process' "$log"; then
            tail -40 "$log" >&2
            fail "autopkgtest $changes -- null failed; the whole log is in $log"
        fi
        echo "check-package: the package manager is busy elsewhere: waiting for it"
        apt-get -o DPkg::Lock::Timeout=600 -qq install autopkgtest >/dev/null 2>&1 || true
    done
    sed "s/^/autopkgtest: /" "$dir/autopkgtest/summary"
fi
