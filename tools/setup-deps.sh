#!/usr/bin/env bash
# Installs the Debian packages of the named groups (tools/deps/GROUP.txt; "base" when none is
# named), and only those missing. Runs apt-get itself, through sudo when not root, so a fresh
# Debian 12 or 13 machine needs nothing installed by hand; every name in the lists exists in both.
# With --check it installs nothing: it names what is missing and exits with 77, which ctest counts
# as a skipped test, so a test whose tools are not installed says so instead of failing.
# Usage: tools/setup-deps.sh [--check] [GROUP...]
set -euo pipefail
deps=$(dirname "$0")/deps
check=
if [[ ${1:-} == --check ]]; then
    check=1
    shift
fi
groups=("$@")
[[ ${#groups[@]} -eq 0 ]] && groups=(base)

packages=()
for group in "${groups[@]}"; do
    if [[ ! -f "$deps/$group.txt" ]]; then
        echo "setup-deps: no package group '$group' (see $deps)" >&2
        exit 2
    fi
    while read -r line; do
        line=${line%%#*}
        read -ra words <<<"$line"
        packages+=("${words[@]}")
    done <"$deps/$group.txt"
done

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
if [[ -n $check ]]; then
    echo "setup-deps: not installed: ${missing[*]} (tools/setup-deps.sh ${groups[*]} installs it)" >&2
    exit 77
fi

if ! command -v apt-get >/dev/null 2>&1; then
    echo "setup-deps: apt-get not found; install these packages by hand: ${missing[*]}" >&2
    exit 1
fi
if [[ $(id -u) -eq 0 ]]; then
    run=()
elif command -v sudo >/dev/null 2>&1; then
    run=(sudo)
else
    echo "setup-deps: not root and no sudo; as root, install: ${missing[*]}" >&2
    exit 1
fi

echo "setup-deps: installing ${missing[*]}"
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
