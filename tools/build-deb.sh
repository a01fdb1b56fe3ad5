#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage, in a copy of the project's
# files (what git tracks, and new files it does not ignore) made in OUT_DIR, where the .changes,
# the .dsc, the source tarball, the .buildinfo and the .deb files land.
#   --install-deps     first install the build dependencies that are missing (apt-get build-dep,
#                      through sudo when not root; with --host-arch also the cross compiler)
#   --only-deps        install them and build nothing (OUT_DIR is not given)
#   --host-arch ARCH   build the binary packages for ARCH (a cross build; no source package)
#   --nocheck          build without running the tests (the nocheck profile and option; also
#                      when DEB_BUILD_OPTIONS holds nocheck)
#   --jobs N           the build's parallel jobs (default: nproc)
# Usage: tools/build-deb.sh [--install-deps] [--host-arch ARCH] [--nocheck] [--jobs N] OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
project=$(cd "$here/.." && pwd)

install_deps=
only_deps=
host_arch=
nocheck=
jobs=$(nproc)
while [[ $# -gt 0 ]]; do
    case $1 in
    --install-deps) install_deps=1 ;;
    --only-deps) install_deps=1 only_deps=1 ;;
    --host-arch) host_arch=${2:?--host-arch needs an architecture}; shift ;;
    --nocheck) nocheck=1 ;;
    --jobs) jobs=${2:?--jobs needs a number}; shift ;;
    -*) echo "build-deb: unknown option '$1'" >&2; exit 2 ;;
    *) break ;;
    esac
    shift
done
if [[ $# -ne $((only_deps ? 0 : 1)) ]]; then
    echo "usage: tools/build-deb.sh [--install-deps] [--host-arch ARCH] [--nocheck] [--jobs N] OUT_DIR" >&2
    echo "       tools/build-deb.sh --only-deps [--host-arch ARCH] [--nocheck]" >&2
    exit 2
fi
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "build-deb: --jobs wants a whole number, not '$jobs'" >&2; exit 2; }

version=$(dpkg-parsechangelog -l "$project/debian/changelog" -S Version)
source=$(dpkg-parsechangelog -l "$project/debian/changelog" -S Source)

# The caller's DEB_BUILD_OPTIONS are kept, but for the number of jobs; nocheck among them is
# --nocheck.
profiles=()
options=("parallel=$jobs")
for option in ${DEB_BUILD_OPTIONS:-}; do
    case $option in
    parallel=*) ;;
    nocheck) nocheck=1 ;;
    *) options+=("$option") ;;
    esac
done
build=()
if [[ -n $host_arch ]]; then
    # A cross build runs none of the host's programs, so it builds the binary packages without
    # their tests.
    profiles+=(cross nocheck)
    options+=(nocheck)
    build+=(--host-arch "$host_arch" --build=any)
fi
if [[ -n $nocheck && -z $host_arch ]]; then
    profiles+=(nocheck)
    options+=(nocheck)
fi
profile_list=$(IFS=,; echo "${profiles[*]}")

# The build dependencies, installed when some are missing; a cross build also needs the cross
# compiler, which build-dep leaves out. Without --install-deps, dpkg-buildpackage names what is
# missing.
check=(dpkg-checkbuilddeps)
cross_compiler=()
if [[ -n $host_arch ]]; then
    check+=(-a "$host_arch")
    command -v "$(dpkg-architecture -a "$host_arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)-g++" \
        >/dev/null || cross_compiler=("crossbuild-essential-$host_arch")
fi
[[ -n $profile_list ]] && check+=(-P "$profile_list")
if [[ -n $install_deps ]] &&
    { [[ ${#cross_compiler[@]} -gt 0 ]] || ! "${check[@]}" "$project/debian/control" 2>/dev/null; }; then
    run=()
    [[ $(id -u) -eq 0 ]] || run=(sudo)
    apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -q -y
        --no-install-recommends)
    build_dep=(build-dep)
    [[ -n $profile_list ]] && build_dep+=(--build-profiles "$profile_list")
    if [[ -n $host_arch ]]; then
        if ! dpkg --print-foreign-architectures | grep -qx "$host_arch" &&
            [[ $host_arch != "$(dpkg --print-architecture)" ]]; then
            echo "build-deb: adding the architecture $host_arch to dpkg's list"
            "${run[@]}" dpkg --add-architecture "$host_arch"
        fi
        build_dep+=(--host-architecture "$host_arch")
    fi
    echo "build-deb: installing the build dependencies"
    "${run[@]}" "${apt[@]}" update
    "${run[@]}" "${apt[@]}" "${build_dep[@]}" "$project"
    if [[ ${#cross_compiler[@]} -gt 0 ]]; then
        "${run[@]}" "${apt[@]}" install "${cross_compiler[@]}"
    fi
fi

[[ -n $only_deps ]] && exit 0
mkdir -p "$1"
out=$(cd "$1" && pwd)

# The copy: the files a clone would have, with the changes not yet committed. What an earlier
# build left is removed first, so the folder holds this build's packages alone.
git -C "$project" rev-parse --git-dir >/dev/null 2>&1 ||
    { echo "build-deb: $project is not a git checkout, whose files it would copy" >&2; exit 1; }
tree=$out/$source-$version
rm -rf "$tree"
rm -f "$out"/*.changes "$out"/*.buildinfo "$out"/*.dsc "$out"/*.tar.* "$out"/*.deb
mkdir -p "$tree"
(
    cd "$project"
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            [[ -e $file || -L $file ]] && printf '%s\0' "$file"
        done |
        tar --null --no-recursion -T - -cf -
) | tar -xf - -C "$tree"

cd "$tree"
export DEB_BUILD_OPTIONS="${options[*]}"
if [[ -n $profile_list ]]; then
    export DEB_BUILD_PROFILES="${profiles[*]}"
else
    unset DEB_BUILD_PROFILES
fi
dpkg-buildpackage -us -uc "${build[@]}"
