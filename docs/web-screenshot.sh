#!/bin/bash
# Takes the README's picture of the web page: the page built by `make web`, opened from disk
# in headless Chromium, walked to the ailment list with real key presses. Writes
# docs/web-page.png. Rerun it after the page or a screen changes:
#
#   docs/web-screenshot.sh
#
# Installs what it needs when run as root, and otherwise names the packages.
set -euo pipefail

cd "$(dirname "$0")/.."
source docs/virtual-display.sh
needPackages "chromium fonts-dejavu-core"
make web >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
node tests/web/screenshot.js "${WEB_BUILD:-build-web}/site/index.html" docs/web-page.png
echo "Wrote docs/web-page.png"
