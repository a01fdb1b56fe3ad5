#!/usr/bin/env bash
# Saves a picture of the calculator as it looks right after start, or right after its pi key was
# clicked. The program runs on a virtual X server (tools/with-x-server.sh) under a small window
# manager, which draws the title bar and activates the window, as a desktop would.
# Usage: tools/screenshot.sh [--pi] [--scale N] [PROGRAM [PICTURE]]
#   --pi       click the pi key first
#   --scale N  run the window at QT_SCALE_FACTOR=N (a whole number)
#   PROGRAM    build/Project2
#   PICTURE    docs/screenshot.png, docs/screenshot-pi.png, docs/screenshot-pi-scale2.png, ...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pi=
scale=1
while [[ $# -gt 0 ]]; do
    case $1 in
    --pi) pi=1 && shift ;;
    --scale) [[ ${2:-} =~ ^[1-9]$ ]] || { echo "screenshot: --scale takes 1 to 9" >&2; exit 2; }
        scale=$2 && shift 2 ;;
    *) break ;;
    esac
done
name=screenshot${pi:+-pi}
if [[ $scale -ne 1 ]]; then
    name+=-scale$scale
fi
program=$(realpath -m "${1:-$root/build/Project2}")
picture=$(realpath -m "${2:-$root/docs/$name.png}")
title="Quorvel Calculator v1.1"

if [[ -z "${QUORVEL_X_SERVER:-}" ]]; then
    "$root/tools/setup-deps.sh" x-server screenshot
    if [[ ! -x "$program" ]]; then
        echo "screenshot: $program was not built (make build)" >&2
        exit 1
    fi
    mkdir -p "$(dirname "$picture")"
    exec "$root/tools/with-x-server.sh" --screen "$((640 * scale))x$((480 * scale))x24" \
        "$0" ${pi:+--pi} --scale "$scale" "$program" "$picture"
fi

# Waits up to five seconds for a command to print a line that matches a pattern.
wait_for() {
    local pattern=$1
    shift
    for _ in $(seq 50); do
        "$@" 2>/dev/null | grep -q -- "$pattern" && return 0
        sleep 0.1
    done
    echo "screenshot: gave up waiting for '$pattern' from: $*" >&2
    exit 1
}

calculator=
openbox --config-file "$root/tools/screenshot/openbox.xml" 2>/dev/null &
manager=$!
trap 'kill $manager $calculator 2>/dev/null || true' EXIT
wait_for "window id" xprop -root _NET_SUPPORTING_WM_CHECK

QT_SCALE_FACTOR=$scale "$program" &
calculator=$!
wait_for "Window id" xwininfo -name "$title"
window=$(xwininfo -name "$title" | awk '/Window id:/ {print $4}')
wait_for "=" xprop -id "$window" _NET_FRAME_EXTENTS # managed and framed
sleep 1 # activated, FormActivate run and painted
if [[ -n $pi ]]; then
    # The pi key's centre in the layout, then the pointer away so no key is hovered or hinted.
    xdotool mousemove --window "$window" $((144 * scale)) $((96 * scale)) click 1
    xdotool mousemove 0 0
    sleep 1
fi
# The client area's place and the frame the window manager drew around it give the crop.
read -r x y width height < <(xwininfo -name "$title" | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' |
    awk '{print $3, $4, $5, $6}')
import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" \
    +repage "$picture"
echo "screenshot: saved $picture"
