#!/usr/bin/env bash
# What Orca says as a person clicks and pastes in the calculator: runs the calculator and Orca on a
# virtual X server with a session bus and an accessibility bus of their own, Orca's speech replaced
# by a silent server that writes what it would say to Orca's debug log, and prints that per step
# (tools/orca-transcript/transcript.py). Needs Debian's orca (tools/setup-deps.sh orca) beside the
# group screen-reader.
# Usage: tools/orca-transcript.sh [PROGRAM]   (default build/Project2; LANG chooses the language,
#   LOCPATH may hold the ru_RU.UTF-8 locale: build/locale)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-build/Project2}")
"$here/setup-deps.sh" --check screen-reader orca
scratch=$(mktemp -d)
# QUORVEL_ORCA_LOG=FILE keeps Orca's whole debug log there.
trap '[[ -n ${QUORVEL_ORCA_LOG:-} ]] && cp "$scratch/orca.log" "$QUORVEL_ORCA_LOG"; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb PYTHONPATH=$here/orca-transcript${PYTHONPATH:+:$PYTHONPATH}
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ACCESSIBILITY NO_AT_BRIDGE
"$here/with-x-server.sh" --screen 1024x768x24 \
    dbus-run-session -- /usr/bin/python3 "$here/orca-transcript/transcript.py" "$program" "$scratch" 2>&1 |
    { grep -v -e '^dbus-daemon\[[0-9]*\]: ' -e '^SpiRegistry daemon is running' || true; }
