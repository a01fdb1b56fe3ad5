#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace quorvel {

// Where a window of the given outer size goes when first shown: centred on the desktop, with the
// top-left corner clamped to 0, 0 when the desktop is the smaller one.
QPoint CentredOnDesktop(QSize desktop, QSize window);

// Moves a window to the centre of the desktop of the primary screen.
void CentreOnDesktop(QWidget& window);

// Asks an X11 window manager for a fixed dialog frame, moved and closed but never resized,
// minimized or maximized, with a title bar, a border and the system menu. Call it each time the
// window is shown, before it is mapped: Qt has written hints of its own by then. Elsewhere it does
// nothing: a Wayland compositor takes no such hints.
void SetFixedFrameHints(QWidget& window);

} // namespace quorvel
