#!/usr/bin/env bash
# Runs each case through the driver and compares standard output, standard error and the exit
# status with what is stored. A case NAME has NAME.args (the arguments, split at blanks),
# NAME.out, and optionally NAME.stdin, NAME.err and NAME.status (0 when absent).
set -uo pipefail
driver=$1
cases=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0
for args_file in "$cases"/*.args; do
    name=$(basename "$args_file" .args)
    read -ra args <"$args_file" || true
    input=/dev/null
    [[ -f "$cases/$name.stdin" ]] && input="$cases/$name.stdin"
    "$driver" "${args[@]}" <"$input" >"$work/out" 2>"$work/err"
    status=$?
    expected_status=0
    [[ -f "$cases/$name.status" ]] && expected_status=$(<"$cases/$name.status")
    expected_err=/dev/null
    [[ -f "$cases/$name.err" ]] && expected_err="$cases/$name.err"
    problems=""
    diff -u "$cases/$name.out" "$work/out" >"$work/diff-out" || problems+=" stdout"
    diff -u "$expected_err" "$work/err" >"$work/diff-err" || problems+=" stderr"
    [[ "$status" == "$expected_status" ]] || problems+=" status($status, not $expected_status)"
    if [[ -n "$problems" ]]; then
        echo "FAIL $name:$problems"
        cat "$work/diff-out" "$work/diff-err"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
done
echo "$passed passed, $failed failed"
[[ $failed -eq 0 && $passed -gt 0 ]]
