#include "ErrorBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QWidget>
#include <memory>

namespace quorvel {

namespace {

constexpr const char* ErrorBoxName = "ErrorBox";

class TErrorBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // Gives up the platform's window while the box is hidden: a screen reader lists every
    // top-level window the program has, shown or not, and a box that is gone must not be there.
    // Showing the box makes a new one.
    void ReleaseWindow() { destroy(); }

    // Whether the box is in its exec: also for a moment after it hides, while the events that
    // came with its closing still run, one of which may be another failure.
    bool Running = false;
};

// Qt sizes the box to its text, and makes it no narrower: a row of nothing but width. Qt lays the
// box out anew when its icon changes, and the row has to be added again.
void KeepLeastWidth(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        grid->addItem(new QSpacerItem(LeastErrorBoxWidth - margins.left() - margins.right(), 0,
                                      QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

TErrorBox* MakeErrorBox(QWidget& parent, QMessageBox::Icon icon) {
    auto* box = new TErrorBox(icon, QString(), QString(), QMessageBox::Ok, &parent);
    box->setTextFormat(Qt::PlainText); // a message quotes the display, which is never markup
    KeepLeastWidth(*box);
    return box;
}

} // namespace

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
    // One box for the window's whole life, shown again for each failure: Qt keeps a little of
    // every box it makes and destroys (its icon's pixmaps in the pixmap cache among it), which a
    // day of failures adds up. A box asked for while the window's own is up gets one of its own.
    auto* box = dynamic_cast<TErrorBox*>(
        parent.findChild<QMessageBox*>(ErrorBoxName, Qt::FindDirectChildrenOnly));
    std::unique_ptr<TErrorBox> nested;
    if (box == nullptr) {
        box = MakeErrorBox(parent, icon);
        box->setObjectName(ErrorBoxName);
    } else if (box->Running) {
        nested.reset(MakeErrorBox(parent, icon));
        box = nested.get();
    }
    box->setWindowTitle(title);
    box->setText(text);
    if (box->icon() != icon) {
        box->setIcon(icon);
        KeepLeastWidth(*box);
    }
    box->Running = true;
    box->exec();
    box->Running = false;
    if (!nested) {
        box->ReleaseWindow();
    }
}

} // namespace quorvel
