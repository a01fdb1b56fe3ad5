// The keyboard: a key press first meets the dialog keys, then the key map, then the focused
// control, so that typing runs the same handlers as the mouse.
#include "Unit3.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel {

namespace {

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    // Qt gives a key to the focused widget, or to the window when nothing in it has the focus,
    // and then hands a key that was ignored on to the parents: only that first delivery counts.
    QWidget* focused = focusWidget() != nullptr ? focusWidget() : this;
    if (watched != focused) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (ClipboardKey(key) || DialogKey(focused, key)) {
        return true;
    }
    const QList<uint> characters = key.text().toUcs4();
    for (const uint character : characters) {
        if (!FormKeyPress(char32_t(character))) {
            return true;
        }
    }
    // A button of its own would move the focus with an arrow held with Alt; here only the dialog
    // keys move it.
    return IsArrow(key.key()) && qobject_cast<QAbstractButton*>(focused) != nullptr;
}

// The key map is the keyboard characters of the control table's rows; a character clicks one key
// at most, so the order in which the rows are tried makes no difference.
bool TForm1::FormKeyPress(char32_t key) {
    for (const TControlRow& row : ControlTable) {
        if (row.Characters.find(key) != std::u32string_view::npos) {
            return Press(KeyBindings[row.Id.Key]);
        }
    }
    return true;
}

// Tab, the arrows and Enter act when the key goes down, unless the focused control wants the key
// itself. Escape is not taken: no key of the window cancels, so it always reaches the map.
bool TForm1::DialogKey(QWidget* focused, const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (held & (Qt::ControlModifier | Qt::AltModifier)) {
            return false;
        }
        focusNextPrevChild(key.key() == Qt::Key_Tab && !(held & Qt::ShiftModifier));
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up: {
        // The display is a text box and keeps the arrows for its caret.
        if (focused == Edit1 || (held & Qt::AltModifier)) {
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
        // Anywhere else, the display and the switches included, Enter goes on to the map as "=".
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
QWidget* TForm1::NextControl(QWidget* from, bool forward) {
    for (QWidget* control = from;;) {
        control = forward ? control->nextInFocusChain() : control->previousInFocusChain();
        if (control == from) {
            return nullptr;
        }
        if (control->parentWidget() == this && control->focusPolicy() != Qt::NoFocus &&
            control->isVisible() && control->isEnabled()) {
            return control;
        }
    }
}

} // namespace quorvel
