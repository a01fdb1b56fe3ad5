#!/usr/bin/env bash
# Unpacks another processor's libraries for the cross build into a root of their own, for
# QUORVEL_CROSS_ROOT, where apt cannot install them beside this machine's. The packages of the
# same name must have the same version on every architecture, and Debian 12's security archive
# builds no s390x, so its libc6:s390x stays a version behind and apt refuses libmpfr-dev:s390x.
# The C and C++ runtime come from the cross compiler's own packages instead (in /usr/TRIPLET);
# this installs those, qemu and the rest of the group that has no architecture with apt.
# Usage: tools/cross-root.sh ARCH DIR   (the group tools/deps/cross-ARCH.txt)
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: tools/cross-root.sh ARCH DIR" >&2
    exit 2
fi
arch=$1
root=$2
tools=$(dirname "$0")
group=$tools/deps/cross-$arch.txt
if [[ ! -f "$group" ]]; then
    echo "cross-root: no package group cross-$arch (see $tools/deps)" >&2
    exit 2
fi

native=()
foreign=()
while read -r line; do
    line=${line%%#*}
    for package in $line; do
        if [[ "$package" == *:"$arch" ]]; then
            foreign+=("$package")
        else
            native+=("$package")
        fi
    done
done <"$group"

if [[ $(id -u) -eq 0 ]]; then
    run=()
else
    run=(sudo)
fi
if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    "${run[@]}" dpkg --add-architecture "$arch"
fi
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${native[@]}"

# The group's libraries and every library they need, but the runtime the cross compiler brings.
mapfile -t packages < <(apt-cache depends --recurse --no-recommends --no-suggests \
    --no-conflicts --no-breaks --no-replaces --no-enhances "${foreign[@]}" |
    grep -E "^[^ <].*:$arch\$" |
    grep -vE '^(libc6|libgcc-s1|libstdc\+\+6|gcc-[0-9]+-base):' | sort -u)
downloads=$(mktemp -d)
trap 'rm -rf "$downloads"' EXIT
(cd "$downloads" && apt-get download -q "${packages[@]}")
mkdir -p "$root"
for deb in "$downloads"/*.deb; do
    dpkg-deb -x "$deb" "$root"
done
echo "cross-root: unpacked ${packages[*]} into $root"
echo "cross-root: now QUORVEL_CROSS_ROOT=$(cd "$root" && pwd) cmake --preset $arch"
