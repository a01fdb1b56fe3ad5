#!/usr/bin/env bash
# The driver under input and output that no case file can set up: a long stream of keys (memory
# must stay flat), endless bytes without a blank, a closed standard output and a pipe that its
# reader closes early. Each must end by itself with its message and status.
# Usage: hostile-input.sh DRIVER KEYS [sanitized]; with "sanitized" the memory is not compared,
# since the sanitizers' own bookkeeping grows with the work done (their leak check runs instead).
set -uo pipefail
driver=$1
keys=$2
sanitized=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0

check() { # STATUS NAME DETAIL: the status of the condition that decides it
    if [[ $1 -eq 0 ]]; then
        passed=$((passed + 1))
    else
        echo "FAIL $2: $3"
        failed=$((failed + 1))
    fi
}

# Keys of every kind, a failing one among them, over and over.
cycle='1 2 + 3 x 4 : 5 = M+ MR sqrt sin Rad pow 2 = 7 : 0 . = AC Deg 00 <- pi +/- % M- MC '
run_stream() { # KEYS NAME: the driver on that many keys; peak memory in KB into $work/NAME.kb
    yes "$cycle" | tr -s ' ' '\n' | head -n "$1" |
        /usr/bin/time -f '%M' -o "$work/$2.kb" "$driver" --separator , >"$work/out" 2>"$work/err"
    local status=${PIPESTATUS[3]}
    [[ $status -eq 0 && ! -s "$work/err" && $(wc -l <"$work/out") -eq $1 ]]
    check $? "stream of $1 keys" "status $status, $(wc -l <"$work/out") lines, stderr: $(
        head -c 300 "$work/err")"
}

run_stream 1000 small
run_stream "$keys" large
if [[ "$sanitized" != sanitized ]]; then
    small=$(tail -n 1 "$work/small.kb")
    large=$(tail -n 1 "$work/large.kb")
    [[ $((large - small)) -le 1024 ]]
    check $? "flat memory" "peak ${small} KB for 1000 keys, ${large} KB for $keys"
fi

# Bytes without a blank are no key: the driver says so at once instead of collecting them.
timeout 10 "$driver" --separator , </dev/zero >"$work/out" 2>"$work/err"
status=$?
[[ $status -eq 2 && ! -s "$work/out" &&
    "$(<"$work/err")" == "quorvel-keys: unknown key '$(printf '\\x00%.0s' {1..64})'..." ]]
check $? "endless token" "status $status, stderr: $(head -c 300 "$work/err")"

# A token from the command line may hold any byte, a line end included: the message keeps to one
# line.
"$driver" --separator , 1 $'a\nb\tc\xff' >"$work/out" 2>"$work/err"
status=$?
[[ $status -eq 2 && "$(<"$work/out")" == $'1\t-' &&
    "$(<"$work/err")" == "quorvel-keys: unknown key 'a\\x0Ab\\x09c\\xFF'" ]]
check $? "odd bytes in an argument" "status $status, stderr: $(<"$work/err")"

for args in "--separator , 1 2" "--help"; do
    # shellcheck disable=SC2086 # the arguments are meant to split
    "$driver" $args >&- 2>"$work/err"
    status=$?
    [[ $status -eq 1 &&
        "$(<"$work/err")" == "quorvel-keys: cannot write to standard output: Bad file descriptor" ]]
    check $? "closed output ($args)" "status $status, stderr: $(<"$work/err")"
done

# The reader goes away after one line while the keys keep coming.
yes 5 | timeout 20 "$driver" --separator , 2>"$work/err" | head -n 1 >"$work/out"
status=${PIPESTATUS[1]}
[[ $status -eq 1 && "$(<"$work/out")" == $'5\t-' &&
    "$(<"$work/err")" == "quorvel-keys: cannot write to standard output: Broken pipe" ]]
check $? "pipe closed early" "status $status, stdout: $(<"$work/out"), stderr: $(<"$work/err")"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
