#!/usr/bin/env bash
# The desktop entry's StartupWMClass is the class the running window really has: the program is
# started on an X server and its window's WM_CLASS is read with xprop. A desktop matches windows
# to entries by it, so a mismatch shows the calculator without its name and icon.
# Usage: check-wm-class.sh PROGRAM DESKTOP_ENTRY   (run under tools/with-x-server.sh)
set -euo pipefail
program=$1
entry=$2

scratch=$(mktemp -d)
pid=
cleanup() {
    local status=$?
    if [[ -n "$pid" ]]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
    exit $status
}
trap cleanup EXIT

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n "$expected" ]] || { echo "$entry has no StartupWMClass"; exit 1; }

QT_QPA_PLATFORM=xcb "$program" >"$scratch/log" 2>&1 &
pid=$!

# The program's own top-level window once it is mapped: Qt marks each window with its process.
window_of_program() {
    local id
    for id in $(xwininfo -root -children | sed -nE 's/^ +(0x[0-9a-f]+) .*/\1/p'); do
        xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$" || continue
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        echo "$id"
        return 0
    done
    return 1
}

# At most 20 s for the window to appear; it takes well under one on an idle machine.
window=
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended:"; cat "$scratch/log"; exit 1; }
    window=$(window_of_program) && break
    sleep 0.1
done
[[ -n "$window" ]] || { echo "no window of the program was mapped"; cat "$scratch/log"; exit 1; }

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS)
class=$(sed -nE 's/^WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"$/\1/p' <<<"$wm_class")
if [[ "$class" != "$expected" ]]; then
    echo "the window's class is '$class' ($wm_class); the desktop entry says '$expected'"
    exit 1
fi
echo "WM_CLASS $wm_class matches StartupWMClass"
