#!/usr/bin/env bash
# Times the calculator's start-up against a bare Qt window with one button, both in the same run
# on one virtual X server: from exec to the window being mapped (median and range over the runs),
# and the peak memory. Each run also closes the window as a close box would and checks that the
# program then exits with status 0.
# Usage: bench/startup/measure.sh [BUILD_DIR [RUNS]]   (build, 20)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
runs=${2:-20}

if [[ -z "${QUORVEL_STARTUP_DISPLAY:-}" ]]; then
    "$root/tools/setup-deps.sh" startup
    for program in Project2 bare-window startup-watch; do
        if [[ ! -x "$build/$program" ]]; then
            echo "measure: $build/$program was not built (make build)" >&2
            exit 1
        fi
    done
    QUORVEL_STARTUP_DISPLAY=1 exec xvfb-run --auto-servernum \
        --server-args="-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch # keeps Qt from warning about a missing one
chmod 700 "$scratch"

# One run of each to warm the caches, then the two in turn, so both meet the same machine.
"$build/startup-watch" "$build/Project2" >/dev/null
"$build/startup-watch" "$build/bare-window" >/dev/null
for _ in $(seq "$runs"); do
    for program in Project2 bare-window; do
        printf '%s\t' "$program"
        "$build/startup-watch" "$build/$program"
    done
done >"$scratch/runs"

if awk -F'\t' '$3 != 0 {exit 1}' "$scratch/runs"; then :; else
    echo "measure: a program did not exit with status 0 after its window was closed:" >&2
    awk -F'\t' '$3 != 0' "$scratch/runs" >&2
    exit 1
fi

# Medians and ranges per program, the ratio of the medians, and the verdict on the target.
awk -F'\t' -v runs="$runs" -v cores="$(nproc)" '
    function median(list, n,    i, j, t) {
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
                t = list[j]; list[j] = list[j - 1]; list[j - 1] = t
            }
        return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
    }
    function report(label, program,    n, i, ms, kib, low, high) {
        n = 0
        for (i = 1; i <= total; i++)
            if (name[i] == program) {
                n++; ms[n] = mapped[i]; kib[n] = memory[i]
                if (n == 1 || mapped[i] < low) low = mapped[i]
                if (n == 1 || mapped[i] > high) high = mapped[i]
            }
        result[program] = median(ms, n)
        printf "%-26s %7.1f ms %8.1f-%.1f ms %9.1f MiB\n", label, result[program], low, high,
            median(kib, n) / 1024
    }
    {total++; name[total] = $1; mapped[total] = $2; memory[total] = $4}
    END {
        printf "Start-up, exec to window mapped, %d runs each on %d cores (Xvfb):\n", runs, cores
        printf "%-26s %10s %16s %13s\n", "program", "median", "range", "peak memory"
        report("Project2 (the calculator)", "Project2")
        report("bare Qt window, 1 button", "bare-window")
        ratio = result["Project2"] / result["bare-window"]
        printf "ratio of the medians: %.2f (target: at most 1.5)\n", ratio
        exit ratio > 1.5
    }' "$scratch/runs"
