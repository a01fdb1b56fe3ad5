#!/usr/bin/env bash
# Builds the Debian package from a configured build and checks what it holds and depends on.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
package=$(find "$work" -maxdepth 1 -name '*.deb' | head -n 1)
[[ -n "$package" ]] || { echo "no package was made"; exit 1; }

failed=0
contents=$(dpkg-deb --contents "$package" | awk '{print $NF}')
for path in ./usr/bin/quorvel-calculator ./usr/bin/quorvel-keys \
    ./usr/share/applications/org.quorvel.Calculator.desktop \
    ./usr/share/metainfo/org.quorvel.Calculator.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.quorvel.Calculator.svg \
    ./usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/org.quorvel.Calculator.png; do
    grep -qxF "$path" <<<"$contents" || { echo "missing from the package: $path"; failed=1; }
done

depends=$(dpkg-deb --field "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 fonts-liberation2 fonts-linuxlibertine fonts-urw-base35; do
    grep -q "\b$needed\b" <<<"$depends" || { echo "Depends lacks $needed: $depends"; failed=1; }
done
version=$(dpkg-deb --field "$package" Version)
[[ "$version" == "1.1.0.0" ]] || { echo "version $version, not 1.1.0.0"; failed=1; }

[[ $failed -eq 0 ]] && echo "package $(basename "$package") holds the program, entry and icons"
exit $failed
