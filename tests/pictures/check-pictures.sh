#!/usr/bin/env bash
# Redraws every picture with draw-pictures into a scratch folder and checks that the committed
# ones are what it draws: the window's pictures and the icon set the package installs.
# Usage: check-pictures.sh DRAW_PICTURES COMPARE_PICTURES SOURCE_DIR
set -euo pipefail
draw=$1
compare=$2
source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$draw" "$work/pictures" "$work/icons"
failed=0
"$compare" "$source/window/pictures" "$work/pictures" || failed=1
"$compare" "$source/packaging/icons" "$work/icons" || failed=1
exit $failed
