#!/usr/bin/env python3
"""Two drivers, built for two processors, must print the same for a long fixed stream of keys.

Usage: same-stream.py [--length KEYS] [--seed SEED] REFERENCE_DRIVER DRIVER

The stream comes from a generator of its own (Park and Miller's), so every machine and every
Python draws the same keys: typed numbers, every function in the three angle units, chains,
memory, subnormal results and faults. It is cut into runs of a thousand keys or a few more, each
given to a fresh driver: a root or a power of 0 or less left pending fails every later operation
of a run, for good. There are as many runs as make at least KEYS keys (60000: 60 runs, 60,213
keys); another SEED draws another stream.
"""
import argparse
import os
import subprocess
import sys

KEYS_PER_RUN = 1000
DEFAULT_LENGTH = 60000
DEFAULT_SEED = 20250101
# The generator's modulus: a seed is a state of it, from 1 to MODULUS - 1.
MODULUS = 2147483647

# Every key but root and power, which come in chains of their own.
KEYS = ("0 1 2 3 4 5 6 7 8 9 00 . + - x : = +/- <- CE AC MC M+ M- MR h! 1/x ln % pi cos sin "
        "tg ctg arcsin arccos arctg arcctg sqrt exp Deg Rad Grad").split()
FUNCTIONS = "ln exp sqrt 1/x % sin cos tg ctg arcsin arccos arctg arcctg h!".split()
FRAGMENTS = [
    # doubles below the normal range: kept, stored, shown, operated on
    "1 0 pow 3 0 0 +/- = : 1 0 0 0 0 0 0 0 0 0 0 = M+ MR x 3 =",
    "5 pow 4 6 0 +/- = M+ MR sqrt",
    "1 0 pow 3 0 8 +/- = : 7 = x 1 0 0 =",
    # extended values beyond the doubles, shown by the functions
    "8 0 0 0 +/- exp", "1 1 0 0 0 exp ln", "1 1 3 5 6 exp sqrt", "1 1 3 4 0 +/- exp 1/x",
    # faults
    "1 1 3 5 7 exp", "5 : 0 =", "2 +/- sqrt", "ln", "0 . 1/x", "1 . 5 arcsin", "9 0 tg",
    "1 7 1 h!", "1 0 pow 4 0 0 0 = exp", "pi x 1 0 pow 2 0 = sin cos",
]


class Draws:
    def __init__(self, seed):
        self.state = seed

    def below(self, n):
        self.state = self.state * 48271 % MODULUS
        return self.state % n


def number(draws, signed=True):
    digits = [str(1 + draws.below(9))]
    for _ in range(draws.below(7)):
        digits.append(str(draws.below(10)))
    if draws.below(3) == 0:
        digits.insert(draws.below(len(digits) + 1), ".")
    if signed and draws.below(5) == 0:
        digits.append("+/-")
    return digits


def runs(length, seed):
    draws = Draws(seed)
    total = 0
    while total < length:
        keys = []
        while len(keys) < KEYS_PER_RUN:
            choice = draws.below(10)
            if choice < 4:
                keys.append(KEYS[draws.below(len(KEYS))])
            elif choice < 8:
                keys.append(["Deg", "Rad", "Grad"][draws.below(3)])
                keys += number(draws)
                keys.append(FUNCTIONS[draws.below(len(FUNCTIONS))])
            elif choice < 9:
                keys.append("AC")
                keys += number(draws, signed=False)
                keys.append(["+", "-", "x", ":", "pow", "root"][draws.below(6)])
                keys += number(draws)
                keys.append("=")
            else:
                keys.append("AC")
                keys += FRAGMENTS[draws.below(len(FRAGMENTS))].split()
        total += len(keys)
        yield keys


def output(driver, keys):
    result = subprocess.run([driver, "--separator", ","], input="\n".join(keys) + "\n",
                            capture_output=True, text=True, check=False)
    if result.returncode != 0 or result.stderr:
        sys.exit(f"{driver} failed with status {result.returncode}: {result.stderr[:300]}")
    return result.stdout.splitlines()


def whole_number(lowest, highest):
    def parse(text):
        try:
            value = int(text)
        except ValueError:
            raise argparse.ArgumentTypeError(f"'{text}' is not a whole number") from None
        if not lowest <= value <= highest:
            raise argparse.ArgumentTypeError(f"{value} is not from {lowest} to {highest}")
        return value
    return parse


def main():
    parser = argparse.ArgumentParser(
        description="Two drivers must print the same for a long fixed stream of keys.")
    parser.add_argument("--length", type=whole_number(1, 10**9), default=DEFAULT_LENGTH,
                        metavar="KEYS", help=f"at least this many keys (default {DEFAULT_LENGTH})")
    parser.add_argument("--seed", type=whole_number(1, MODULUS - 1), default=DEFAULT_SEED,
                        help=f"the generator's first state (default {DEFAULT_SEED})")
    parser.add_argument("reference", metavar="REFERENCE_DRIVER")
    parser.add_argument("driver", metavar="DRIVER")
    arguments = parser.parse_args()
    reference, driver = arguments.reference, arguments.driver
    for program in (reference, driver):
        if not os.access(program, os.X_OK):
            sys.exit(f"no driver at {program}: build it first")
    total = 0
    differences = 0
    for run, keys in enumerate(runs(arguments.length, arguments.seed)):
        expected = output(reference, keys)
        got = output(driver, keys)
        if len(expected) != len(keys):
            sys.exit(f"{reference} printed {len(expected)} lines for {len(keys)} keys")
        for index in range(max(len(keys), len(got))):
            key = keys[index] if index < len(keys) else "(none)"
            line = got[index] if index < len(got) else "(nothing)"
            wanted = expected[index] if index < len(expected) else "(nothing)"
            if line != wanted:
                differences += 1
                if differences <= 20:
                    print(f"run {run}, key {index + 1} '{key}': {line!r}, not {wanted!r}")
        total += len(keys)
    if differences:
        sys.exit(f"{differences} of {total} keys differ from {reference}")
    print(f"{total} keys: the same as {reference}")


main()
