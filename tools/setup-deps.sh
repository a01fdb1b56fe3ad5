#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only those missing.
# Runs apt-get itself (through sudo when not root), so a fresh Debian 12 machine needs nothing else.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    # engine tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev locales
    # the window
    qt6-base-dev
    # faces standing in for the original fonts
    fonts-liberation2 fonts-ebgaramond fonts-urw-base35
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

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
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
