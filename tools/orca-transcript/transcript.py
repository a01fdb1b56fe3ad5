"""Run by orca-transcript.sh in a session bus of its own: starts the calculator and Orca (its
speech a silent server that writes to Orca's debug log, quorvel_silent_speech.py), does what a
person would do, one step at a time, and prints what Orca would have said after each step.
Each step is given time to be spoken; this is a tool to listen with, not a test.

Usage: transcript.py PROGRAM SCRATCH
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import accessible_program  # noqa: E402
from accessible_program import find  # noqa: E402

program, scratch = sys.argv[1], sys.argv[2]
russian = os.environ.get("LANG", "").startswith("ru")
SETTLE = 2.0  # seconds for Orca to say what a step makes it say

log_path = os.path.join(scratch, "orca.log")
heard_path = os.environ["QUORVEL_HEARD"] = os.path.join(scratch, "heard")
prefs = os.path.join(scratch, "orca-prefs")
os.makedirs(prefs, exist_ok=True)
with open(os.path.join(prefs, "orca-customizations.py"), "w") as custom:
    custom.write("import orca.settings\norca.settings.speechServerFactory = 'quorvel_silent_speech'\n")


def window():
    return accessible_program.window(calculator.pid)


def wait_for(condition, what, limit=30):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        try:
            if condition():
                return
        except Exception:
            pass
        time.sleep(0.1)
    raise SystemExit("transcript: waited %d s for %s" % (limit, what))


def centre(name):
    hit = find(window(), lambda o: o.get_name() == name and o.get_role() in (
        Atspi.Role.PUSH_BUTTON, Atspi.Role.RADIO_BUTTON, Atspi.Role.TEXT))
    if hit is None:
        raise SystemExit("transcript: nothing named %r" % name)
    r = hit.get_extents(Atspi.CoordType.SCREEN)
    return str(r.x + r.width // 2), str(r.y + r.height // 2)


def heard_since(offset):
    with open(heard_path, errors="replace") as heard:
        heard.seek(offset)
        return [line.strip() for line in heard]


def log_size():
    return os.path.getsize(heard_path) if os.path.exists(heard_path) else 0


def step(title, *commands):
    offset = log_size()
    for command in commands:
        subprocess.run(["xdotool"] + list(command), check=True)
        time.sleep(0.3)
    time.sleep(SETTLE)
    print("== " + title)
    for line in heard_since(offset):
        print("   " + line)


names = {
    "Rad": "Радианы" if russian else "Radians",
    "Deg": "Градусы" if russian else "Degrees",
    "pi": "Пи" if russian else "Pi",
    "MC": "Очистить память" if russian else "Memory clear",
    "display": "Дисплей" if russian else "Display",
}

with open(os.path.join(scratch, "program.log"), "w") as out:
    calculator = subprocess.Popen([program], stdout=out, stderr=out)
orca = clipboard = None
try:
    wait_for(lambda: window() is not None, "the window on the accessibility bus")
    wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                     str(calculator.pid)], capture_output=True).stdout,
             "the window on the X server")
    x_window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(calculator.pid)],
                              capture_output=True, text=True).stdout.split()[0]
    # Another program holds a number on the clipboard, as a person copies one.
    clipboard = subprocess.Popen(["/usr/bin/python3", "-c", (
        "import gi; gi.require_version('Gtk', '3.0');"
        "from gi.repository import Gtk, Gdk;"
        "c = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD); c.set_text(%r, -1); Gtk.main()"
        % ("2,5" if russian else "2.5"))])
    orca = subprocess.Popen(["orca", "--replace", "-u", prefs, "--debug-file", log_path],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: log_size() > 0, "Orca to start", 60)
    time.sleep(SETTLE)
    step("the window takes the focus", ["windowfocus", "--sync", x_window])
    step("click Rad", ["mousemove", *centre(names["Rad"]), "click", "1"])
    step("click π", ["mousemove", *centre(names["pi"]), "click", "1"])
    step("then Deg", ["mousemove", *centre(names["Deg"]), "click", "1"])
    x, y = centre(names["display"])
    step("open the display's menu", ["mousemove", x, y, "click", "3"])
    step("Paste in the menu", ["key", "Down"], ["key", "Down"], ["key", "Return"])
    step("Shift+F10 on the display", ["key", "shift+F10"])
    step("Escape closes the menu", ["key", "Escape"])
    step("MC on an empty memory", ["mousemove", *centre(names["MC"]), "click", "1"])
finally:
    for process in (orca, clipboard, calculator):
        if process is not None:
            process.terminate()
            process.wait()
