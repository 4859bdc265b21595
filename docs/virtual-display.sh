# Sourced by the screenshot scripts: the packages they need, and a virtual X display
# (Xvfb) of its own that is stopped, with everything started beside it, on exit.
#
#   needPackages "xvfb xdotool ..."   installs them as root, otherwise names them and stops
#                                     (tools/need-packages; run from the top of the tree)
#   startDisplay 1280x1024            picks a free display, exports DISPLAY, waits for it
#   pids+=($!)                        after starting a program there, so it is stopped too

needPackages() {
    # shellcheck disable=SC2086  # one word a package
    tools/need-packages $1 || exit 1
}

pids=()
stopDisplay() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}

startDisplay() {
    local display=99
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    export DISPLAY=":$display"
    trap stopDisplay EXIT
    Xvfb "$DISPLAY" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xdotool getmouselocation >/dev/null 2>&1 && return 0
        sleep 0.1
    done
}
