#!/bin/bash
# Takes the README's pictures of the web page: the page built by `make web`, opened from disk
# in headless Chromium and walked to the ailment list, in a window with real key presses
# (docs/web-page.png) and on an emulated phone held sideways with taps (docs/web-phone.png).
# Rerun it after the page or a screen changes:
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
node tests/web/screenshot.js "${WEB_BUILD:-build-web}/site/index.html" docs/web-page.png docs/web-phone.png
echo "Wrote docs/web-page.png and docs/web-phone.png"
