#!/usr/bin/env bash
# `make stress`: the end-to-end suite and the wine suite, each RUNS times on cores 0 and 1
# beside LOAD busy loops pinned to the same two, so that a test that passes only on a quiet
# machine shows. Prints each test's runs and failures; ends with 1 if any failed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-wine}  # the wine preset's folder, which builds both suites
WINDOWS_BUILD=${WINDOWS_BUILD:-$PWD/$BUILD-windows}
RUNS=${RUNS:-10}
LOAD=${LOAD:-2}
cores=0,1
suiteLimit=30m  # a whole suite's run; each test has its own limits inside

# One wine server for every run, as the wine preset's tests have it: left to itself it ends a
# few seconds after its last program, and one that starts just then finds its connection reset.
export WINEPREFIX=$WINDOWS_BUILD/wineprefix WINEDEBUG=-all
wineserver -p </dev/null >/dev/null 2>&1 || true

loops=()
stopLoad() {
    local pid
    for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
}
trap stopLoad EXIT
trap 'exit 130' INT TERM HUP

logs=$(mktemp -d)
echo "Each suite $RUNS times on cores $cores beside $LOAD busy loops; logs in $logs"
for _ in $(seq "$LOAD"); do
    taskset -c "$cores" sh -c 'while :; do :; done' &
    loops+=($!)
done

broken=0
for run in $(seq "$RUNS"); do
    for suite in e2e wine_e2e; do
        log="$logs/$suite.$run.log"
        status=0
        THYMEWISE_WINDOWS_BUILD=$WINDOWS_BUILD taskset -c "$cores" \
            timeout --kill-after=10s "$suiteLimit" "$BUILD/tests/${suite}_test" >"$log" 2>&1 ||
            status=$?
        failed=$(grep -c '^\[  FAILED  \] .* ([0-9]* ms)$' "$log" || true)
        echo "run $run, $suite: status $status, $failed failed"
        # A suite that ends without its summary (a crash, the limit) breaks the run itself.
        if [ "$status" != 0 ] && ! grep -q '^\[==========\] .* ran\.' "$log"; then
            broken=$((broken + 1))
            tail -5 "$log"
        fi
    done
done

echo
printf '%-90s %5s %8s\n' test runs failures
cat "$logs"/*.log | awk '
    /^\[       OK \] .* \([0-9]+ ms\)$/ { name = $4; sub(/,$/, "", name); runs[name]++ }
    /^\[  FAILED  \] .* \([0-9]+ ms\)$/ {
        name = $4; sub(/,$/, "", name); runs[name]++; failures[name]++
    }
    END {
        for (name in runs) printf "%-90s %5d %8d\n", name, runs[name], failures[name]
    }' | sort
total=$(cat "$logs"/*.log | grep -c '^\[  FAILED  \] .* ([0-9]* ms)$' || true)
echo "$total failed test runs, $broken broken suite runs"
[ "$total" = 0 ] && [ "$broken" = 0 ]
