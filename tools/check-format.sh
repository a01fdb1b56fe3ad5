#!/usr/bin/env bash
# Fails when clang-format would change a C++ file of the tree, and names the files. The tree is
# formatted with clang-format 14 (Debian 12's) and the root .clang-format; another version formats
# some constructs differently, so under it, or without clang-format, the check says why and exits
# with 77, which ctest counts as a skipped test.
# Usage: tools/check-format.sh [SOURCE_DIR]   (the tree this script is in)
set -euo pipefail
source=$(realpath "${1:-$(dirname "$0")/..}")
wanted=14

"$(dirname "$0")/setup-deps.sh" --check format
version=$(clang-format --version | sed -nE 's/.*version ([0-9]+)\..*/\1/p')
if [[ "$version" != "$wanted" ]]; then
    echo "check-format: skipped, clang-format ${version:-of unknown version} formats differently" \
        "from $wanted, which the tree is formatted with"
    exit 77
fi

cd "$source"
# Our sources only: no build folder, nothing generated.
mapfile -t files < <(find . -mindepth 1 \( -path './build*' -o -name '.*' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if [[ ${#files[@]} -eq 0 ]]; then
    echo "check-format: no C++ files under $source"
    exit 1
fi
# One run for all: each place it would change is reported as FILE:LINE:COLUMN: error: ...
status=0
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) || status=$?
mapfile -t unformatted < <(sed -nE 's|^\./([^:]+):[0-9]+:[0-9]+: error: .*|\1|p' <<<"$report" |
    sort -u)
if [[ $status -ne 0 && ${#unformatted[@]} -eq 0 ]]; then
    echo "check-format: clang-format failed (status $status):"
    echo "$report"
    exit 1
fi
if [[ ${#unformatted[@]} -gt 0 ]]; then
    echo "check-format: clang-format $wanted would change ${#unformatted[@]} files; format them with:"
    echo "  clang-format -i ${unformatted[*]}"
    exit 1
fi
echo "check-format: ${#files[@]} files formatted as clang-format $wanted formats them"
