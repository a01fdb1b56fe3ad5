#!/usr/bin/env bash
# Builds the engine, the driver and the engine tests for another processor (arm64, or s390x, a
# big-endian one) into build-ARCH/ and runs them under qemu: the engine tests, the driver's stored
# cases, and a long fixed random key stream whose output must be the same, line for line, as the
# x86-64 driver's. Runs on x86-64 hosts only; elsewhere it says so and succeeds.
# Usage: tools/cross-test.sh ARCH [NATIVE_BUILD_DIR]   (ARCH: arm64 or s390x; default build)
# With QUORVEL_CROSS_ROOT set, the target's libraries come from packages unpacked there instead
# (see cmake/toolchains/).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:-}
native_build=${2:-build}
case "$arch" in
arm64) triplet=aarch64-linux-gnu qemu=qemu-aarch64 ;;
s390x) triplet=s390x-linux-gnu qemu=qemu-s390x ;;
*)
    echo "usage: tools/cross-test.sh arm64|s390x [NATIVE_BUILD_DIR]" >&2
    exit 2
    ;;
esac
if [[ $(uname -m) != x86_64 ]]; then
    echo "cross-test: skipped: the $arch stage runs on x86-64 hosts, this one is $(uname -m)"
    exit 0
fi

emulator=("$qemu" -L "/usr/$triplet")
missing=()
while read -r line; do
    line=${line%%#*}
    for package in $line; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        # Unpacked under QUORVEL_CROSS_ROOT, the target's own packages are not dpkg's.
        [[ -n "${QUORVEL_CROSS_ROOT:-}" && "$package" == *:"$arch" ]] && continue
        [[ "$status" == "install ok installed" ]] || missing+=("$package")
    done
done <"$root/tools/deps/cross-$arch.txt"
if [[ -n "${QUORVEL_CROSS_ROOT:-}" ]]; then
    emulator+=(-E "LD_LIBRARY_PATH=$QUORVEL_CROSS_ROOT/usr/lib/$triplet")
fi
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "cross-test: missing ${missing[*]}; as root: dpkg --add-architecture $arch &&" \
        "apt-get update && tools/setup-deps.sh cross-$arch" >&2
    exit 1
fi
native_driver=$native_build/quorvel-keys
if [[ ! -x "$native_driver" ]]; then
    echo "cross-test: no native driver at $native_driver: build it first" >&2
    exit 1
fi

build=$root/build-$arch
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
seconds() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(seconds)" 'BEGIN { printf "%.1f s", b - a }'; }

start=$(seconds)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$triplet.cmake" \
    -DQUORVEL_WINDOW=OFF -DQUORVEL_BENCH=OFF >"$work/configure.log" 2>&1 &&
    cmake --build "$build" -j "${JOBS:-2}" --target quorvel-keys engine_tests \
        >"$work/build.log" 2>&1
status=$?
if [[ $status -ne 0 ]]; then
    cat "$work/configure.log" "$work/build.log" >&2
    echo "cross-test: the $arch build failed" >&2
    exit 1
fi
echo "cross-test: $arch build: $(elapsed "$start")"

# The emulated driver as one program, for the scripts that run a driver.
emulated=$work/quorvel-keys
{
    printf '#!/usr/bin/env bash\nexec'
    printf ' %q' "${emulator[@]}" "$build/quorvel-keys"
    printf ' "$@"\n'
} >"$emulated"
chmod +x "$emulated"

start=$(seconds)
if "${emulator[@]}" "$build/engine_tests" --gtest_brief=1 >"$work/tests.log" 2>&1; then
    echo "cross-test: $arch engine tests passed: $(elapsed "$start")"
else
    cat "$work/tests.log"
    echo "cross-test: FAIL: $arch engine tests"
    failed=1
fi

start=$(seconds)
if LC_ALL=C "$root/tests/keys/run-cases.sh" "$emulated" "$root/tests/keys/cases" \
    >"$work/cases.log" 2>&1; then
    echo "cross-test: $arch driver cases: $(tail -n 1 "$work/cases.log"): $(elapsed "$start")"
else
    cat "$work/cases.log"
    echo "cross-test: FAIL: $arch driver cases"
    failed=1
fi

# A fixed stream of keys from a generator of its own (Park and Miller's), so every machine and
# every Python draws the same: typed numbers, every function in the three angle units, chains,
# memory, subnormal results and faults. It comes in runs of its own, each a fresh driver: a root
# or power of 0 or less left pending fails every later operation of a run, for good.
python3 - "$work" <<'EOF'
import sys
state = 20250101
def draw(n):
    global state
    state = state * 48271 % 2147483647
    return state % n
def number(signed=True):
    digits = [str(1 + draw(9))] + [str(draw(10)) for _ in range(draw(7))]
    if draw(3) == 0:
        digits.insert(draw(len(digits) + 1), ".")
    if signed and draw(5) == 0:
        digits.append("+/-")
    return digits
# Every key but root and power, which come in chains of their own.
keys = ("0 1 2 3 4 5 6 7 8 9 00 . + - x : = +/- <- CE AC MC M+ M- MR h! 1/x ln % pi cos sin "
        "tg ctg arcsin arccos arctg arcctg sqrt exp Deg Rad Grad").split()
functions = "ln exp sqrt 1/x % sin cos tg ctg arcsin arccos arctg arcctg h!".split()
fragments = [
    # doubles below the normal range: kept, stored, shown, operated on
    "1 0 pow 3 0 0 +/- = : 1 0 0 0 0 0 0 0 0 0 0 = M+ MR x 3 =",
    "5 pow 4 6 0 +/- = M+ MR sqrt", "1 0 pow 3 0 8 +/- = : 7 = x 1 0 0 =",
    # extended values beyond the doubles, shown by the functions
    "8 0 0 0 +/- exp", "1 1 0 0 0 exp ln", "1 1 3 5 6 exp sqrt", "1 1 3 4 0 +/- exp 1/x",
    # faults
    "1 1 3 5 7 exp", "5 : 0 =", "2 +/- sqrt", "ln", "0 . 1/x", "1 . 5 arcsin", "9 0 tg",
    "1 7 1 h!", "1 0 pow 4 0 0 0 = exp", "pi x 1 0 pow 2 0 = sin cos",
]
for run in range(60):
    out = []
    while len(out) < 1000:
        choice = draw(10)
        if choice < 4:
            out.append(keys[draw(len(keys))])
        elif choice < 8:
            out += [["Deg", "Rad", "Grad"][draw(3)]] + number() + [functions[draw(len(functions))]]
        elif choice < 9:
            out += ["AC"] + number(False) + [["+", "-", "x", ":", "pow", "root"][draw(6)]]
            out += number() + ["="]
        else:
            out += ["AC"] + fragments[draw(len(fragments))].split()
    with open("%s/keys.%02d" % (sys.argv[1], run), "w") as keys_file:
        keys_file.write("\n".join(out) + "\n")
EOF
start=$(seconds)
for keys in "$work"/keys.*; do
    "$native_driver" --separator , <"$keys" >>"$work/native.out" 2>&1
    "$emulated" --separator , <"$keys" >>"$work/emulated.out" 2>&1
done
cat "$work"/keys.* >"$work/keys"
keys=$(wc -l <"$work/keys")
if cmp -s "$work/native.out" "$work/emulated.out" && [[ -s "$work/native.out" ]]; then
    echo "cross-test: $arch key stream of $keys keys the same as x86-64's: $(elapsed "$start")"
else
    diff <(paste -d '|' "$work/keys" "$work/native.out") \
        <(paste -d '|' "$work/keys" "$work/emulated.out") | head -n 20
    echo "cross-test: FAIL: the $arch driver's output differs from x86-64's"
    failed=1
fi
exit $failed
