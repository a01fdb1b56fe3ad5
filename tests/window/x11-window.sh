#!/usr/bin/env bash
# Starts the calculator on a virtual X server without a window manager and reads what it tells
# window managers: fixed size hints, Motif hints for a fixed dialog frame, one 32-pixel icon; and
# that it draws the script and the condensed face from their OpenType files, not from the Type 1
# copies Debian installs beside them (the font configuration it reads at start says so), also when
# started with a desktop's start-up token, which has it read that configuration later. Then runs
# the X11 window tests on the same server.
# Usage: x11-window.sh PROGRAM X11_TESTS   (run under tools/with-x-server.sh)
set -uo pipefail
program=$1
x11_tests=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
window=
# Up to 30 s: a build with the sanitizers starts several times slower.
for _ in $(seq 300); do
    window=$(xwininfo -root -tree | awk '/"Quorvel Calculator v1.1"/ {print $1; exit}')
    [[ -n "$window" ]] && break
    sleep 0.1
done
if [[ -z "$window" ]]; then
    echo "FAIL: the calculator's window did not appear"
    exit 1
fi

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "program specified minimum size: 289 by 351" <<<"$hints" || fail "minimum size: $hints"
grep -q "program specified maximum size: 289 by 351" <<<"$hints" || fail "maximum size: $hints"

motif=$(xprop -id "$window" _MOTIF_WM_HINTS)
[[ "$motif" == "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a, 0x0, 0x0" ]] ||
    fail "Motif hints: $motif"

icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)')
[[ "$icons" == "Icon (32 x 32)" ]] || fail "window icons: ${icons:-none}"

# The faces are opened as the keys are first drawn, each file mapped while the program runs.
# check_faces HOW: the program with pid $pid, started HOW.
check_faces() {
    local faces=(Z003-MediumItalic.otf NimbusSansNarrow-Bold.otf) type1='\.(t1|pfb|pfa) '
    local mapped= missing=() face
    for _ in $(seq 300); do
        mapped="$(grep -oE '[^/]+\.(otf|ttf|t1|pfb|pfa)$' "/proc/$pid/maps" | sort -u | tr '\n' ' ')"
        missing=()
        for face in "${faces[@]}"; do
            [[ " $mapped" == *" $face "* ]] || missing+=("$face")
        done
        [[ ${#missing[@]} -eq 0 || "$mapped" =~ $type1 ]] && break
        sleep 0.1
    done
    [[ ${#missing[@]} -eq 0 ]] ||
        fail "$1: ${missing[*]} not open; the font files open: ${mapped:-none}"
    [[ ! "$mapped" =~ $type1 ]] || fail "$1: a Type 1 font is open: $mapped"
    kill $pid
    wait $pid 2>/dev/null
}
check_faces "started plainly"
DESKTOP_STARTUP_ID=quorvel-test_TIME0 QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
pid=$!
check_faces "started with a start-up token"
trap - EXIT

QT_QPA_PLATFORM=xcb "$x11_tests" || fail "the X11 window tests"
[[ $failed -eq 0 ]] &&
    echo "size hints, Motif hints and icon as asked, OpenType faces; X11 window tests passed"
exit $failed
