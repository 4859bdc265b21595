#!/usr/bin/env bash
# tools/need-packages against stand-ins for id, dpkg-query, apt-get and lslocks, so that
# neither who runs it nor what this machine has installed matters, and nothing is installed:
# another user is told every missing package at once with the commands that install them;
# root gets those commands run, the package lists fetched once a run.
#   bash tests/tools/need-packages-test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
stand=$(mktemp -d)
trap 'rm -rf "$stand"' EXIT
mkdir "$stand/bin"
cat >"$stand/bin/id" <<'END'
#!/bin/sh
echo "$USER_ID"
END
cat >"$stand/bin/dpkg-query" <<'END'
#!/bin/sh
for package in $INSTALLED; do
    [ "$package" != "$3" ] || { printf 'install ok installed'; exit 0; }
done
exit 1
END
cat >"$stand/bin/apt-get" <<'END'
#!/bin/sh
echo "apt-get $*" >>"$APT_CALLS"
END
printf '#!/bin/sh\n' >"$stand/bin/lslocks"
chmod +x "$stand/bin/"*

failures=0
# check NAME USER_ID INSTALLED STAMP_EXISTS STATUS OUTPUT APT_CALLS -- ARGUMENT...
check() {
    local name=$1 userId=$2 installed=$3 stampExists=$4 wantStatus=$5 wantOutput=$6
    local wantCalls=$7
    shift 8
    local calls="$stand/calls" stamp="$stand/lists-fetched" status=0 output
    rm -f "$calls" "$stamp"
    [ "$stampExists" = no ] || : >"$stamp"
    : >"$calls"
    output=$(USER_ID=$userId INSTALLED=$installed APT_CALLS=$calls THYMEWISE_APT_UPDATED=$stamp \
        PATH="$stand/bin:$PATH" tools/need-packages "$@" 2>&1) || status=$?
    if [ "$status" != "$wantStatus" ] || [ "$output" != "$wantOutput" ] ||
        [ "$(cat "$calls")" != "$wantCalls" ]; then
        printf '%s: status %s, said:\n%s\napt-get was called:\n%s\n' "$name" "$status" \
            "$output" "$(cat "$calls")" >&2
        printf 'wanted status %s, saying:\n%s\nand apt-get called:\n%s\n\n' "$wantStatus" \
            "$wantOutput" "$wantCalls" >&2
        failures=$((failures + 1))
    fi
}

apt="apt-get -o DPkg::Lock::Timeout=300 -qq"
check "another user, packages missing from both groups" 1000 "make devscripts" no 1 \
    "Thymewise needs packages that are not installed: cmake g++ lintian autopkgtest
As root, install them with:
    apt-get install cmake g++
    apt-get install --no-install-recommends lintian autopkgtest
or with sudo before each command, if you have sudo." \
    "" -- cmake make g++ --no-install-recommends lintian devscripts make cmake autopkgtest
check "another user, missing from the second group only" 1000 "cmake" no 1 \
    "Thymewise needs packages that are not installed: devscripts
As root, install them with:
    apt-get install --no-install-recommends devscripts
or with sudo before each command, if you have sudo." \
    "" -- cmake --no-install-recommends devscripts
check "another user, everything installed" 1000 "cmake devscripts" no 0 "" "" -- \
    cmake --no-install-recommends devscripts
check "root, packages missing from both groups" 0 "make" no 0 \
    "Installing: cmake devscripts" \
    "$apt update
$apt install -y cmake
$apt install -y --no-install-recommends devscripts" -- cmake make --no-install-recommends devscripts
check "root, the lists fetched already this run" 0 "" yes 0 "Installing: cmake" \
    "$apt install -y cmake" -- cmake

[ "$failures" = 0 ] || exit 1
echo "need-packages: every case as wanted"
