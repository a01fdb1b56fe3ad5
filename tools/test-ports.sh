#!/usr/bin/env bash
# `make test-ports`: the cross presets named, each built and tested by tools/cross-test.sh with a
# long key stream, one after the other, then a table of how each went. An architecture this
# release's archive does not serve is listed as skipped, with the reason. Each one's output goes
# to build-ports/PRESET.log; a failure shows its end.
# Usage: tools/test-ports.sh KEYS SEED PRESET...   (KEYS and SEED: the stream to compare on)
set -uo pipefail
if [[ $# -lt 3 ]]; then
    echo "usage: tools/test-ports.sh KEYS SEED PRESET..." >&2
    exit 2
fi
keys=$1
seed=$2
shift 2
presets=("$@")
tools=$(cd "$(dirname "$0")" && pwd)
source=$(dirname "$tools")
logs=$source/build-ports
mkdir -p "$logs"
results=$logs/results.tsv
: >"$results"

failed=0
for preset in "${presets[@]}"; do
    log=$logs/$preset.log
    echo "test-ports: $preset ..."
    if "$tools/cross-test.sh" --stream "$keys" --seed "$seed" --result "$results" "$preset" \
        >"$log" 2>&1; then
        tail -n 1 "$log"
    else
        failed=1
        echo "test-ports: $preset failed; the end of $log:"
        tail -n 40 "$log" | sed 's/^/    /'
    fi
done

release=$(. /etc/os-release && echo "Debian ${VERSION_ID:-} (${VERSION_CODENAME:-})")
echo
echo "test-ports on $release, $(uname -m); each driver against build/quorvel-keys on a stream of" \
    "$keys keys or a few more, seed $seed. Seconds: packages+build+tests+stream."
python3 - "$results" <<'EOF'
import sys

rows = [("architecture", "built", "tests passed", "stream identical", "seconds", "")]
for line in open(sys.argv[1], encoding="utf-8"):
    preset, outcome, built, tests, stream, seconds, note = line.rstrip("\n").split("\t")
    name = "i386 (whole program)" if preset == "i386-window" else preset
    if outcome == "skipped":
        rows.append((name, "skipped", "-", "-", seconds, note))
    else:
        rows.append((name, built, tests, stream, seconds,
                     note if outcome == "passed" else f"failed ({note})"))
widths = [max(len(row[column]) for row in rows) for column in range(5)]
for row in rows:
    print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)) + "  " + row[5])
EOF
echo "amd64 (natively), arm64 (under qemu) and i386 (the engine) are proven by every make test."
exit $failed
