#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace quorvel {

// Shows a box with its title, text and icon; the window's own shows the real box, a test's may
// record it instead.
using TShowBox =
    std::function<void(const QString& title, const QString& text, QMessageBox::Icon icon)>;

// Reports a failed key in a box over the window, titled with the application's title, not the
// window's caption. A mouse grab ends first; afterwards the window is active again with the focus
// where it was, whatever the platform does when the box goes.
void ReportFailure(QWidget& window, const QString& text, const TShowBox& show);

// The narrowest the box is, in pixels at scale 1. A window manager's title bar may hold more than
// the title: openbox's default one sets an icon before it and three buttons after it, and cut
// "Quorvel Calculator" to "Quorvel ...lculator" in a box narrower than 226 pixels; the rest is room
// for title fonts a little wider than that one.
inline constexpr int LeastErrorBoxWidth = 240;

// The real box: modal over its parent, one OK button, its text plain, at least
// LeastErrorBoxWidth wide. The parent keeps the box once it was first shown, hidden between
// failures.
void ExecErrorBox(QWidget& parent, const QString& title, const QString& text,
                  QMessageBox::Icon icon);

} // namespace quorvel
