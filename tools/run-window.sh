#!/usr/bin/env bash
# Starts the calculator window, or explains what is missing when there is no display to show it.
set -euo pipefail
program=$1
if [[ ! -x "$program" ]]; then
    echo "run-window: $program was not built" >&2
    exit 1
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "run-window: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    echo "  Run it from a desktop session, or under a virtual X server (Debian package xvfb):" >&2
    echo "    xvfb-run -a $program" >&2
    exit 1
fi
exec "$program"
