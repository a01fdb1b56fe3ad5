#!/usr/bin/env bash
# Runs a command under a headless Wayland compositor of its own (weston, no screen and no input
# device) and stops the compositor when the command ends, with the command's exit status. The
# compositor listens on a socket in a private XDG_RUNTIME_DIR, so runs side by side and a desktop's
# own compositor stay apart. The command gets WAYLAND_DISPLAY, that XDG_RUNTIME_DIR,
# QT_QPA_PLATFORM=wayland and QUORVEL_COMPOSITOR_PID (the compositor's process, which a test may
# pause to hold its answers back), and nothing of an X session it may have been started from. Without
# weston and Qt's Wayland platform it says so and exits with 77, which ctest counts as a skipped
# test (setup-deps.sh --check).
# Usage: tools/with-wayland-compositor.sh [--shell SHELL] COMMAND [ARGUMENT...]
#   --shell  weston's shell plugin (desktop-shell.so; kiosk-shell.so makes every window full
#            screen)
set -euo pipefail
shell=desktop-shell.so
if [[ ${1:-} == --shell ]]; then
    [[ ${2:-} =~ ^[a-z-]+\.so$ ]] ||
        { echo "with-wayland-compositor: --shell takes a plugin's name, as kiosk-shell.so" >&2; exit 2; }
    shell=$2
    shift 2
fi
if [[ $# -eq 0 ]]; then
    echo "usage: with-wayland-compositor.sh [--shell SHELL] COMMAND [ARGUMENT...]" >&2
    exit 2
fi
tools=$(dirname "$0")
"$tools/setup-deps.sh" --check wayland
source "$tools/private-server.sh"

mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime WAYLAND_DISPLAY=wayland-quorvel
# Drawn in memory, and with --debug its screenshot tool (weston-screenshooter) may read it: a test
# can see what the compositor shows. Later weston names the renderer with --renderer.
pixman=--use-pixman
if weston --help 2>&1 | grep -q -- --renderer; then
    pixman=--renderer=pixman
fi
start_server weston --backend=headless-backend.so "$pixman" --debug --shell="$shell" \
    --no-config --idle-time=0 --socket="$WAYLAND_DISPLAY"
await_server "the compositor" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
export QT_QPA_PLATFORM=wayland QUORVEL_COMPOSITOR_PID=$server
unset DISPLAY
"$@"
