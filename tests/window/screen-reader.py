"""Run by screen-reader.sh in a session bus of its own: starts the calculator with its
accessibility always on, then for each step presses a key, clicks one with the mouse or presses
the space bar on one, and collects what a screen reader is asked to say while the focus stays
where it is. Screen readers speak two such events: an announcement (Qt 6.8 and later), from a text
object so that none is dropped as a repeat, and a notification that appears, said without the
word "notification" when it lies in a status bar. Typed digits must ask for nothing: the screen
reader echoes them and reads the display, which takes the focus.

Nothing waits a fixed time: each step waits, within a limit, for the display to show what it
should and for what it should say; whatever more it said turns up before the next step's words.

Usage: screen-reader.py PROGRAM PROGRAM_LOG
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import accessible_program  # noqa: E402
from accessible_program import find  # noqa: E402

program, program_log = sys.argv[1], sys.argv[2]
# The words heard in each language the test runs in, by LANG: the decimal point, then the names of
# the display, the lamp lit and unlit, and the keys clicked.
WORDS = {
    "en": (".", "Display", "Memory in use", "Memory empty", "Pi", "Memory add", "Memory clear",
           "Square root", "Radians", "Degrees", ", selected", "Menu"),
    "ru": (",", "Дисплей", "Память занята", "Память пуста", "Пи", "Прибавить к памяти",
           "Очистить память", "Квадратный корень", "Радианы", "Градусы", ", выбрано", "Меню"),
    "de": (",", "Anzeige", "Speicher belegt", "Speicher leer", "Pi", "Speicher addieren",
           "Speicher löschen", "Quadratwurzel", "Bogenmaß", "Grad", ", ausgewählt", "Menü"),
}
(point, display_name, lit, unlit, pi_key, m_add, m_clear, sqrt, radians, degrees, selected,
 menu) = WORDS.get(os.environ.get("LANG", "")[:2], WORDS["en"])
limit = 30  # seconds for anything to happen, on a loaded machine too
LIMIT_AFTER_A_FAILURE = 3
POLITE = 1  # an announcement's politeness, as AT-SPI numbers it

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


said = []  # what a screen reader was asked to say, in order
focused = []  # (role, name) of each object that took the focus


def ancestor_roles(obj):
    roles = []
    obj = obj.get_parent()
    while obj is not None and len(roles) < 20:
        roles.append(obj.get_role())
        obj = obj.get_parent()
    return roles


def on_event(event):
    try:
        source = event.source
        if event.type.startswith("object:announcement"):
            said.append(str(event.any_data))
            if event.detail1 != POLITE:
                fail("announcement %r is not polite (%d)" % (event.any_data, event.detail1))
            if source.get_role() != Atspi.Role.TEXT:
                fail("announcement %r from a %s, which may be dropped as a repeat"
                     % (event.any_data, source.get_role_name()))
        elif event.type.startswith("object:state-changed:showing") and event.detail1 == 1 \
                and source.get_role() == Atspi.Role.NOTIFICATION:
            said.append(source.get_name())
            if Atspi.Role.STATUS_BAR not in ancestor_roles(source):
                fail("notification %r outside a status bar: said as \"notification %s\""
                     % (source.get_name(), source.get_name()))
            if source.get_description():
                fail("notification %r has a description, said after it" % source.get_name())
        elif event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            try:
                focused.append((source.get_role(), source.get_name()))
            except GLib.Error:
                pass  # a menu's item, gone with the menu before the event arrived
    except GLib.Error as error:
        fail("an event from an object that is gone: %s" % error)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what):
    """Pumps the events until condition() holds. Fails after the limit, which then shrinks: the
    run has failed already, and what follows only tells more. what() says what was awaited."""
    global limit
    end = time.monotonic() + limit
    while True:
        pump()
        try:
            if condition():
                pump()
                return True
        except GLib.Error:
            pass  # the object asked went away meanwhile: ask again
        if time.monotonic() > end:
            fail("waited %g s for %s" % (limit, what()))
            limit = LIMIT_AFTER_A_FAILURE
            return False
        time.sleep(0.05)


def application():
    return accessible_program.application(calculator.pid)


def window():
    return accessible_program.window(calculator.pid)


def x_windows():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(calculator.pid)],
                          capture_output=True, text=True).stdout.split()


def named(name, roles):
    hit = find(window(), lambda o: o.get_name() == name and o.get_role() in roles)
    if hit is None:
        raise SystemExit("FAIL: nothing named %r" % name)
    return hit


def key(name):
    return named(name, (Atspi.Role.PUSH_BUTTON, Atspi.Role.RADIO_BUTTON))


def display_text():
    display = named(display_name, (Atspi.Role.TEXT,))
    # Through the Text interface: at-spi 2.56's Accessible has a get_text of its own (deprecated,
    # taking no range) that hides it.
    return Atspi.Text.get_text(display, 0, Atspi.Text.get_character_count(display))


def box_up():
    app = application()
    windows = [app.get_child_at_index(i) for i in range(app.get_child_count())]
    return any(w is not None and w.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG)
               for w in windows)


def act(step):
    kind, _, what = step.partition(":")
    if kind == "key":  # typed, to the window that has the keyboard: one key or a few
        subprocess.run(["xdotool", "key"] + what.split(), check=True)
    elif kind == "menu":  # the right button on the display opens its menu
        r = named(display_name, (Atspi.Role.TEXT,)).get_extents(Atspi.CoordType.SCREEN)
        subprocess.run(["xdotool", "mousemove", str(r.x + r.width // 2),
                        str(r.y + r.height // 2), "click", "3"], check=True)
    elif kind == "click":  # the pointer, at the key's middle
        r = key(what).get_extents(Atspi.CoordType.SCREEN)
        subprocess.run(["xdotool", "mousemove", str(r.x + r.width // 2),
                        str(r.y + r.height // 2), "click", "1"], check=True)
    elif kind == "space":  # the focus on the key, then the space bar
        target = key(what)
        target.grab_focus()
        wait_for(lambda: target.get_state_set().contains(Atspi.StateType.FOCUSED),
                 lambda: "the focus on %r" % what)
        subprocess.run(["xdotool", "key", "space"], check=True)


listener = Atspi.EventListener.new(on_event)
for kind in ("object:announcement", "object:state-changed:showing",
             "object:state-changed:focused"):
    listener.register(kind)

with open(program_log, "w") as log:
    calculator = subprocess.Popen([program], stdout=log, stderr=log)
try:
    if not wait_for(lambda: window() is not None, lambda: "the window on the accessibility bus"):
        raise SystemExit(1)
    if not wait_for(lambda: x_windows(), lambda: "the window on the X server"):
        raise SystemExit(1)
    # No window manager: the keyboard goes where it is sent.
    subprocess.run(["xdotool", "windowfocus", "--sync", x_windows()[0]], check=True)
    wait_for(lambda: window().get_state_set().contains(Atspi.StateType.ACTIVE),
             lambda: "the window to be active")

    if window().get_role() != Atspi.Role.FRAME:
        fail("the window is a %s, not a frame" % window().get_role_name())
    echo = find(window(), lambda o: o.get_role() == Atspi.Role.PUSH_BUTTON
                and o.get_description() == o.get_name())
    if echo is not None:
        fail("the key %r has its name as its description" % echo.get_name())

    pi = "3" + point + "1415926535897932384626433832795"  # 33 characters, more than show
    root5 = "2" + point + "23606797749979"
    # (what is done, what the display shows then, what a screen reader is asked to say)
    steps = [
        ("key:7", "7", []),
        ("key:plus", "7", ["7"]),
        ("key:8", "8", []),
        ("key:Return", "15", ["15"]),
        ("click:" + pi_key, pi, [pi_key + ". " + pi]),  # the focus moved: its name first
        ("key:Escape", "0", ["0"]),
        ("key:1", "1", []),
        ("key:asterisk", "1", ["1"]),
        ("key:1", "1", []),
        ("key:Return", "1", ["1"]),  # said again, unchanged
        ("key:Escape", "0", ["0"]),
        ("key:5", "5", []),
        ("click:" + m_add, "5", [m_add + ". 5. " + lit]),
        ("space:" + sqrt, root5, [root5]),
        ("click:" + m_clear, root5, [m_clear + ". " + root5 + ". " + unlit]),
        ("click:" + m_clear, root5, [root5]),  # the focus stayed: no name again
        ("click:" + radians, root5, [radians + selected]),  # not the unchanged display
        ("space:" + degrees, root5, [degrees + selected]),
        ("key:ctrl+c", root5, []),
        ("key:Escape", "0", ["0"]),
        ("menu", "0", [menu]),
        # Paste, the menu's second item: the display takes the focus back and is read then, so
        # the paste says nothing of its own.
        ("key:Down Down Return", root5, []),
        ("key:slash", root5, [root5]),
        ("key:0", "0", []),
        ("box:Return", "0", []),  # the error box, an alert of its own
        ("box:Return", "0", []),  # the box closes
        ("key:Escape", "0", ["0"]),  # whatever came late shows before this
    ]
    for step, shown, expected in steps:
        before = len(said)
        if step.startswith("box:"):
            up = not box_up()
            act("key:" + step[4:])
            wait_for(lambda: box_up() == up,
                     lambda: "the error box to " + ("show" if up else "close"))
        else:
            act(step)
        if wait_for(lambda: display_text() == shown and len(said) - before >= len(expected),
                    lambda: "%s to show %r and say %r: it shows %r and said %r"
                    % (step, shown, expected, display_text(), said[before:])) \
                and said[before:] != expected:
            fail("%s: said %r, expected %r" % (step, said[before:], expected))
    if any(role in (Atspi.Role.NOTIFICATION, Atspi.Role.STATUS_BAR) for role, _ in focused):
        fail("the announcer took the focus")
finally:
    calculator.terminate()
    calculator.wait()
if failures:
    with open(program_log) as log:
        sys.stderr.write(log.read())
    sys.exit("%d failures" % len(failures))
print("each result said once, in full, without moving the focus; the window a frame, no key "
      "describes itself by its name")
