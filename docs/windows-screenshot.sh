#!/bin/bash
# Takes the README's Windows screenshot: thymewise.exe in wine's console window (its own
# window, as Windows' console draws it), on a virtual X display (Xvfb), with keys typed by
# xdotool. Writes docs/windows-ailment-list.png. Needs `make windows` first.
set -euo pipefail

cd "$(dirname "$0")/.."
build=build-windows
packages="xvfb xdotool x11-apps imagemagick"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "The screenshot needs these packages:$missing"
    echo "Install them with: sudo apt-get install$missing"
    exit 1
fi
[ -f "$build/thymewise.exe" ] || make windows

display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
export DISPLAY=":$display" WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

wineconsole "Z:$(pwd -P | tr / '\\')\\$build\\thymewise.exe" >/dev/null 2>&1 &
pids+=($!)
window=$(xdotool search --sync --name 'thymewise' | head -1)

# Types keys, then gives the screen time to settle.
keys() {
    xdotool type --window "$window" --delay 50 "$1"
    sleep 1.5
}

sleep 3          # wine's first start, and the title screen
keys xxa         # past the title and the advice notice to the ailment list
xwd -id "$window" -silent | convert xwd:- docs/windows-ailment-list.png
echo "wrote docs/windows-ailment-list.png"
keys 70          # the list's last number goes back to the menu
xdotool key --window "$window" Return Escape
