#!/usr/bin/env bash
# Runs the calculator's whole life (leak-check-run: start, keys, the error box, the close box)
# under valgrind's memcheck on the offscreen platform, and fails when memory our own code
# allocated is definitely lost. Libraries' losses and what is still reachable at exit are counted
# and shown, not failed on: they are not ours to fix. leak-check/read-report.py reads the report
# and says which losses are ours.
# Usage: tools/leak-check.sh [BUILD_DIR]   (build; the program is built with the rest)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
program=$build/leak-check-run

"$root/tools/setup-deps.sh" --check leak
if [[ ! -x "$program" ]]; then
    echo "leak-check: $program was not built (make build, or cmake --build $build)" >&2
    exit 1
fi

out=$build/leak-check
mkdir -p "$out"
xml=$out/memcheck.xml
log=$out/run.log
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"

start=$SECONDS
# LOCPATH: glibc loses the copy of it that newlocale makes. The timeout is a last resort: the
# program has its own watchdog.
status=0
env -u LOCPATH QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" \
    timeout 300 valgrind --tool=memcheck --leak-check=full --show-leak-kinds=all \
    --num-callers=40 --xml=yes --xml-file="$xml" "$program" >"$log" 2>&1 || status=$?
echo "leak-check: ran for $((SECONDS - start)) s under memcheck (report: $xml)"
if [[ $status -ne 0 ]]; then
    echo "leak-check: the run did not finish normally (exit status $status); its output:" >&2
    cat "$log" >&2
    exit 1
fi

python3 "$root/tools/leak-check/read-report.py" "$xml" "$program"
