#include "LastFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace quorvel {

namespace {

class TCloseWatch : public QObject {
public:
    TCloseWatch(QWidget& window, QWindow& platformWindow)
        : QObject(&platformWindow), Window(window), PlatformWindow(platformWindow) {
        platformWindow.installEventFilter(this);
        Unanswered.setSingleShot(true);
        Unanswered.setInterval(std::chrono::seconds(1));
        connect(&Unanswered, &QTimer::timeout, this, [this] { Close(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && !Closing && Window.isVisible()) {
            event->ignore();
            if (!Unanswered.isActive()) {
                Unanswered.start();
                // Qt delivers the update once the last frame is answered, or at once when none
                // is unanswered.
                PlatformWindow.requestUpdate();
            }
            return true;
        }
        // Closed before the update draws a frame, which would wait for an answer of its own.
        if (event->type() == QEvent::UpdateRequest && Unanswered.isActive()) {
            Close();
        }
        return false;
    }

private:
    void Close() {
        Unanswered.stop();
        const QPointer<TCloseWatch> alive(this);
        Closing = true;
        PlatformWindow.close();
        if (alive) {
            Closing = false;
        }
    }

    QWidget& Window;
    QWindow& PlatformWindow;
    QTimer Unanswered;
    bool Closing = false;
};

} // namespace

void CloseAfterLastFrame(QWidget& window) {
    if (QGuiApplication::platformName().startsWith(u"wayland") &&
        QLibraryInfo::version() < QVersionNumber(6, 4, 3) && window.windowHandle() != nullptr) {
        new TCloseWatch(window, *window.windowHandle());
    }
}

} // namespace quorvel
