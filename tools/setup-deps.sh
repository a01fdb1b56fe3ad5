#!/usr/bin/env bash
# Installs the Debian packages of the named groups (tools/deps/GROUP.txt; "base" when none is
# named), and only those missing. Runs apt-get itself, through sudo when not root, so a fresh
# Debian 12 or 13 machine needs nothing installed by hand; every name in the lists exists in both.
# A name with an architecture (libmpfr-dev:arm64) adds that architecture to dpkg's list first.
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

# A name alone is this machine's package (or one for every architecture): once arm64 is added,
# dpkg also lists libmpfr-dev:arm64 under the name libmpfr-dev.
native=$(dpkg --print-architecture)
missing=()
for package in "${packages[@]}"; do
    wanted=$native
    [[ "$package" == *:* ]] && wanted=${package##*:}
    installed=$(dpkg-query -W -f='${Architecture} ${Status}\n' "$package" 2>/dev/null || true)
    grep -qxE "($wanted|all) install ok installed" <<<"$installed" || missing+=("$package")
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

# A package of another processor (libmpfr-dev:arm64) needs its architecture in dpkg's list first;
# the update below then fetches apt's lists for it.
known=" $native $(dpkg --print-foreign-architectures | tr '\n' ' ')"
for package in "${missing[@]}"; do
    [[ "$package" == *:* ]] || continue
    arch=${package##*:}
    [[ "$known" == *" $arch "* ]] && continue
    echo "setup-deps: adding the architecture $arch to dpkg's list, for $package"
    "${run[@]}" dpkg --add-architecture "$arch"
    known+="$arch "
done

# Another apt (a desktop's unattended upgrades, a second build) may hold the lock a while: wait
# for it rather than fail.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)
echo "setup-deps: installing ${missing[*]}"
"${run[@]}" "${apt[@]}" update -q
"${run[@]}" "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
