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

// The real box: modal over its parent, one OK button, its text plain.
void ExecErrorBox(QWidget& parent, const QString& title, const QString& text,
                  QMessageBox::Icon icon);

} // namespace quorvel
