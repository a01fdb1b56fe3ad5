#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace quorvel {

// The layout's colours. Linux desktops keep no background colour that a program could read, so
// the window takes the classic steel-blue desktop; black text and the silver notice both read well
// on it. The system's greyed-out text and window text are the style's, as a desktop theme sets
// them.
inline const QColor clBackground(0x3A, 0x6E, 0xA5);
inline const QColor clSilver(192, 192, 192);

inline QColor clGrayText() {
    return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

inline QColor clWindowText() {
    return QApplication::palette().color(QPalette::Active, QPalette::Text);
}

} // namespace quorvel
