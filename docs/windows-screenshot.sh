#!/bin/bash
# Takes the README's Windows screenshot: thymewise.exe in wine's console window (its own
# window, as Windows' console draws it), on a virtual X display (Xvfb), with keys typed by
# xdotool. Writes docs/windows-ailment-list.png. Needs `make windows` first.
set -euo pipefail

cd "$(dirname "$0")/.."
build=build-windows
packages="xvfb xdotool x11-apps imagemagick"
source docs/virtual-display.sh
needPackages "$packages"
[ -f "$build/thymewise.exe" ] || make windows
startDisplay 1024x768
export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all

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
