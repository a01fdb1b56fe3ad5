#!/usr/bin/env bash
# Builds and tests one cross preset of CMakePresets.json (arm64, i386, armhf, ..., i386-window)
# on a Debian machine, from the packages to the last test, and says how it went:
#   - an architecture this release's archive does not serve is skipped, saying so;
#   - the target's libraries come from apt (tools/setup-deps.sh cross-ARCH); where apt cannot
#     install them beside this machine's, tools/cross-root.sh unpacks them into build-ARCH-root;
#   - i386 programs run natively where the kernel runs 32-bit programs, else under qemu-i386, and
#     the stage is skipped, saying so, where neither can;
#   - ctest runs everything the build has, and with --stream KEYS the driver then gives the same
#     output as this machine's (build/quorvel-keys) for a stream of KEYS keys drawn from SEED.
# It needs this machine's driver built (build/quorvel-keys). With --result FILE it appends one
# line to FILE, fields separated by tabs: preset, outcome (passed, failed or skipped), built,
# tests, stream, seconds of each step, and a note.
# Usage: tools/cross-test.sh [--stream KEYS --seed SEED] [--result FILE] PRESET
set -uo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
source=$(dirname "$tools")
stream=
seed=
result=
while [[ $# -gt 1 ]]; do
    case $1 in
    --stream) stream=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --result) result=$2; shift 2 ;;
    *) break ;;
    esac
