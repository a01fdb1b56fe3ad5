// The normal state on Wayland. The title bar Qt draws there asks the compositor for a state before
// the window hears of it, and a compositor may configure a state of its own accord. A fixed-size
// window cannot fill the screen, and a compositor that gets a frame of another size than it
// configured for the maximized state ends the connection; a full-screen frame may be smaller. So
// from the moment a state that fills the screen is asked for, the window paints nothing until the
// compositor answers, and the way back to normal passes through full screen: a compositor that has
// had no frame since it configured maximized takes a request for the normal state as already met,
// and never answers it.
#include "NormalState.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace quorvel {

namespace {

bool FillsTheScreen(Qt::WindowStates states) {
    return states.testFlag(Qt::WindowMaximized) || states.testFlag(Qt::WindowFullScreen);
}

class TNormalStateKeeper : public QObject {
public:
    TNormalStateKeeper(QWidget& window, QWindow& platformWindow)
        : QObject(&platformWindow), Window(window), PlatformWindow(platformWindow) {
        platformWindow.installEventFilter(this);
        // Emitted at a request, before anything reaches the compositor, and again for each state
        // the compositor configures (after its event in Qt 6.4, before it in later Qt): that one
        // is no request, and neither is the keeper's own.
        connect(&platformWindow, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state != Configured && FillsTheScreen(state)) {
                Asked();
            }
        });
        Unanswered.setSingleShot(true);
        Unanswered.setInterval(std::chrono::seconds(2));
        connect(&Unanswered, &QTimer::timeout, this, [this] { NoAnswer(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Qt 6.8 gives the window the size a maximized or full-screen state is configured with,
        // fixed size or not; the window's layout has one size, so it takes that one back.
        if (event->type() == QEvent::Resize && PlatformWindow.size() != Window.minimumSize()) {
            PlatformWindow.resize(Window.minimumSize());
            return false;
        }
        // A spontaneous change is the compositor's: the state it has configured.
        if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            Given(PlatformWindow.windowStates());
        }
        return false;
    }

private:
    enum class TStage {
        Normal,            // nothing asked, nothing under way
        Asked,             // a state that fills the screen asked for: no answer yet
        LeavingMaximized,  // maximized configured: full screen asked for, on the way back
        LeavingFullScreen, // full screen configured: the normal state asked for
        KeptFullScreen,    // full screen again in answer to the normal state: it stays
    };

    void Asked() {
        switch (Stage) {
        case TStage::LeavingMaximized:
            // The keeper's own request for full screen, or one that changes nothing: the window
            // is on its way back and waits for full screen as long as it takes.
            return;
        default:
            // Painting now could cross the compositor's answer, which ends the connection. A
            // compositor that will not give a fixed-size window the state may say nothing at all,
            // so the first answer is waited for only so long (and long: a late answer crossed by
            // a frame ends the connection too).
            Stage = TStage::Asked;
            Window.setUpdatesEnabled(false);
            Unanswered.start();
            return;
        }
    }

    void NoAnswer() {
        // The compositor kept the state it had; the window takes the normal one back and paints.
        Stage = TStage::Normal;
        Ask(Qt::WindowNoState);
        Window.setUpdatesEnabled(true);
    }

    void Given(Qt::WindowStates states) {
        Configured = states;
        if (Stage == TStage::Asked && !FillsTheScreen(states)) {
            // No answer: the compositor made this one before it read the request (the first
            // configure of a window just shown, or one for its activation). Qt acknowledges the
            // answer and paints in one go, before the window hears of the state, so the window
            // must still not paint when it comes.
            return;
        }
        Unanswered.stop();
        if (states.testFlag(Qt::WindowMaximized)) {
            // A maximized frame must fill the screen: no frame until full screen is configured,
            // whose frame may be smaller.
            Stage = TStage::LeavingMaximized;
            Window.setUpdatesEnabled(false);
            Ask(Qt::WindowFullScreen);
        } else if (states.testFlag(Qt::WindowFullScreen)) {
            Window.setUpdatesEnabled(true);
            if (Stage == TStage::LeavingFullScreen || Stage == TStage::KeptFullScreen) {
                // Full screen again in answer to the normal state: the compositor insists (a
                // kiosk does), and asking again would go on for ever. The window stays there at
                // its size.
                Stage = TStage::KeptFullScreen;
                return;
            }
            // Without a frame first, the request for the normal state is taken as already met.
            Stage = TStage::LeavingFullScreen;
            Window.repaint();
            Ask(Qt::WindowNoState);
        } else {
            // Back in the normal state (or one the window may be in at its size): it paints.
            Stage = TStage::Normal;
            Window.setUpdatesEnabled(true);
        }
    }

    void Ask(Qt::WindowStates states) { PlatformWindow.setWindowStates(states); }

    QWidget& Window;
    QWindow& PlatformWindow;
    TStage Stage = TStage::Normal;
    QTimer Unanswered;
    // The compositor's last state: Qt reports it to the signal above too.
    Qt::WindowStates Configured = Qt::WindowNoState;
};

} // namespace

void KeepNormalState(QWidget& window) {
    if (QGuiApplication::platformName().startsWith(u"wayland") &&
        window.windowHandle() != nullptr) {
        new TNormalStateKeeper(window, *window.windowHandle()); // the platform window's child
    }
}

} // namespace quorvel
