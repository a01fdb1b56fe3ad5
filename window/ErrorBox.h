#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace quorvel {

// Shows a box with its title, text and icon; the window's own shows the real box, a test's may
// record it instead.
using TShowBox =
    std::function<void(const QString& title, const QString& text, QMessageBox::Icon icon)>;

// Reports a failed key in a box over the window, titled with the application's title, not the
// window's caption. A mouse grab ends first; afterwards the window is shown and active again with
// the focus where it was, whatever the platform does when the box goes.
void ReportFailure(QWidget& window, const QString& text, const TShowBox& show);

// The narrowest the box is, in pixels at scale 1. A window manager's title bar may hold more than
// the title: openbox's default one sets an icon before it and three buttons after it, and cut
// "Quorvel Calculator" to "Quorvel ...lculator" in a box narrower than 226 pixels; the rest is room
// for title fonts a little wider than that one.
inline constexpr int LeastErrorBoxWidth = 240;

class TKeptBox;

// The real box of a window's failed keys: modal over the window, one OK button, its text plain,
// at least LeastErrorBoxWidth wide. One box serves the window's whole life, shown again for each
// failure: Qt keeps a little of every box it makes and destroys (its icon's pixmaps in the pixmap
// cache among it), which a day of failures adds up.
class TErrorBox {
public:
    explicit TErrorBox(QWidget& window) : Window(window) {}

    // Shows the box and returns once it is closed. A box asked for while the kept one is up gets
    // one of its own.
    void Exec(const QString& title, const QString& text, QMessageBox::Icon icon);

private:
    QWidget& Window;
    QPointer<TKeptBox> Kept; // made at the first failure; the window's child, which it deletes
    // In the kept box's exec: also for a moment after it hides, while the events that came with
    // its closing still run, one of which may be another failure.
    bool Running = false;
};

} // namespace quorvel
