#include "Unit3.h"

#include <QCoreApplication>
#include <QPointer>

namespace quorvel {

void TForm1::ReportFailure(const QString& boxText) {
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    const QPointer<QWidget> focused = focusWidget();
    const bool wasActive = isActiveWindow();
    // Titled with the application's title, not the window's caption.
    ShowErrorBox(QCoreApplication::applicationName(), boxText, QMessageBox::Critical);
    // Afterwards the window is active again with the focus where it was, whatever the platform
    // does when the box goes.
    if (wasActive) {
        activateWindow();
    }
    if (focused) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::ShowErrorBox(const QString& title, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText); // a message quotes the display, which is never markup
    box.exec();
}

} // namespace quorvel
