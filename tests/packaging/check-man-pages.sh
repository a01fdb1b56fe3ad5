#!/usr/bin/env bash
# The built manual pages format without a single warning from man (groff's warnings included),
# in a UTF-8 locale and in the plain C one, where a character groff cannot show is a warning.
# Usage: check-man-pages.sh PAGE...
set -euo pipefail
"$(dirname "$0")/../../tools/setup-deps.sh" --check package-checks
failed=0
for page in "$@"; do
    [[ -f "$page" ]] || { echo "$page was not built"; failed=1; continue; }
    for locale in C.UTF-8 C; do
        warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || {
            echo "$(basename "$page") ($locale): man failed"
            failed=1
        }
        if [[ -n "$warnings" ]]; then
            echo "$(basename "$page") ($locale):"
            echo "$warnings"
            failed=1
        fi
    done
done
[[ $failed -eq 0 ]] && echo "$# pages format without warnings"
exit $failed
