#!/usr/bin/env bash
# Times the calculator's start-up against reference-window, the same window as a plain Qt program
# builds it (ReferenceWindow.cpp). Both run in turns, the order swapped every round, after a
# warm-up round, on a virtual X server of its own (tools/with-x-server.sh) without a window
# manager, watched by startup-watch: exec to the window's map, exec to its first frame (and the
# time on a core and waiting for one until then), a click on "5" to the display showing it, and
# the peak memory. Each run also closes the window as a close box does and checks that the
# program exits with status 0. Prints, per program, the median and the range of each
# (report.awk); the ratios are the medians of the rounds' ratios.
# A benchmark: it fails only when it cannot measure, never on what it measures.
# Usage: bench/startup/measure.sh [BUILD_DIR [ROUNDS [RUSSIAN_ROUNDS]]]   (build, 15, 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
rounds=${2:-15}
russian_rounds=${3:-5}
if [[ ! "$rounds" =~ ^[1-9][0-9]*$ || ! "$russian_rounds" =~ ^[0-9]+$ ]]; then
    echo "usage: measure.sh [BUILD_DIR [ROUNDS [RUSSIAN_ROUNDS]]]   (ROUNDS at least 1)" >&2
    exit 2
fi

for program in Project2 reference-window startup-watch; do
    if [[ ! -x "$build/$program" ]]; then
        echo "measure: $build/$program was not built (make build)" >&2
        exit 1
    fi
done
if [[ -z "${QUORVEL_X_SERVER:-}" ]]; then
    exec "$root/tools/with-x-server.sh" "$0" "$build" "$rounds" "$russian_rounds"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Qt on this server, with nothing of the desktop session it may have been started from.
export QT_QPA_PLATFORM=xcb
mapfile -t locale_settings < <(compgen -e | grep '^LC_' || true)
unset LANGUAGE "${locale_settings[@]}"

# Where the click goes and where the display is, from the control table itself.
key=$("$build/reference-window" --place Button5)
display=$("$build/reference-window" --place Edit1)

# measure LANG ROUNDS: a warm-up round, then the rounds; prints ROUND PROGRAM and the watch's line.
measure() {
    local lang=$1 count=$2 round program line
    local order=(Project2 reference-window)
    for round in $(seq 0 "$count"); do
        for program in "${order[@]}"; do
            if ! line=$(LANG=$lang "$build/startup-watch" --key "$key" --display "$display" \
                "$build/$program"); then
                echo "measure: could not measure $program (LANG=$lang)" >&2
                exit 1
            fi
            ((round > 0)) && printf '%s\t%s\t%s\n' "$round" "$program" "$line"
        done
        order=("${order[1]}" "${order[0]}")
    done
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
measure C.UTF-8 "$rounds" >"$scratch/english"
: >"$scratch/russian"
if ((russian_rounds > 0)); then
    # The build's own Russian locale, made for the tests, so a system without one has it too.
    if [[ -d "$build/locale/ru_RU.UTF-8" ]]; then
        export LOCPATH=$build/locale
    fi
    measure ru_RU.UTF-8 "$russian_rounds" >"$scratch/russian"
fi
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

failed=$(awk -F'\t' '$9 != 0' "$scratch/english" "$scratch/russian")
if [[ -n "$failed" ]]; then
    echo "measure: a program did not exit with status 0 after its window was closed:" >&2
    echo "$failed" >&2
    exit 1
fi

echo "Start-up on Xvfb without a window manager, $(nproc) cores, load average" \
    "$load_before before and $load_after after."
echo "Median (min-max); the ratio is Project2 / reference-window, the median of the rounds' ratios."
# report TITLE FILE: the table of one language.
report() {
    awk -F'\t' -v title="$1" -f "$root/bench/startup/report.awk" "$2"
}
report "LANG=C.UTF-8" "$scratch/english"
if [[ -s "$scratch/russian" ]]; then
    report "LANG=ru_RU.UTF-8" "$scratch/russian"
fi
