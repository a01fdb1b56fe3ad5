#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (the preset fuzz of CMakePresets.json, in build-fuzz), and runs each for the seconds given (60
# when none are). The fuzzers start from the seeds in fuzz/corpus/NAME and keep what they add in
# build-fuzz/corpus/NAME, so the repository's corpus stays small. An input that breaks a check is
# written to build-fuzz/findings/; once the fault is fixed, copy it into
# fuzz/corpus/NAME/regressions/ so ctest replays it from then on.
# Usage: tools/fuzz.sh [SECONDS [TARGET...]]   (targets: keys, text, paste; all when none are named)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(keys text paste)
dir=build-fuzz

if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "fuzz: '$seconds' is not a number of seconds" >&2
    exit 2
fi
tools/setup-deps.sh base fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/quorvel-fuzz-}"

mkdir -p "$dir/findings"
status=0
for target in "${targets[@]}"; do
    mkdir -p "$dir/corpus/$target"
    log="$dir/fuzz-$target.log"
    echo "fuzz: $target for $seconds s (log: $log)"
    # -timeout: an input that takes seconds is a fault too; the limit on memory likewise.
    if ! "$dir/quorvel-fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$dir/findings/$target-" \
        "$dir/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
        status=1
        echo "fuzz: $target FOUND A FAULT:"
        grep -E -m 5 'broken:|ERROR:|runtime error:|Test unit written' "$log" || tail -n 20 "$log"
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz: $target ran ${runs:-?} inputs (${speed:-?} per second)," \
        "$(find "$dir/corpus/$target" -type f | wc -l) in its corpus"
done
exit $status
