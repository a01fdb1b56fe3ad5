// Copy and paste, wherever the focus is: the display's text goes out, one number comes in.
#include "Unit3.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace quorvel {

bool TForm1::ClipboardKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Copy)) {
        // The selection as shown, or the whole display text; never a line end.
        const QString selected = Edit1->textCursor().selectedText();
        QGuiApplication::clipboard()->setText(selected.isEmpty() ? Edit1->toPlainText() : selected,
                                              QClipboard::Clipboard);
        return true;
    }
    if (key.matches(QKeySequence::Paste)) {
        // The clipboard only: the primary selection is whatever was last highlighted anywhere.
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
        Run([&] { return Engine.Paste(text.toStdString()); });
        return true;
    }
    return false;
}

} // namespace quorvel
