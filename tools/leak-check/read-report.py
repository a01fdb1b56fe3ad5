#!/usr/bin/env python3
"""Reads memcheck's XML report of leak-check-run and fails when memory our own code allocated is
definitely lost; the libraries' losses and what is still reachable at exit are counted and
shown. A loss is ours when our code made the allocation: the first caller of the allocator, past
the C and C++ libraries' helpers and code inlined from system headers, is in our program.
Whether a frame of ours is somewhere further up says nothing: every allocation is under main.

Usage: read-report.py REPORT.xml PROGRAM
"""
import re
import sys
import xml.etree.ElementTree as ET

report, program = sys.argv[1], sys.argv[2]

def passes_through(frame):
    """The allocator, the C and C++ libraries' helpers (strdup, std::string) and inlined
    template code from system headers: they allocate on behalf of their caller."""
    obj = frame.findtext("obj") or ""
    name = obj.rsplit("/", 1)[-1]
    return (name.startswith("vgpreload_") or name.startswith("libc.so")
            or name.startswith("libstdc++.so") or (frame.findtext("dir") or "").startswith("/usr/"))

def where(frame):
    name = frame.findtext("fn") or "???"
    if frame.findtext("file"):
        return f"{name} ({frame.findtext('dir')}/{frame.findtext('file')}:{frame.findtext('line')})"
    return f"{name} ({frame.findtext('obj') or '?'})"

def allocator_caller(error):
    for frame in error.find("stack").findall("frame"):
        if not passes_through(frame):
            return frame
    return None

totals = {}
ours, theirs, others = [], [], []
for error in ET.parse(report).getroot().iter("error"):
    kind = error.findtext("kind")
    what = error.find("xwhat")
    if what is None:
        others.append(error)
        continue
    # A record's bytes include the blocks lost through it, which have records of their own.
    through = re.search(r"\(([\d,]+) direct, ([\d,]+) indirect\)", what.findtext("text") or "")
    indirect = int(through.group(2).replace(",", "")) if through else 0
    size = int(what.findtext("leakedbytes")) - indirect, int(what.findtext("leakedblocks"))
    bytes_, blocks = totals.get(kind, (0, 0))
    totals[kind] = bytes_ + size[0], blocks + size[1]
    if kind == "Leak_DefinitelyLost":
        caller = allocator_caller(error)
        mine = caller is not None and caller.findtext("obj") == program
        (ours if mine else theirs).append((size, error, caller))

def amount(records):
    return f"{sum(r[0][0] for r in records)} bytes in {sum(r[0][1] for r in records)} blocks"

def total(kind):
    bytes_, blocks = totals.get(kind, (0, 0))
    return f"{bytes_} bytes in {blocks} blocks"

for (size, error, caller) in ours:
    print(f"leak-check: LOST {size[0]} bytes in {size[1]} blocks, allocated at:")
    frames = error.find("stack").findall("frame")
    for frame in frames[frames.index(caller) if caller in frames else 0:][:8]:
        print(f"    {where(frame)}")
for (size, error, caller) in theirs:
    print(f"leak-check: (library) {size[0]} bytes in {size[1]} blocks, allocated by "
          f"{where(caller) if caller is not None else '?'}")
print(f"leak-check: definitely lost in our code: {amount(ours)}")
print(f"leak-check: definitely lost in all, libraries included: {total('Leak_DefinitelyLost')}"
      f" (indirectly {total('Leak_IndirectlyLost')}, possibly {total('Leak_PossiblyLost')})")
print(f"leak-check: still reachable at exit: {total('Leak_StillReachable')}")
if others:
    # Not what this check is for, but not to be missed either.
    print(f"leak-check: memcheck also reported {len(others)} errors other than leaks:")
    for error in others[:10]:
        print(f"    {error.findtext('kind')}: {error.findtext('what')}")
sys.exit(1 if ours else 0)
