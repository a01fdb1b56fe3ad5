#!/usr/bin/env bash
# Builds the Debian packages with dpkg-buildpackage (tools/build-deb.sh) and checks them, found
# through their .changes.
#   check-package.sh build OUT_DIR [ARCH]      builds them into OUT_DIR, without their tests, for
#                                               ARCH (default: this machine's; else cross-built)
#   check-package.sh contents CHANGES [ARCH]   what the package holds, depends on and recommends;
#                                               that it is for ARCH (default: this machine's);
#                                               that its -dbgsym package has both programs' symbols
#   check-package.sh lintian CHANGES [TAG...]  lintian -EvIL +pedantic on the whole upload (source
#                                               and binaries) reports no tag but the ones named,
#                                               each explained in cmake/Packaging.cmake
# CHANGES may also be the folder that holds the one .changes file. Building and lintian need the
# group package-checks; without it they exit with 77 (skipped), and so do the contents checks
# when they find no package.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=$1
changes=$2
shift 2
if [[ $mode == build ]]; then
    "$here/../../tools/setup-deps.sh" --check package-checks || exit
    host=()
    [[ $# -gt 0 && $1 != "$(dpkg --print-architecture)" ]] && host=(--host-arch "$1")
    exec "$here/../../tools/build-deb.sh" --nocheck --jobs 2 "${host[@]}" "$changes"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ -d "$changes" ]]; then
    found=()
    for file in "$changes"/*.changes; do
        [[ -f $file ]] && found+=("$file")
    done
    if [[ ${#found[@]} -eq 0 ]]; then
        # The build is skipped without the group, and so then is what checks its packages.
        "$here/../../tools/setup-deps.sh" --check package-checks || exit
    fi
    [[ ${#found[@]} -eq 1 ]] ||
        { echo "$changes holds ${#found[@]} .changes files, not one: was the package built?"; exit 1; }
    changes=${found[0]}
fi
[[ -f "$changes" ]] || { echo "no such .changes file: $changes"; exit 1; }
folder=$(dirname "$changes")

# The file of binary package NAME listed in the .changes.
package_file() {
    local file
    file=$(sed -n '/^Files:/,/^[^ ]/p' "$changes" | awk -v n="$1" '$5 ~ "^" n "_.*\\.deb$" {print $5}')
    [[ -n "$file" ]] || return 1
    echo "$folder/$file"
}

check_contents() {
    local expected_arch=${1:-$(dpkg --print-architecture)}
    local failed=0 package dbgsym path needed
    package=$(package_file quorvel-calculator) || { echo "$changes lists no quorvel-calculator"; return 1; }
    local contents
    contents=$(dpkg-deb --contents "$package" | awk '{print $NF}')
    local paths=(./usr/bin/quorvel-calculator ./usr/bin/quorvel-keys
        ./usr/share/man/man1/quorvel-calculator.1.gz ./usr/share/man/man1/quorvel-keys.1.gz
        ./usr/share/doc/quorvel-calculator/copyright ./usr/share/doc/quorvel-calculator/changelog.gz
        ./usr/share/applications/org.quorvel.Calculator.desktop
        ./usr/share/metainfo/org.quorvel.Calculator.metainfo.xml
        ./usr/share/icons/hicolor/scalable/apps/org.quorvel.Calculator.svg)
    for size in 16 24 32 48 64 128 256; do
        paths+=("./usr/share/icons/hicolor/${size}x$size/apps/org.quorvel.Calculator.png")
    done
    for path in "${paths[@]}"; do
        grep -qxF "$path" <<<"$contents" || { echo "missing from the package: $path"; failed=1; }
    done

    local depends recommends version architecture
    depends=$(dpkg-deb --field "$package" Depends)
    for needed in libqt6widgets6 libqt6gui6 libmpfr6 fonts-liberation2 \
        fonts-linuxlibertine fonts-urw-base35; do
        grep -q "\b$needed\b" <<<"$depends" || { echo "Depends lacks $needed: $depends"; failed=1; }
    done
    recommends=$(dpkg-deb --field "$package" Recommends)
    [[ "$recommends" == "qt6-translations-l10n, qt6-wayland" ]] ||
        { echo "Recommends is '$recommends'"; failed=1; }
    version=$(dpkg-deb --field "$package" Version)
    [[ "$version" == "1.1.0.0" ]] || { echo "version $version, not 1.1.0.0"; failed=1; }
    architecture=$(dpkg-deb --field "$package" Architecture)
    [[ "$architecture" == "$expected_arch" ]] ||
        { echo "built for $architecture, not $expected_arch"; failed=1; }

    # A native package's changelog names the version it describes first.
    dpkg-deb -x "$package" "$work/root"
    zcat "$work/root/usr/share/doc/quorvel-calculator/changelog.gz" >"$work/changelog"
    local logged
    logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
    [[ "$logged" == "$version" ]] ||
        { echo "the changelog's latest entry is $logged, the package $version"; failed=1; }

    # The programs are stripped, and their symbols are in the -dbgsym package under their build
    # IDs, where a debugger looks for them.
    if dbgsym=$(package_file quorvel-calculator-dbgsym); then
        local debug program id
        debug=$(dpkg-deb --contents "$dbgsym" | awk '{print $NF}')
        for program in quorvel-calculator quorvel-keys; do
            id=$(readelf -n "$work/root/usr/bin/$program" | sed -n 's/^ *Build ID: //p')
            path=./usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
            if [[ -z "$id" ]]; then
                echo "$program has no build ID"
                failed=1
            elif ! grep -qxF "$path" <<<"$debug"; then
                echo "the -dbgsym package lacks $program's symbols ($path)"
                failed=1
            fi
            if readelf -S "$work/root/usr/bin/$program" | grep -q '\.debug_info'; then
                echo "$program is not stripped"
                failed=1
            fi
        done
    else
        echo "$changes lists no quorvel-calculator-dbgsym"
        failed=1
    fi

    [[ $failed -eq 0 ]] &&
        echo "$(basename "$package") holds the programs, pages, entry and icons; symbols apart"
    return $failed
}

check_lintian() {
    "$here/../../tools/setup-deps.sh" --check package-checks || return
    local status=0
    # As root lintian says it would rather not be; that is no finding. The tags are judged below,
    # so lintian's own status only says whether it ran.
    lintian --fail-on none -EvIL +pedantic "$changes" >"$work/lintian" 2>&1 || status=$?
    grep -v '^running with root privileges' "$work/lintian" || true
    [[ $status -eq 0 ]] || { echo "lintian failed (status $status)"; return 1; }
    local tags tag unexplained=0
    tags=$(sed -nE 's/^[EWIPXC]: [^ ]+( [^ ]+)?: ([^ ]+).*/\2/p' "$work/lintian" | sort -u)
    for tag in $tags; do
        if [[ " $* " != *" $tag "* ]]; then
            echo "lintian tag $tag is neither fixed nor explained in cmake/Packaging.cmake"
            unexplained=1
        fi
    done
    [[ $unexplained -eq 0 ]] && echo "lintian passes $(basename "$changes")"
    return $unexplained
}

case $mode in
contents) check_contents "$@" ;;
lintian) check_lintian "$@" ;;
*) echo "check-package: unknown mode '$mode'" >&2; exit 2 ;;
esac
