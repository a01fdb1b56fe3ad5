#pragma once

#include "Controls.h"
#include "EngineKeys.h"
#include "Failure.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <QtTest>
#include <string>

namespace quorvel::test {

// A control of the window by its layout name.
template <typename T = QWidget> T* Control(const QWidget& form, const QString& name) {
    return form.findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

// Clicks keys with the left mouse button, named by the driver's tokens: "1 2 + 3 =". A token that
// names no key of the window is reported, and the keys after it are not clicked.
inline bool Click(const QWidget& form, const QString& tokens, const TFail& fail = FailTheTest) {
    bool clicked = true;
    ForEachToken(tokens.toStdString(), [&](std::string_view token) {
        if (!clicked) {
            return;
        }
        const TControlRow* row = FindKeyControl(token);
        auto* key = row == nullptr
                        ? nullptr
                        : Control<QAbstractButton>(form, QString::fromUtf8(row->Id.Name));
        if (key == nullptr) {
            fail(QStringLiteral("no key '%1' to click").arg(QString::fromUtf8(token)));
            clicked = false;
        } else {
            QTest::mouseClick(key, Qt::LeftButton);
        }
    });
    return clicked;
}

// Types each character on the key that makes it, to whatever has the focus at that moment, as a
// keyboard does. With the keypad modifier, "\r" is the keypad's Enter.
inline bool Type(const QString& characters, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 const TFail& fail = FailTheTest) {
    for (const QChar character : characters) {
        Qt::Key key = character.unicode() < 0x80 ? QTest::asciiToKey(char(character.unicode()))
                                                 : Qt::Key(character.toUpper().unicode());
        if (key == Qt::Key_Return && modifiers.testFlag(Qt::KeypadModifier)) {
            key = Qt::Key_Enter;
        }
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr) {
            fail(QStringLiteral("nothing has the focus to type '%1' into").arg(character));
            return false;
        }
        QTest::sendKeyEvent(QTest::Click, focused, key, QString(character), modifiers);
    }
    return true;
}

// The hint a control shows while the mouse rests on it, as a tool tip; empty for none.
inline QString HintShown(QWidget& control) {
    const QString none = QStringLiteral("(no hint)"); // stays up when the control shows none
    QToolTip::showText(control.mapToGlobal(QPoint(0, 0)), none, &control);
    QHelpEvent hover(QEvent::ToolTip, QPoint(1, 1), control.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&control, &hover);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown == none ? QString() : shown;
}

} // namespace quorvel::test
