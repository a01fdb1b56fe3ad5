#!/usr/bin/env bash
# What a screen reader is told: runs the calculator on the accessibility bus, as a screen reader
# would find it, presses keys with the keyboard, the mouse and the space bar, and requires the
# events that make a screen reader speak each result (screen-reader.py). No screen reader runs.
# Without the packages of the group screen-reader it says so and exits with 77 (skipped).
# Usage: screen-reader.sh PROGRAM   (run under tools/with-x-server.sh; LANG chooses the
#   language, LOCPATH may hold the tests' locales)
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
"$here/../../tools/setup-deps.sh" --check screen-reader

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Before the session bus starts: the accessibility bus keeps its address under XDG_RUNTIME_DIR
# (or under HOME), and two runs side by side must not share one.
export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ACCESSIBILITY NO_AT_BRIDGE
# Debian's python3, which has the AT-SPI bindings, whatever python3 comes first on PATH.
# The notes of the bus daemon and the services it starts are left out.
dbus-run-session -- /usr/bin/python3 "$here/screen-reader.py" "$program" "$scratch/program.log" 2>&1 |
    { grep -v -e '^dbus-daemon\[[0-9]*\]: ' -e '^SpiRegistry daemon is running' || true; }