done
if [[ $# -ne 1 || -n $stream && -z $seed ]]; then
    echo "usage: tools/cross-test.sh [--stream KEYS --seed SEED] [--result FILE] PRESET" >&2
    exit 2
fi
preset=$1
arch=${preset%-window}
if [[ ! -f "$tools/deps/cross-$arch.txt" ]]; then
    echo "cross-test: no preset $preset (no package group cross-$arch in $tools/deps)" >&2
    exit 2
fi
groups=("cross-$arch")
[[ $preset != "$arch" ]] && groups+=("cross-$preset")
build=$source/build-$preset
jobs=${JOBS:-$(nproc)}
cd "$source" || exit 2

built=- tests=- stream_result=- times=() note=
say() { echo "cross-test $preset: $*"; }
finish() { # OUTCOME [NOTE]
    [[ -n ${2:-} ]] && note=$2
    if [[ -n $result ]]; then
        local IFS=+
        printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$preset" "$1" "$built" "$tests" "$stream_result" \
            "${times[*]:-0}" "$note" >>"$result"
    fi
    [[ $1 != failed ]]
    exit
}
step_start=$SECONDS
step_done() { times+=($((SECONDS - step_start))); step_start=$SECONDS; }
skip() {
    step_done
    say "skipped: $1"
    finish skipped "$1"
}
fail() {
    step_done
    say "failed: $1"
    finish failed "$1"
}

# The architectures the archive of this release serves, from apt's copy of its Release file: the
# release's own suite, not its security or updates suites, which may serve fewer.
release=$(. /etc/os-release && echo "Debian ${VERSION_ID:-} (${VERSION_CODENAME:-})")
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
served=
for file in /var/lib/apt/lists/*_InRelease /var/lib/apt/lists/*_Release; do
    [[ -f $file ]] && grep -qx "Codename: $codename" "$file" || continue
    served=$(sed -n 's/^Architectures: //p' "$file" | head -n 1)
    [[ -n $served ]] && break
done
if [[ -n $served && " $served " != *" $arch "* ]]; then
    skip "$release's archive serves no $arch (it serves $served)"
fi

# apt first. Where it refuses, a package the archive does not have is a port this release lacks;
# else the target's libraries are a version behind this machine's (a security archive that does
# not build the target), and cross-root.sh unpacks them to run with the cross compiler's runtime.
# The window's Qt comes from apt only.
libraries=multiarch
if ! "$tools/setup-deps.sh" "${groups[@]}"; then
    for group in "${groups[@]}"; do
        while read -r package; do
            policy=$(apt-cache policy "$package" 2>/dev/null)
            if ! grep -q 'Candidate: [^(]' <<<"$policy"; then
                skip "$release's archive has no $package"
            fi
        done < <(sed 's/#.*//' "$tools/deps/$group.txt" | tr -s ' \t' '\n' | grep .)
    done
    if [[ $preset != "$arch" ]]; then
        fail "apt cannot install the group cross-$preset"
    fi
    say "apt cannot install the $arch libraries beside this machine's: cross-root.sh unpacks them"
    if ! "$tools/cross-root.sh" "$arch" "$source/build-$arch-root"; then
        fail "neither apt nor tools/cross-root.sh could install the $arch libraries"
    fi
    libraries=root
    export QUORVEL_CROSS_ROOT=$source/build-$arch-root
else
    unset QUORVEL_CROSS_ROOT
fi
step_done

# How the programs run: i386 ones natively where the kernel runs 32-bit programs (its loader runs
# as a program of its own), else under qemu-i386; every other under qemu.
configure=()
run=qemu
if [[ $arch == i386 && $libraries == multiarch ]]; then
    if /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
        run=native
    elif qemu-i386 -L / /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
        say "this kernel does not run 32-bit programs: they run under qemu-i386 -L /"
    else
        skip "this kernel does not run 32-bit programs, and qemu-i386 cannot run them either"
    fi
    configure=(-DQUORVEL_CROSS_RUN=$run)
fi
how="under qemu, the $arch libraries from multiarch"
[[ $libraries == root ]] && how="under qemu, the $arch libraries unpacked in build-$arch-root"
[[ $run == native ]] && how="natively, the $arch libraries from multiarch"
say "$how"
note=$how

# A folder configured with the libraries from elsewhere keeps their paths in its cache.
configured=$(cat "$build/cross-libraries" 2>/dev/null)
if [[ -f $build/CMakeCache.txt && $configured != "$libraries" ]]; then
    rm -rf "$build"
fi
if cmake --preset "$preset" "${configure[@]}" >/dev/null &&
    echo "$libraries" >"$build/cross-libraries" &&
    cmake --build --preset "$preset" -j "$jobs"; then
    built=yes
else
    built=no
    fail "the build failed"
fi
step_done

outcome=passed
junit=$build/cross-test.xml
rm -f "$junit"
ctest --preset "$preset" -j "$jobs" --output-junit "$junit" || outcome=failed
# The counts from ctest's own report: skipped tests are no passes.
tests=$(python3 - "$junit" <<'EOF'
import sys
import xml.etree.ElementTree as tree
try:
    suite = tree.parse(sys.argv[1]).getroot()
except (OSError, tree.ParseError):
    print("none ran")
    sys.exit()
total, failed, skipped = (int(suite.get(key, 0)) for key in ("tests", "failures", "skipped"))
print(f"{total - failed - skipped} of {total}" + (f", {skipped} skipped" if skipped else ""))
EOF
)
step_done

if [[ -n $stream ]]; then
    driver=$build/quorvel-keys-emulated
    [[ $run == native ]] && driver=$build/quorvel-keys
    if output=$("$source/tests/keys/same-stream.py" --length "$stream" --seed "$seed" \
        "$source/build/quorvel-keys" "$driver" 2>&1); then
        stream_result="yes, $(sed -nE 's/^([0-9]+) keys: .*/\1/p' <<<"$output") keys"
    else
        stream_result=no
        outcome=failed
    fi
    echo "$output"
    step_done
fi
summary="$outcome: built $built, tests passed $tests"
[[ -n $stream ]] && summary+=", stream identical $stream_result"
steps=(packages build tests stream)
spent=
for index in "${!times[@]}"; do
    spent+="${spent:+, }${steps[index]} ${times[index]} s"
done
say "$summary ($spent)"
finish "$outcome"
