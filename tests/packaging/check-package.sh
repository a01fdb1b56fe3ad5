#!/usr/bin/env bash
# Builds the Debian package from a configured build and checks it.
#   check-package.sh contents BUILD_DIR          what it holds, depends on and recommends, and
#                                                 that it is for this machine's architecture
#   check-package.sh lintian BUILD_DIR [TAG...]   lintian passes it, and reports no tag but the
#                                                 ones named (each explained in Packaging.cmake)
# BUILD_DIR may also be a .deb file, which is then checked as it is.
set -euo pipefail
mode=$1
build=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ "$build" == *.deb ]]; then
    package=$build
else
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
        cat "$work/cpack.log"
        exit 1
    }
    package=$(find "$work" -maxdepth 1 -name '*.deb' | head -n 1)
    [[ -n "$package" ]] || { echo "no package was made"; exit 1; }
fi

check_contents() {
    local failed=0 path needed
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
    # Built for the machine it is made on, whichever that is.
    architecture=$(dpkg-deb --field "$package" Architecture)
    [[ "$architecture" == "$(dpkg --print-architecture)" ]] ||
        { echo "built for $architecture on $(dpkg --print-architecture)"; failed=1; }

    # A native package's changelog names the version it describes first.
    dpkg-deb -x "$package" "$work/root"
    zcat "$work/root/usr/share/doc/quorvel-calculator/changelog.gz" >"$work/changelog"
    local logged
    logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
    [[ "$logged" == "$version" ]] ||
        { echo "the changelog's latest entry is $logged, the package $version"; failed=1; }

    [[ $failed -eq 0 ]] && echo "$(basename "$package") holds the programs, pages, entry and icons"
    return $failed
}

check_lintian() {
    "$(dirname "$0")/../../tools/setup-deps.sh" --check package-checks || return
    local status=0
    # As root lintian says it would rather not be; that is no finding.
    lintian --fail-on error,warning -EvIL +pedantic "$package" >"$work/lintian" 2>&1 || status=$?
    grep -v '^running with root privileges' "$work/lintian" || true
    [[ $status -eq 0 ]] || { echo "lintian failed (status $status)"; return 1; }
    local tags tag unexplained=0
    tags=$(sed -nE 's/^[EWIPXC]: [^ ]+: ([^ ]+).*/\1/p' "$work/lintian" | sort -u)
    for tag in $tags; do
        if [[ " $* " != *" $tag "* ]]; then
            echo "lintian tag $tag is neither fixed nor explained in cmake/Packaging.cmake"
            unexplained=1
        fi
    done
    [[ $unexplained -eq 0 ]] && echo "lintian passes $(basename "$package")"
    return $unexplained
}

case $mode in
contents) check_contents ;;
lintian) check_lintian "$@" ;;
*) echo "check-package: unknown mode '$mode'" >&2; exit 2 ;;
esac
