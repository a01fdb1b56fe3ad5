#!/usr/bin/env python3
"""Writes and reads inputs of the keys fuzz target.

  keys-input.py show FILE...            prints each input as: separator, start display, keys
  keys-input.py make SEEDS FOLDER       writes one input per line of SEEDS into FOLDER

A line of SEEDS is NAME<TAB>SEPARATOR<TAB>START DISPLAY<TAB>KEYS, the keys as the driver spells
them, separated by blanks; an empty start display means "0". The key rows come from
engine/KeyTable.cpp, so the numbering cannot drift from the engine's.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TOKENS = re.findall(r'\{"([^"]+)", "\w+", (?:Push|Bitmap|Radio),',
                    (ROOT / "engine" / "KeyTable.cpp").read_text())
assert len(TOKENS) == 45, f"found {len(TOKENS)} key rows in engine/KeyTable.cpp"


def separator_of(byte):
    usable = 0x20 < byte < 0x7F and chr(byte) not in "0123456789+-Ee"
    return chr(byte) if usable else ("," if byte & 1 else ".")


def show(path):
    data = pathlib.Path(path).read_bytes()
    if len(data) < 2:
        print(f"{path}: too short to run anything")
        return
    length = min(data[1], len(data) - 2)
    start = data[2:2 + length]
    keys = [TOKENS[b % len(TOKENS)] for b in data[2 + length:]]
    print(f"{path}:")
    print(f"  separator {separator_of(data[0])!r}")
    print(f"  display   {start!r}" if start else "  display   '0'")
    print(f"  keys      {' '.join(keys)}")


def make(seeds, folder):
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    for line in pathlib.Path(seeds).read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, separator, start, keys = line.split("\t")
        data = bytes([ord(separator), len(start)]) + start.encode()
        data += bytes(TOKENS.index(token) for token in keys.split())
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "show":
        for path in sys.argv[2:]:
            show(path)
    elif len(sys.argv) == 4 and sys.argv[1] == "make":
        make(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
