#!/usr/bin/env bash
# Builds the program and the benchmarks, then runs them: `make bench` (docs/performance.md).
# BENCH_ARGS go to terminal_bench (e.g. "--runs 5 --copies 50"), MICRO_ARGS to micro_bench.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build-bench  # the bench preset's folder
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

tools/need-packages libbenchmark-dev libvterm-dev dialog whiptail

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$JOBS" >&2
# shellcheck disable=SC2086
"$BUILD/bench/terminal_bench" --program "$BUILD/thymewise" ${BENCH_ARGS:-}
echo
echo "## Microbenchmarks"
echo
# shellcheck disable=SC2086
"$BUILD/bench/micro_bench" ${MICRO_ARGS:-}
echo
"$BUILD/bench/lookup_bench" --program "$BUILD/thymewise"
echo
# The web page, built by make web, in headless Chromium, waited on for the harness's screens.
WEB_BUILD=${WEB_BUILD:-build-web}
cmake --build "$BUILD" -j "$JOBS" --target web_screens >&2
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >&2)
node bench/web/page_figures.js "$BUILD/harness/screens/web_screens" "$WEB_BUILD/site" "${WEB_RUNS:-20}"
echo
# Lighthouse, pinned in bench/web/package-lock.json, on a phone and a desktop.
(cd bench/web && npm ci --no-audit --no-fund --loglevel=error >&2)
node bench/web/lighthouse.js "$WEB_BUILD/site" "${LIGHTHOUSE_RUNS:-3}"
