"""A program as a screen reader finds it on the accessibility bus: its application, by process,
its first window, and any object below either. Shared by the screen-reader tests
(tests/window/screen-reader.py) and the Orca transcript (tools/orca-transcript/)."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find(obj, test, depth=0):
    """The first object at or below obj, depth first, for which test holds; None if none."""
    if obj is None or depth > 12:
        return None
    if test(obj):
        return obj
    for i in range(obj.get_child_count()):
        hit = find(obj.get_child_at_index(i), test, depth + 1)
        if hit is not None:
            return hit
    return None


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window(pid):
    app = application(pid)
    return app.get_child_at_index(0) if app is not None and app.get_child_count() > 0 else None
