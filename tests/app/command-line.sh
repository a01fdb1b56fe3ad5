#!/usr/bin/env bash
# Runs the built window program with each kind of command line and without a display, and checks
# its output, its messages and its exit status. No run opens a window: each ends by itself, and a
# time limit stops one that would not.
# Usage: command-line.sh PROGRAM USAGE_FILE
set -uo pipefail
program=$1
usage=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# No display, and no choice of platform, from the environment this test runs in. A runtime folder
# of its own: without one, the Wayland library, which the program tries after X, prints a line
# of its own that Qt never sees, whatever the environment the test is run from.
mkdir -m 700 "$work/runtime"
# English, whatever language the test is run in; German further down.
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
    -u LANGUAGE -u LC_ALL -u LC_MESSAGES XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8)
# A display number with no X server behind it, far above the numbers xvfb-run -a takes (99 on)
# for the tests that run beside this one.
dead=$((4000 + $$ % 1000))
while [[ -e /tmp/.X11-unix/X$dead || -e /tmp/.X$dead-lock ]]; do
    dead=$((dead + 1))
done
no_display="quorvel-calculator: cannot open a display; without a desktop run: xvfb-run quorvel-calculator"

fail() {
    echo "FAIL $case: $*"
    failures=$((failures + 1))
}

# run NAME COMMAND...: runs the command, keeping its exit status, output and messages.
run() {
    case=$1
    shift
    timeout 20 "$@" >"$work/out" 2>"$work/err" </dev/null
    status=$?
}

expect_status() {
    [[ $status -eq $1 ]] || fail "exit status $status, expected $1; messages: $(head -c 600 "$work/err")"
}

# expect_text out|err TEXT: the whole output or messages are TEXT and a line end ("" for nothing).
expect_text() {
    if [[ -z "$2" ]]; then
        [[ ! -s "$work/$1" ]] || fail "$1 should be empty, is: $(head -c 600 "$work/$1")"
    elif ! cmp -s "$work/$1" <(printf '%s\n' "$2"); then
        fail "$1 is: $(head -c 600 "$work/$1"), expected: $2"
    fi
}

for option in --help -h; do
    run "$option" "${bare[@]}" "$program" "$option"
    expect_status 0
    cmp -s "$work/out" "$usage" || fail "the usage differs from $usage: $(diff "$usage" "$work/out")"
    expect_text err ""
done

for option in --version -v; do
    run "$option" "${bare[@]}" "$program" "$option"
    expect_status 0
    expect_text out "Quorvel Calculator 1.1.0.0"
    expect_text err ""
done

# Refused before any display is opened: with a display that does not answer, opening it first
# would end in the no-display line instead.
for display in unset ":$dead"; do
    if [[ $display == unset ]]; then
        environment=("${bare[@]}")
    else
        environment=("${bare[@]}" DISPLAY="$display")
    fi
    run "unknown option, DISPLAY $display" "${environment[@]}" "$program" -reverse --bogus
    expect_status 2
    expect_text out ""
    expect_text err "quorvel-calculator: unknown option '--bogus' (see --help)"

    run "missing value, DISPLAY $display" "${environment[@]}" "$program" -style fusion -platform
    expect_status 2
    expect_text out ""
    expect_text err "quorvel-calculator: option '-platform' needs a value (see --help)"
done

# Scale settings that cannot give a usable window are refused before a display is opened; --help
# still answers.
scale_refusal="is not a usable scale factor: give a number above 0 and at most 16, or unset it"
for setting in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=1e9 QT_SCALE_FACTOR=nan \
    "QT_SCREEN_SCALE_FACTORS=1;100"; do
    run "$setting" "${bare[@]}" DISPLAY=":$dead" "$setting" "$program"
    expect_status 2
    expect_text out ""
    expect_text err "quorvel-calculator: ${setting%%=*} '${setting#*=}' $scale_refusal"
done
run "QT_FONT_DPI=100000" "${bare[@]}" QT_FONT_DPI=100000 "$program"
expect_status 2
expect_text err "quorvel-calculator: QT_FONT_DPI '100000' is not a usable font resolution: give at most 1536 dots per inch, or unset it"
run "help with a bad scale" "${bare[@]}" QT_SCALE_FACTOR=0 "$program" --help
expect_status 0

run "no display" "${bare[@]}" "$program"
expect_status 1
expect_text out ""
expect_text err "$no_display"

run "a display that does not answer" "${bare[@]}" DISPLAY=":$dead" "$program"
expect_status 1
expect_text out ""
expect_text err "$no_display"

run "X chosen, no display" "${bare[@]}" QT_QPA_PLATFORM=xcb "$program"
expect_status 1
expect_text err "$no_display"

# Qt's options reach Qt as they were given: here Qt is the one that refuses the platform, and
# what it says is shown.
run "Qt's options" "${bare[@]}" "$program" -style=fusion --reverse -qwindowtitle Calc \
    --platform nosuchplatform
expect_status 1
expect_text out ""
grep -q 'Could not find the Qt platform plugin "nosuchplatform"' "$work/err" ||
    fail "Qt's own message is missing: $(head -c 600 "$work/err")"
if grep -qF "$no_display" "$work/err"; then
    fail "a platform Qt does not know is not a missing display"
fi

# In the user's language, from the first of their languages the program has words for; English,
# the texts' own, ends the search. The help and the refusal come before Qt starts.
german_help="quorvel-calculator: Quorvel Calculator, ein kleiner, exakter Taschenrechner für den Desktop"
english_help=$(head -1 "$usage")
for languages in "de_DE.UTF-8|$german_help" "de_AT.UTF-8:de|$german_help" \
    "eo:de_CH:fr|$german_help" "en_GB:de|$english_help" "pt_PT:de_DE|$german_help" \
    "sv_SE|$english_help"; do
    language=${languages%%|*}
    run "--help, LANGUAGE $language" "${bare[@]}" LANGUAGE="$language" "$program" --help
    expect_status 0
    [[ "$(head -1 "$work/out")" == "${languages#*|}" ]] ||
        fail "the help begins: $(head -1 "$work/out")"
done
run "German help" "${bare[@]}" LANG=de_DE.UTF-8 "$program" --help
expect_status 0
grep -qx "  -h, --help     diese Hilfe anzeigen und beenden" "$work/out" ||
    fail "the help is not German: $(head -c 600 "$work/out")"
run "German refusal" "${bare[@]}" LANG=de_DE.UTF-8 "$program" --bogus
expect_status 2
expect_text err "quorvel-calculator: unbekannte Option '--bogus' (siehe --help)"
run "German scale refusal" "${bare[@]}" LANG=de_DE.UTF-8 QT_SCALE_FACTOR=0 "$program"
expect_status 2
expect_text err "quorvel-calculator: QT_SCALE_FACTOR '0' ist kein brauchbarer Skalierungsfaktor: geben Sie eine Zahl über 0 und höchstens 16 an oder entfernen Sie die Variable"
run "German, no display" "${bare[@]}" LANG=de_DE.UTF-8 "$program"
expect_status 1
expect_text err "quorvel-calculator: Anzeige kann nicht geöffnet werden; ohne Desktop starten mit: xvfb-run quorvel-calculator"

if [[ -w /dev/full ]]; then
    case="version to a full disk"
    timeout 20 "${bare[@]}" "$program" --version >/dev/full 2>"$work/err"
    status=$?
    expect_status 1
    expect_text err "quorvel-calculator: cannot write to standard output: No space left on device"
fi

if [[ $failures -gt 0 ]]; then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
