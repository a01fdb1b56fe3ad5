#!/usr/bin/env bash
# Counts the instructions the calculator and reference-window (measure.sh says what that is) run
# from exec to their first frame, with callgrind, on a virtual X server of its own without a
# window manager. Unlike the times of measure.sh the counts do not depend on the machine's load,
# so a rise in the start-up's work shows the day it comes. startup-watch finds the first frame
# (the window unchanged for a second: callgrind slows a program some fifty times) and then ends
# the program with SIGTERM, at whose default action callgrind writes the count. Prints each
# program's count and the ratio, per language.
# A benchmark: it fails only when it cannot count, never on what it counts.
# Usage: bench/startup/count.sh [BUILD_DIR [LANG...]]   (build, C.UTF-8)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
shift || true
languages=("$@")
((${#languages[@]} > 0)) || languages=(C.UTF-8)

for program in Project2 reference-window startup-watch; do
    if [[ ! -x "$build/$program" ]]; then
        echo "count: $build/$program was not built (make build)" >&2
        exit 1
    fi
done
"$root/tools/setup-deps.sh" --check leak
if [[ -z "${QUORVEL_X_SERVER:-}" ]]; then
    exec "$root/tools/with-x-server.sh" "$0" "$build" "${languages[@]}"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Qt on this server, with nothing of the desktop session it may have been started from; the
# build's own locales, made for the tests, where the system has none.
export QT_QPA_PLATFORM=xcb
mapfile -t locale_settings < <(compgen -e | grep '^LC_' || true)
unset LANGUAGE "${locale_settings[@]}"
if [[ -d "$build/locale" ]]; then
    export LOCPATH=$build/locale
fi

# count LANG PROGRAM: prints the program's instructions up to its first frame.
count() {
    local lang=$1 program=$2 out=$scratch/$2
    rm -f "$out".*
    if ! LANG=$lang "$build/startup-watch" --quiet 1000 --limit 300 --frame-only \
        valgrind --tool=callgrind --callgrind-out-file="$out.%p" "$build/$program" \
        >/dev/null 2>"$scratch/log"; then
        cat "$scratch/log" >&2
        echo "count: could not count $program (LANG=$lang)" >&2
        exit 1
    fi
    if ! compgen -G "$out.*" >/dev/null; then
        echo "count: callgrind wrote no count for $program (LANG=$lang)" >&2
        exit 1
    fi
    # Qt may fork a helper that starts a session bus; the child's file holds the count up to the
    # fork, so the program's own count is the largest.
    grep -h "^totals:" "$out".* | awk '$1 == "totals:" && $2 > most { most = $2 } END { print most + 0 }'
}

echo "Start-up instructions, exec to first frame (callgrind), on Xvfb without a window manager:"
printf '%-18s  %12s  %16s  %s\n' "" Project2 reference-window ratio
for lang in "${languages[@]}"; do
    calculator=$(count "$lang" Project2)
    reference=$(count "$lang" reference-window)
    awk -v lang="LANG=$lang" -v a="$calculator" -v b="$reference" 'BEGIN {
        printf "%-18s  %10.1f M  %14.1f M  %.3f\n", lang, a / 1e6, b / 1e6, (b > 0 ? a / b : 0)
    }'
done
