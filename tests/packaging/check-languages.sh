#!/usr/bin/env bash
# The desktop entry and the metainfo speak every language the program has a catalogue for
# (translations/quorvel_XX.ts): the entry's name, generic name, comment and keywords, and the
# metainfo's summary and each paragraph of its description.
# Usage: check-languages.sh TRANSLATIONS_DIR DESKTOP_ENTRY METAINFO
set -euo pipefail
translations=$1
entry=$2
metainfo=$3

failures=0
paragraphs=$(grep -c '^ *<p>$' "$metainfo")
for catalogue in "$translations"/quorvel_*.ts; do
    language=$(basename "$catalogue" .ts)
    language=${language#quorvel_}
    for key in Name GenericName Comment Keywords; do
        if ! grep -q "^$key\[$language\]=." "$entry"; then
            echo "FAIL: the desktop entry has no $key[$language]"
            failures=$((failures + 1))
        fi
    done
    if ! grep -q "<summary xml:lang=\"$language\">." "$metainfo"; then
        echo "FAIL: the metainfo has no summary in $language"
        failures=$((failures + 1))
    fi
    found=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
    if [[ $found -ne $paragraphs ]]; then
        echo "FAIL: the metainfo's description has $found of its $paragraphs paragraphs in $language"
        failures=$((failures + 1))
    fi
done
if [[ $failures -gt 0 ]]; then
    exit 1
fi
echo "the desktop entry and the metainfo speak every language of translations/"
