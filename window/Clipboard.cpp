#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace quorvel {

void CopyDisplay(const QPlainTextEdit& display) {
    const QString selected = display.textCursor().selectedText();
    QGuiApplication::clipboard()->setText(selected.isEmpty() ? display.toPlainText() : selected,
                                          QClipboard::Clipboard);
}

QString TextToPaste() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

} // namespace quorvel
