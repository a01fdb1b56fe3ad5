#include "ErrorBox.h"

#include "Desktop.h"
#include "LastFrame.h"
#include "NormalState.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QSpacerItem>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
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

// How wide the title bar Qt draws on Wayland must be to show a title whole: it centres the title
// over the whole bar, measured in the application's font and drawn at 14 pixels, and cuts it off
// 5 pixels before its three buttons (18 pixels each, 5 between them, 8 from the right edge). The
// bar is 3 pixels wider than the box on either side.
int WaylandTitleBarWidth(const QString& title) {
    QFont drawn = QGuiApplication::font();
    drawn.setPixelSize(14);
    const qreal measured = QFontMetricsF(QGuiApplication::font()).horizontalAdvance(title);
    const qreal width = QFontMetricsF(drawn).horizontalAdvance(title);
    constexpr int reserved = 5 + 3 * 18 + 2 * 5 + 8; // right of the title, kept on both sides
    return int(std::ceil(std::max(2 * width - measured, width))) + 2 * reserved - 2 * 3 + 2;
}

// The narrowest the box may be: room for its title where the program draws the title bar itself.
int LeastWidth(const QString& title) {
    return QGuiApplication::platformName().startsWith(u"wayland")
               ? std::max(LeastErrorBoxWidth, WaylandTitleBarWidth(title))
               : LeastErrorBoxWidth;
}

// Qt sizes the box to its text, and makes it no narrower: a row of nothing but width. Qt lays the
// box out anew when its icon changes, and the row has to be added again.
void KeepLeastWidth(QMessageBox& box, const QString& title) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        grid->addItem(new QSpacerItem(LeastWidth(title) - margins.left() - margins.right(), 0,
                                      QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

TKeptBox* MakeBox(QWidget& parent, const QString& title, QMessageBox::Icon icon) {
    auto* box = new TKeptBox(icon, title, QString(), QMessageBox::Ok, &parent);
    box->setTextFormat(Qt::PlainText); // a message quotes the display, which is never markup
    box->setWindowModality(Qt::ApplicationModal);
    KeepLeastWidth(*box, title);
    return box;
}

// What the box needs as it is shown and hidden: each showing asks an X11 window manager for a
// frame without minimize and maximize, as the window does; and the box's loop ends when the
// program hides the box, unless that is the box being shown anew.
class TBoxWatch : public QObject {
public:
    TBoxWatch(QEventLoop& loop, const bool& reshowing) : Loop(loop), Reshowing(reshowing) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            SetFixedFrameHints(*static_cast<QWidget*>(watched));
        }
        // A spontaneous hide is the desktop's, as it minimizes the box: the box is still open.
        if (event->type() == QEvent::Hide && !event->spontaneous() && !Reshowing) {
            Loop.quit();
        }
        return false;
    }

private:
    QEventLoop& Loop;
    const bool& Reshowing;
};

// Shows the box and waits until it is closed, as its exec does, with one difference: a box that
// a window manager or compositor minimized is shown again at once. The box is modal, and a user
// who cannot see it could not reach the window either; Wayland has no request to bring a
// minimized window back, and what is shown anew is a new window there, so the box is hidden and
// shown (an exec would end at the hiding).
void ShowUntilClosed(TKeptBox& box) {
    QEventLoop loop;
    bool reshowing = false;
    TBoxWatch watch(loop, reshowing);
    box.installEventFilter(&watch);
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.winId(); // the platform window, to watch from its first state on
    KeepNormalState(box);
    CloseAfterLastFrame(box);
    // Queued: the state changes inside the title bar's own handling of the click, which showing
    // anew would pull from under it.
    QObject::connect(
        box.windowHandle(), &QWindow::windowStateChanged, &loop,
        [&](Qt::WindowState state) {
            if (state == Qt::WindowMinimized && box.isVisible()) {
                reshowing = true;
                box.hide();
                box.setWindowState(Qt::WindowNoState);
                box.show();
                reshowing = false;
            }
        },
        Qt::QueuedConnection);
    box.show();
    loop.exec(QEventLoop::DialogExec);
}

} // namespace

void ReportFailure(QWidget& window, const QString& text, const TShowBox& show) {
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    const QPointer<QWidget> focused = window.focusWidget();
    const bool wasActive = window.isActiveWindow();
    show(QCoreApplication::applicationName(), text, QMessageBox::Critical);
    // A window manager may minimize the window with its box (openbox does): it comes back with
    // the box's end, or nothing of the program would be left on the screen.
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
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
        box = Kept = MakeBox(Window, title, icon);
    } else if (Running) {
        nested.reset(MakeBox(Window, title, icon));
        box = nested.get();
    }
    if (box->windowTitle() != title || box->icon() != icon) {
        box->setWindowTitle(title);
        box->setIcon(icon);
        KeepLeastWidth(*box, title);
    }
    box->setText(text);
    if (nested) {
        ShowUntilClosed(*box);
        return;
    }
    Running = true;
    ShowUntilClosed(*box);
    Running = false;
    box->ReleaseWindow();
}

} // namespace quorvel
