#!/usr/bin/env bash
# same-stream.py must pass two drivers alike on a stream of another length and seed, and notice
# one that answers a key of each run otherwise: name the run and the key, count them, and fail.
# Usage: same-stream-differs.sh DRIVER
set -uo pipefail
driver=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# The driver, with its answer to key 700 of every run changed.
printf '#!/bin/sh\n"%s" "$@" | sed "700s/$/9/"\n' "$driver" >"$work/one-line-off"
chmod +x "$work/one-line-off"

# 2500 keys are three runs of a thousand keys or a few more.
"$here/same-stream.py" --length 2500 --seed 4242 "$driver" "$driver" >"$work/same" 2>&1
status=$?
if [[ $status -ne 0 ]] || ! grep -qxE "3[0-9]{3} keys: the same as $driver" "$work/same"; then
    echo "FAIL the driver against itself: status $status: $(head -c 600 "$work/same")"
    failed=1
fi

"$here/same-stream.py" --length 2500 --seed 4242 "$driver" "$work/one-line-off" >"$work/off" 2>&1
status=$?
if [[ $status -eq 0 ]] || ! grep -q "^run 0, key 700 '" "$work/off" ||
    ! grep -qxE "3 of 3[0-9]{3} keys differ from $driver" "$work/off"; then
    echo "FAIL a driver off by one key a run: status $status: $(head -c 600 "$work/off")"
    failed=1
fi
[[ $failed -eq 0 ]] && echo "same-stream.py tells a driver off by one key a run from its reference"
exit $failed
