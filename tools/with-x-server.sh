#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (Xvfb, no window manager) and stops the server
# when the command ends, with the command's exit status. The server picks a free display number
# itself (-displayfd), so runs side by side never take the same one, and accepts only the cookie
# made for this run. The command gets DISPLAY, XAUTHORITY and a private XDG_RUNTIME_DIR, and
# nothing of a Wayland session it may have been started from; QUORVEL_X_SERVER tells it that it
# runs on such a server. Without Xvfb and xauth it says so and exits with 77, which ctest counts
# as a skipped test (setup-deps.sh --check).
# Usage: tools/with-x-server.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]
#   --screen  the screen's size and depth (1280x1024x24)
set -euo pipefail
screen=1280x1024x24
if [[ ${1:-} == --screen ]]; then
    [[ ${2:-} =~ ^[1-9][0-9]*x[1-9][0-9]*x(8|16|24)$ ]] ||
        { echo "with-x-server: --screen takes WIDTHxHEIGHTxDEPTH, as 640x480x24" >&2; exit 2; }
    screen=$2
    shift 2
fi
if [[ $# -eq 0 ]]; then
    echo "usage: with-x-server.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]" >&2
    exit 2
fi
tools=$(dirname "$0")
"$tools/setup-deps.sh" --check x-server
source "$tools/private-server.sh"

# The server reads its cookies from one file and the clients from another: it accepts every
# cookie in its file, whatever display that names, so the number need not be known in advance.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
touch "$scratch/server-auth" "$scratch/auth"
xauth -q -f "$scratch/server-auth" add :0 . "$cookie"
# -noreset: by default the server starts anew each time its last client leaves, and a client
# connecting meanwhile (the program, while a test's xprop has just read a window) is refused.
start_server Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
    -auth "$scratch/server-auth" 3>"$scratch/display"
await_server "the X server" test -s "$scratch/display"
display=$(<"$scratch/display")
export DISPLAY=:$display
export XAUTHORITY=$scratch/auth
xauth -q add "$DISPLAY" . "$cookie"
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime QUORVEL_X_SERVER=$DISPLAY
unset WAYLAND_DISPLAY
"$@"
