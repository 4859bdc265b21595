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

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
        echo "Installing:$missing"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
    else
        echo "The screenshots need these packages:$missing"
        echo "Install them with: sudo apt-get install$missing"
        exit 1
    fi
fi

[ -x "$program" ] || make build

# A display nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
export DISPLAY=":$display"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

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
