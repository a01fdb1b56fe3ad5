"""Run by debian/tests/window on a virtual X server and a session bus of their own: starts the
installed calculator, reads its display over the accessibility bus as a screen reader reads it,
requires "0", then asks the window to close with WM_DELETE_WINDOW, as a window manager's close
box does, and requires the program to end by itself with status 0.

Usage: window.py PROGRAM_LOG
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from Xlib import X, Xatom, display, protocol  # noqa: E402

PROGRAM = "/usr/bin/quorvel-calculator"
LIMIT = 30  # seconds for anything to happen, on a loaded machine too

program_log = sys.argv[1]


def fail(message):
    with open(program_log) as log:
        sys.stdout.write(log.read())
    print("FAIL:", message)
    calculator.kill()
    sys.exit(1)


def wait_for(probe, what):
    """The first true value probe() gives within the limit; what (or what() on a failure) says
    what was awaited."""
    end = time.monotonic() + LIMIT
    while time.monotonic() < end:
        if calculator.poll() is not None:
            fail("the program ended (status %d) before %s"
                 % (calculator.returncode, what() if callable(what) else what))
        try:
            value = probe()
        except GLib.Error:
            value = None  # an object that went away meanwhile: ask again
        if value:
            return value
        time.sleep(0.1)
    fail("waited %d s for %s" % (LIMIT, what() if callable(what) else what))


def descendants(obj):
    """obj and the objects below it, level by level, a dozen levels deep at most."""
    level = [obj]
    for _ in range(12):
        yield from level
        level = [child for parent in level for child in
                 (parent.get_child_at_index(i) for i in range(parent.get_child_count()))
                 if child is not None]


def display_on_the_bus():
    """The program's display, as the accessibility bus has it."""
    desktop = Atspi.get_desktop(0)
    for app in (desktop.get_child_at_index(i) for i in range(desktop.get_child_count())):
        if app is not None and app.get_process_id() == calculator.pid:
            return next((o for o in descendants(app) if o.get_role() == Atspi.Role.TEXT
                         and o.get_name() == "Display"), None)
    return None


def text_of(obj):
    return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))


x = display.Display()
net_wm_pid = x.intern_atom("_NET_WM_PID")
wm_protocols = x.intern_atom("WM_PROTOCOLS")
wm_delete_window = x.intern_atom("WM_DELETE_WINDOW")


def program_window():
    """The program's mapped top-level window that takes WM_DELETE_WINDOW."""
    for window in x.screen().root.query_tree().children:
        pid = window.get_full_property(net_wm_pid, Xatom.CARDINAL)
        if pid is None or list(pid.value) != [calculator.pid]:
            continue
        if window.get_attributes().map_state != X.IsViewable:
            continue
        if wm_delete_window in (window.get_wm_protocols() or []):
            return window
    return None


with open(program_log, "w") as log:
    calculator = subprocess.Popen([PROGRAM], stdout=log, stderr=log)

display_text = wait_for(display_on_the_bus, "the display on the accessibility bus")
wait_for(lambda: text_of(display_text) == "0",
         lambda: "the display to show \"0\": it shows %r" % text_of(display_text))

window = wait_for(program_window, "the window on the X server")
window.send_event(protocol.event.ClientMessage(
    window=window, client_type=wm_protocols,
    data=(32, [wm_delete_window, X.CurrentTime, 0, 0, 0])), event_mask=X.NoEventMask)
x.flush()
try:
    status = calculator.wait(LIMIT)
except subprocess.TimeoutExpired:
    fail("the program was still running %d s after WM_DELETE_WINDOW" % LIMIT)
if status != 0:
    fail("the program ended with status %d after WM_DELETE_WINDOW" % status)
print("the installed calculator showed \"0\" and closed with status 0 on WM_DELETE_WINDOW")
