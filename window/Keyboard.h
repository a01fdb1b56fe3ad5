#pragma once

#include "KeyTable.h"

#include <QString>
#include <functional>

class QPlainTextEdit;
class QWidget;

namespace quorvel {

// What the keyboard asks of the window it types into.
struct TKeyboardActions {
    std::function<bool(const TKeyBinding& key)> Press; // false when the key failed
    std::function<void(const QString& text)> Paste;
    std::function<void(bool forward)> NextTabStop;
};

// The window's key preview: every key press meant for one of the window's widgets passes here
// first. Copy and paste come first, then the dialog keys (Tab, the arrows, Enter), then the key
// map, which clicks the key of each typed character as the mouse would, and then the focused
// control gets what is left.
void KeyPreview(QWidget& form, QPlainTextEdit& display, TKeyboardActions actions);

} // namespace quorvel
