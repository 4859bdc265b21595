#!/bin/bash
# Takes the README's screenshots from a real terminal: xterm, 80 x 25, on a virtual X
# display (Xvfb), with keys typed by xdotool. Writes docs/main-menu.png,
# docs/ailment-list.png and docs/herb-page.png. Rerun it after a screen changes:
#
#   docs/screenshots.sh
#
# Installs what it needs when run as root, and otherwise names the packages.
set -euo pipefail

cd "$(dirname "$0")/.."
docs=docs
program=build/thymewise
packages="xvfb xterm x11-apps xdotool imagemagick fonts-dejavu-core"

source docs/virtual-display.sh
needPackages "$packages"
[ -x "$program" ] || make build
startDisplay 1280x1024

# UTF-8, so the program draws its code page 437 boxes as Unicode, in a font that has them
# (at 15 points DejaVu Sans Mono's box lines meet from row to row; at 14 they leave gaps).
# allowSendEvents lets xterm take the keys xdotool sends.
LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color xterm -geometry 80x25 -u8 \
    -fa 'DejaVu Sans Mono' -fs 15 -bg black -fg '#d0d0d0' -cr '#d0d0d0' \
    -title Thymewise -xrm 'XTerm*allowSendEvents: true' -xrm 'XTerm*scrollBar: false' \
    -e "$program" &
pids+=($!)
window=$(xdotool search --sync --name '^Thymewise$' | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null || true

# Types keys, then gives the screen time to settle.
keys() {
    xdotool type --window "$window" --delay 50 "$1"
    sleep 1.5
}
key() {
    xdotool key --window "$window" "$1"
    sleep 1.5
}
shot() {
    import -window "$window" "$docs/$1"
    echo "wrote $docs/$1"
}

sleep 2          # the title screen
keys xx          # past the title and the advice notice
shot main-menu.png
keys a
shot ailment-list.png
keys 70          # the list's last number goes back to the menu
key Return
keys h
keys 35          # Anise
key Return
shot herb-page.png
keys x           # back to the herb list,
keys 68          # the menu,
key Return
key Escape       # and out
