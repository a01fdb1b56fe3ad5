#include "Display.h"

#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

namespace quorvel {

QPlainTextEdit* MakeDisplay(QWidget* parent) {
    auto* display = new QPlainTextEdit(parent);
    // Read-only, but it keeps the focus and a caret like a text box; only the engine sets the text.
    display->setReadOnly(true);
    display->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    display->setFocusPolicy(Qt::StrongFocus);
    display->setTabChangesFocus(true);
    display->setUndoRedoEnabled(false);
    display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display->setLineWidth(2);
    display->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    display->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    display->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextDocument* document = display->document();
    QTextOption option = document->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    document->setDefaultTextOption(option);
    document->setDocumentMargin(1);
    // The system's greyed-out text as the background and its text colour as the ink, as a
    // desktop theme sets them.
    const QPalette system = QApplication::palette();
    QPalette colours = display->palette();
    colours.setColor(QPalette::Base, system.color(QPalette::Disabled, QPalette::WindowText));
    colours.setColor(QPalette::Text, system.color(QPalette::Active, QPalette::Text));
    display->setPalette(colours);
    return display;
}

} // namespace quorvel
