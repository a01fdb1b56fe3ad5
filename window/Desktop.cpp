// What the window asks of the desktop: its place, of an X11 window manager a fixed frame beyond
// what Qt says itself, and of a Wayland compositor the normal state.
#include "Desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace quorvel {

namespace {

// The Motif hints: which of the functions and decorations below are given.
constexpr std::uint32_t HintFunctions = 0x01;
constexpr std::uint32_t HintDecorations = 0x02;
constexpr std::uint32_t FunctionMove = 0x04;
constexpr std::uint32_t FunctionClose = 0x20;
constexpr std::uint32_t DecorationBorder = 0x02;
constexpr std::uint32_t DecorationTitle = 0x08;
constexpr std::uint32_t DecorationMenu = 0x10;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The title bar Qt draws on Wayland has a maximize button, which asks the compositor for the state
// before the window hears of it, and a compositor may configure a state of its own accord. The
// window cannot fill the screen, and a compositor that gets a frame of another size than it
// configured for the maximized state ends the connection; a full-screen frame may be smaller. So
// from the moment a state that fills the screen is asked for, the window paints nothing until the
// compositor answers (a state it configures of its own accord, from the moment Qt reports it), and
// the way back to normal passes through full screen: a compositor that has had no frame since it
// configured maximized takes a request for the normal state as already met, and never answers it.
class TNormalStateKeeper : public QObject {
public:
    TNormalStateKeeper(QWidget& window, QWindow& platformWindow)
        : QObject(&window), Window(window), PlatformWindow(platformWindow) {
        platformWindow.installEventFilter(this);
        // Emitted at the request, before anything reaches the compositor, and again for each
        // change the compositor configures (after its event, in Qt 6.4): that one is no request.
        connect(&platformWindow, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (!OnTheWayBack && state != Configured &&
                (state == Qt::WindowMaximized || state == Qt::WindowFullScreen)) {
                Window.setUpdatesEnabled(false);
                Unanswered.start();
            }
        });
        // A compositor that will not give a fixed-size window the state may say nothing at all.
        // Only the first answer is waited for so, and long, since a frame that crosses a late
        // answer ends the connection; once a state that fills the screen is configured, the window
        // waits for full screen as long as it takes.
        Unanswered.setSingleShot(true);
        Unanswered.setInterval(std::chrono::seconds(2));
        connect(&Unanswered, &QTimer::timeout, this, [this] {
            PlatformWindow.setWindowStates(Qt::WindowNoState);
            Window.setUpdatesEnabled(true);
        });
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
        if (event->type() != QEvent::WindowStateChange || !event->spontaneous()) {
            return false;
        }
        Unanswered.stop();
        const Qt::WindowStates states = PlatformWindow.windowStates();
        Configured = states;
        if (states.testFlag(Qt::WindowMaximized)) {
            Window.setUpdatesEnabled(false);
            AskedForNormal = false;
            OnTheWayBack = true;
            PlatformWindow.setWindowStates(Qt::WindowFullScreen);
            OnTheWayBack = false;
        } else if (states.testFlag(Qt::WindowFullScreen)) {
            Window.setUpdatesEnabled(true);
            if (AskedForNormal) {
                // Full screen again in answer to the normal state: the compositor insists (a
                // kiosk does), and asking again would go on for ever. A full-screen frame may be
                // smaller than the screen, so the window stays there at its size.
                return false;
            }
            Window.repaint(); // without a frame first, the request for normal is taken as met
            AskedForNormal = true;
            PlatformWindow.setWindowStates(Qt::WindowNoState);
        } else {
            AskedForNormal = false;
            Window.setUpdatesEnabled(true);
        }
        return false;
    }

private:
    QWidget& Window;
    QWindow& PlatformWindow;
    QTimer Unanswered;
    bool OnTheWayBack = false;   // the window asks for full screen itself
    bool AskedForNormal = false; // from full screen, and no normal state configured since
    // The compositor's last state: Qt may report it to the signal above too, after the event.
    Qt::WindowStates Configured = Qt::WindowNoState;
};

} // namespace

QPoint CentredOnDesktop(QSize desktop, QSize window) {
    return {std::max(0, (desktop.width() - window.width()) / 2),
            std::max(0, (desktop.height() - window.height()) / 2)};
}

void CentreOnDesktop(QWidget& window) {
    const QScreen* desktop = QGuiApplication::primaryScreen();
    if (desktop != nullptr) {
        // X11 tells the frame's size only once the window is shown, so before that this centres
        // the client area; the window is not moved again.
        window.move(CentredOnDesktop(desktop->virtualSize(), window.frameGeometry().size()));
    }
}

// Qt asks for resizing too, whatever the size limits say, so the hints it wrote when it made the
// window are written again here.
void SetFixedFrameHints(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || window.windowHandle() == nullptr) {
        return; // not on X11: a Wayland compositor takes no such hints
    }
    const xcb_atom_t motifHints = Atom(connection, "_MOTIF_WM_HINTS");
    if (motifHints == XCB_ATOM_NONE) {
        return;
    }
    const std::uint32_t hints[5] = {HintFunctions | HintDecorations, FunctionMove | FunctionClose,
                                    DecorationBorder | DecorationTitle | DecorationMenu, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), motifHints, motifHints, 32, 5,
                        hints);
    xcb_flush(connection);
}

void KeepNormalState(QWidget& window) {
    if (QGuiApplication::platformName().startsWith(u"wayland") &&
        window.windowHandle() != nullptr) {
        new TNormalStateKeeper(window, *window.windowHandle()); // the window's child
    }
}

} // namespace quorvel
