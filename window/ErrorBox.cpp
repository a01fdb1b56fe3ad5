#include "ErrorBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QWidget>

namespace quorvel {

void ReportFailure(QWidget& window, const QString& text, const TShowBox& show) {
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    const QPointer<QWidget> focused = window.focusWidget();
    const bool wasActive = window.isActiveWindow();
    show(QCoreApplication::applicationName(), text, QMessageBox::Critical);
    if (wasActive) {
        window.activateWindow();
    }
    if (focused) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

void ExecErrorBox(QWidget& parent, const QString& title, const QString& text,
                  QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, &parent);
    box.setTextFormat(Qt::PlainText); // a message quotes the display, which is never markup
    // Qt sizes the box to its text, and makes it no narrower: a row of nothing but width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        grid->addItem(new QSpacerItem(LeastErrorBoxWidth - margins.left() - margins.right(), 0,
                                      QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

} // namespace quorvel
