#include "ErrorBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>
#include <memory>

namespace quorvel {

class TKeptBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // Gives up the platform's window while the box is hidden: a screen reader lists every
    // top-level window the program has, shown or not, and a box that is gone must not be there.
    // Showing the box makes a new one.
    void ReleaseWindow() { destroy(); }
};

namespace {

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

TKeptBox* MakeBox(QWidget& parent, QMessageBox::Icon icon) {
    auto* box = new TKeptBox(icon, QString(), QString(), QMessageBox::Ok, &parent);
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

void TErrorBox::Exec(const QString& title, const QString& text, QMessageBox::Icon icon) {
    std::unique_ptr<TKeptBox> nested;
    TKeptBox* box = Kept;
    if (box == nullptr) {
        box = Kept = MakeBox(Window, icon);
    } else if (Running) {
        nested.reset(MakeBox(Window, icon));
        box = nested.get();
    }
    box->setWindowTitle(title);
    box->setText(text);
    if (box->icon() != icon) {
        box->setIcon(icon);
        KeepLeastWidth(*box);
    }
    if (nested) {
        box->exec();
        return;
    }
    Running = true;
    box->exec();
    Running = false;
    box->ReleaseWindow();
}

} // namespace quorvel
