#!/usr/bin/env bash
# Builds the Debian packages of the committed HEAD twice with dpkg-buildpackage and requires the
# same .deb files, byte for byte. The builds differ as two rebuilders' would: each in a clone of
# its own in another folder (paths of other lengths), made and built at another time, with another
# umask, locale, time zone (14 hours apart, so the local date differs too) and number of parallel
# jobs. A difference is shown with diffoscope. Both builds leave the tests out (the nocheck
# option): they change nothing that is packaged.
# Usage: tools/deb-reproducible.sh [--jobs N] OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
project=$(cd "$here/.." && pwd)

jobs=$(nproc)
if [[ ${1:-} == --jobs ]]; then
    jobs=${2:?--jobs needs a number}
    shift 2
fi
[[ $# -eq 1 ]] || { echo "usage: tools/deb-reproducible.sh [--jobs N] OUT_DIR" >&2; exit 2; }
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "deb-reproducible: --jobs wants a whole number" >&2; exit 2; }
commit=$(git -C "$project" rev-parse HEAD)
if [[ -n $(git -C "$project" status --porcelain --untracked-files=no) ]]; then
    echo "deb-reproducible: building the commit $commit; the changes not committed are left out"
fi
rm -rf "$1"
mkdir -p "$1"
out=$(cd "$1" && pwd)

# A locale other than the first build's C.UTF-8, with "," as its decimal point, made here so the
# machine's locale set-up stays as it is. Without the locale sources (the package locales) the
# second build runs in the plain C locale instead.
locales=$out/locales
mkdir -p "$locales"
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" >/dev/null 2>&1 || true
if [[ -f "$locales/ru_RU.UTF-8/LC_NUMERIC" ]]; then
    second_locale=(LOCPATH="$locales" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8)
else
    second_locale=(LANG=C LC_ALL=C)
fi

# build FOLDER UMASK JOBS ENVIRONMENT...: clones the commit into FOLDER/quorvel-calculator and
# builds it there; the packages land in FOLDER.
build() {
    local folder=$1 mask=$2 build_jobs=$3
    shift 3
    mkdir -p "$folder"
    git clone -q --no-local --no-checkout "$project" "$folder/quorvel-calculator"
    git -C "$folder/quorvel-calculator" checkout -q --detach "$commit"
    echo "deb-reproducible: building in $folder (umask $mask, $build_jobs jobs, $*)"
    (
        cd "$folder/quorvel-calculator"
        umask "$mask"
        env -u SOURCE_DATE_EPOCH -u LANGUAGE -u LC_MESSAGES -u LC_NUMERIC "$@" \
            DEB_BUILD_OPTIONS="nocheck parallel=$build_jobs" DEB_BUILD_PROFILES=nocheck \
            dpkg-buildpackage -us -uc -b >"$folder/build.log" 2>&1
    ) || { tail -n 40 "$folder/build.log"; echo "deb-reproducible: the build in $folder failed"; exit 1; }
}

first=$out/first
second=$out/second/rebuilt-elsewhere-later
build "$first" 0022 "$jobs" LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC0
# At least a few seconds later, whatever the first build took.
sleep 3
build "$second" 0002 1 "${second_locale[@]}" TZ=KIR-14

status=0
count=0
for deb in "$first"/*.deb; do
    [[ -f $deb ]] || continue
    name=$(basename "$deb")
    count=$((count + 1))
    if [[ ! -f "$second/$name" ]]; then
        echo "deb-reproducible: the second build made no $name"
        status=1
    elif cmp -s "$deb" "$second/$name"; then
        echo "same: $name $(sha256sum "$deb" | cut -d' ' -f1)"
    else
        echo "DIFFERENT: $name"
        echo "  first:  $(sha256sum "$deb" | cut -d' ' -f1)"
        echo "  second: $(sha256sum "$second/$name" | cut -d' ' -f1)"
        if command -v diffoscope >/dev/null; then
            diffoscope --text - "$deb" "$second/$name" || true
        else
            echo "  (diffoscope is not installed: tools/setup-deps.sh reproducible installs it)"
        fi
        status=1
    fi
done
[[ $count -gt 0 ]] || { echo "deb-reproducible: the first build made no .deb"; exit 1; }
if [[ $status -eq 0 ]]; then
    echo "deb-reproducible: $count .deb files, the same byte for byte in both builds"
fi
exit $status
