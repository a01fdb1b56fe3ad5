// The keyboard: a key press first meets copy and paste, the dialog keys, then the key map, then
// the focused control, so that typing runs the same handlers as the mouse.
#include "Keyboard.h"

#include "Clipboard.h"
#include "Controls.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

namespace quorvel {

namespace {

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

class TKeyPreview : public QObject {
public:
    TKeyPreview(QWidget& form, QPlainTextEdit& display, TKeyboardActions actions)
        : QObject(&form), Form(form), Display(display), Actions(std::move(actions)) {
        // On the application, not on each control: the preview sees a key before any widget of
        // this window does, whichever widget has the focus.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        // Qt gives a key to the focused widget, or to the window when nothing in it has the
        // focus, and then hands a key that was ignored on to the parents: only that first
        // delivery counts.
        QWidget* focused = Form.focusWidget() != nullptr ? Form.focusWidget() : &Form;
        if (watched != focused) {
            return false;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (ClipboardKey(key) || MenuKey(focused, key) || DialogKey(focused, key)) {
            return true;
        }
        const QList<uint> characters = key.text().toUcs4();
        for (const uint character : characters) {
            if (!FormKeyPress(char32_t(character))) {
                return true;
            }
        }
        // A button of its own would move the focus with an arrow held with Alt; here only the
        // dialog keys move it.
        return IsArrow(key.key()) && qobject_cast<QAbstractButton*>(focused) != nullptr;
    }

private:
    // Copy and paste, wherever the focus is: the display's text goes out, one number comes in.
    bool ClipboardKey(const QKeyEvent& key) {
        if (key.matches(QKeySequence::Copy)) {
            CopyDisplay(Display);
            return true;
        }
        if (key.matches(QKeySequence::Paste)) {
            Actions.Paste(TextToPaste());
            return true;
        }
        return false;
    }

    // Shift+F10, the desktops' other key for a context menu, asks the focused control for its
    // menu as the Menu key does; only the display has one.
    bool MenuKey(QWidget* focused, const QKeyEvent& key) {
        if (key.key() != Qt::Key_F10 || key.modifiers() != Qt::ShiftModifier) {
            return false;
        }
        const QPoint at = focused == &Display ? Display.cursorRect().center() : QPoint();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
        QCoreApplication::sendEvent(focused, &menu);
        return true;
    }

    // The key map is the keyboard characters of the control table's rows; a character clicks one
    // key at most, so the order in which the rows are tried makes no difference. Returns false
    // when that key failed: the character then goes no further.
    bool FormKeyPress(char32_t key) {
        for (const TControlRow& row : ControlTable) {
            if (row.Characters.find(key) != std::u32string_view::npos) {
                return Actions.Press(KeyBindings[row.Id.Key]);
            }
        }
        return true;
    }

    // Tab, the arrows and Enter act when the key goes down, unless the focused control wants the
    // key itself. Escape is not taken: no key of the window cancels, so it always reaches the map.
    bool DialogKey(QWidget* focused, const QKeyEvent& key) {
        const Qt::KeyboardModifiers held = key.modifiers();
        switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (held & (Qt::ControlModifier | Qt::AltModifier)) {
                return false;
            }
            Actions.NextTabStop(key.key() == Qt::Key_Tab && !(held & Qt::ShiftModifier));
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Up: {
            // The display is a text box and keeps the arrows for its caret.
            if (focused == &Display || (held & Qt::AltModifier)) {
                return false;
            }
            const bool forward = key.key() == Qt::Key_Right || key.key() == Qt::Key_Down;
            if (QWidget* next = NextControl(focused, forward)) {
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            }
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Anywhere else, the display and the switches included, Enter goes on to the map as
            // "=".
            if (held & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
                return false;
            }
            if (auto* button = qobject_cast<QPushButton*>(focused)) {
                button->click();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

    // The arrows walk every control that can hold the focus, in tab order, tab stop or not.
    QWidget* NextControl(QWidget* from, bool forward) const {
        for (QWidget* control = from;;) {
            control = forward ? control->nextInFocusChain() : control->previousInFocusChain();
            if (control == from) {
                return nullptr;
            }
            if (control->parentWidget() == &Form && control->focusPolicy() != Qt::NoFocus &&
                control->isVisible() && control->isEnabled()) {
                return control;
            }
        }
    }

    QWidget& Form;
    QPlainTextEdit& Display;
    TKeyboardActions Actions;
};

} // namespace

void KeyPreview(QWidget& form, QPlainTextEdit& display, TKeyboardActions actions) {
    new TKeyPreview(form, display, std::move(actions)); // the window's child
}

} // namespace quorvel
