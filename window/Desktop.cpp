// What the window asks of the desktop: its place, and of an X11 window manager a fixed frame
// beyond what Qt says itself.
#include "Desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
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

} // namespace quorvel
