#pragma once

#include <QPoint>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <map>
#include <utility>

namespace quorvel::test {

// A connection of the test's own to the X server the window runs on.
class TServerConnection {
public:
    TServerConnection() : X(XOpenDisplay(nullptr)) {}
    ~TServerConnection() {
        if (X != nullptr) {
            XCloseDisplay(X);
        }
    }
    TServerConnection(const TServerConnection&) = delete;
    TServerConnection& operator=(const TServerConnection&) = delete;

    Display* Server() const { return X; }

protected:
    Display* X;
};

// The pointer and the keyboard, as the X server's own input (XTest), which is what reaches the
// window as a person's input does: through Qt's X11 drag, grabs and key maps. Nothing is sent
// before Sync().
class TServerInput : public TServerConnection {
public:
    bool Usable() const {
        int event = 0, error = 0, major = 0, minor = 0;
        return X != nullptr && XTestQueryExtension(X, &event, &error, &major, &minor);
    }

    void MoveTo(QPoint global) { XTestFakeMotionEvent(X, -1, global.x(), global.y(), 0); }
    void Button(unsigned button, bool down) {
        XTestFakeButtonEvent(X, button, down ? True : False, 0);
    }
    void Click(unsigned button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Button(button, true);
            Button(button, false);
        }
    }
    // A key by its symbol, with Shift when the keyboard has it there; a symbol the keyboard has
    // no key for is given a key nobody uses.
    void Key(KeySym symbol, bool down) {
        const auto [code, shifted] = KeyFor(symbol);
        if (shifted) {
            Modifier(XK_Shift_L, down);
        }
        XTestFakeKeyEvent(X, code, down ? True : False, 0);
        if (shifted && !down) {
            Modifier(XK_Shift_L, false);
        }
    }
    void Type(KeySym symbol) {
        Key(symbol, true);
        Key(symbol, false);
    }
    void Modifier(KeySym symbol, bool down) {
        XTestFakeKeyEvent(X, XKeysymToKeycode(X, symbol), down ? True : False, 0);
    }
    // Everything sent has reached the server, and its events are on their way to the window.
    void Sync() { XSync(X, False); }

private:
    std::pair<::KeyCode, bool> KeyFor(KeySym symbol) {
        if (const auto known = Keys.find(symbol); known != Keys.end()) {
            return known->second;
        }
        ::KeyCode code = XKeysymToKeycode(X, symbol);
        bool shifted = false;
        if (code != 0 && XkbKeycodeToKeysym(X, code, 0, 0) != symbol) {
            shifted = XkbKeycodeToKeysym(X, code, 0, 1) == symbol;
            code = shifted ? code : 0;
        }
        if (code == 0) {
            code = UnusedKey();
            KeySym both[2] = {symbol, symbol};
            XChangeKeyboardMapping(X, code, 2, both, 1);
            XSync(X, False);
        }
        return Keys[symbol] = {code, shifted};
    }

    ::KeyCode UnusedKey() {
        int first = 0, last = 0, perKey = 0;
        XDisplayKeycodes(X, &first, &last);
        KeySym* map = XGetKeyboardMapping(X, ::KeyCode(first), last - first + 1, &perKey);
        ::KeyCode unused = 0;
        for (int code = last; code >= first && unused == 0; --code) {
            bool empty = true;
            for (int level = 0; level < perKey; ++level) {
                empty = empty && map[(code - first) * perKey + level] == NoSymbol;
            }
            bool taken = false;
            for (const auto& [symbol, key] : Keys) {
                taken = taken || key.first == code;
            }
            if (empty && !taken) {
                unused = ::KeyCode(code);
            }
        }
        XFree(map);
        return unused;
    }

    std::map<KeySym, std::pair<::KeyCode, bool>> Keys;
};

} // namespace quorvel::test
