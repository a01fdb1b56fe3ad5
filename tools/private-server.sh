# Sourced by with-x-server.sh and with-wayland-compositor.sh, which run a command beside a server
# of their own: a private scratch folder, $scratch (mode 700), and the server, both gone when the
# runner exits, whatever way.
#   start_server COMMAND [ARGUMENT...]  starts the server in the background, its output in
#                                       $scratch/server.log
#   await_server NAME TEST [ARGUMENT...]  waits until the test command succeeds, up to 30 s (a
#                                       loaded machine may be slow); if the server ends first or
#                                       the time runs out, says NAME did not start, shows the log
#                                       and exits with 1
scratch=$(mktemp -d)
chmod 700 "$scratch"
server=
cleanup() {
    if [[ -n "$server" ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

start_server() {
    "$@" >"$scratch/server.log" 2>&1 &
    server=$!
}

await_server() {
    local name=$1
    shift
    for _ in $(seq 300); do
        "$@" && return 0
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    "$@" && return 0
    echo "$(basename "$0" .sh): $name did not start:" >&2
    cat "$scratch/server.log" >&2
    exit 1
}
