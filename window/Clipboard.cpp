/*
 * Moves text between the display and the system clipboard, and hangs a context menu on the display
 * that does the same by mouse. DisplayMenu leaves a filter object on the display; the filter
 * catches each context menu event and builds a fresh menu for it. Copy runs CopyDisplay directly,
 * while Paste only hands the clipboard's text to the caller's function, so checking that text is
 * the caller's part.
 */
#include "Clipboard.h"

#include "Translations.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTextCursor>
#include <utility>

namespace quorvel {

void CopyDisplay(const QPlainTextEdit& display) {
    const QString selected = display.textCursor().selectedText();
    QGuiApplication::clipboard()->setText(selected.isEmpty() ? display.toPlainText() : selected,
                                          QClipboard::Clipboard);
}

QString TextToPaste() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

QString RefusalReason(TPasteRefusal refusal) {
    // No default case, so a compiler can warn when a new refusal lacks its words; a value outside
    // the cases gives an empty string.
    switch (refusal) {
    case TPasteRefusal::Empty:
        return Translated("Paste", "Nothing to paste");
    case TPasteRefusal::TooLong:
        return Translated("Paste", "Too long");
    case TPasteRefusal::NotANumber:
        return Translated("Paste", "Not a number");
    case TPasteRefusal::OutOfRange:
        return Translated("Paste", "Out of range");
    }
    return {};
}

namespace {

// An item's text as Qt's own menu of a text box words it, which its translations know, with the
// shortcut after a tab where the desktop shows shortcuts in menus.
QString ItemText(const char* words, QKeySequence::StandardKey shortcut) {
    QString text = QCoreApplication::translate("QWidgetTextControl", words);
    if (QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        // A menu draws what follows the tab in its shortcut column. The text binds no key.
        text += u'\t' + QKeySequence(shortcut).toString(QKeySequence::NativeText);
    }
    return text;
}

class TDisplayMenu : public QObject {
public:
    TDisplayMenu(QPlainTextEdit& display, std::function<void(const QString& text)> paste,
                 std::function<void()> opened)
        : QObject(&display), Display(display), Paste(std::move(paste)), Opened(std::move(opened)) {
        // A click asks the viewport for the menu, the menu key the display itself.
        display.installEventFilter(this);
        display.viewport()->installEventFilter(this);
    }

protected:
    // True stops the event here, so Qt's own menu does not open as well; other events pass on
    // untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) {
            return false;
        }
        Show(static_cast<const QContextMenuEvent&>(*event).globalPos());
        return true;
    }

private:
    // Opens as Qt's own does: without waiting for a choice, and gone once closed.
    void Show(QPoint at) {
        // Deleted on closing, or with the display if that goes first.
        auto* menu = new QMenu(&Display);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")),
                                        ItemText("&Copy", QKeySequence::Copy));
        copy->setObjectName(QStringLiteral("edit-copy"));
        connect(copy, &QAction::triggered, this, [this] { CopyDisplay(Display); });
        QAction* paste = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-paste")),
                                         ItemText("&Paste", QKeySequence::Paste));
        paste->setObjectName(QStringLiteral("edit-paste"));
        paste->setEnabled(!TextToPaste().isEmpty());
        // Reads the clipboard anew at the choice, since it may have changed while the menu was
        // open; Paste can therefore receive an empty string.
        connect(paste, &QAction::triggered, this, [this] { Paste(TextToPaste()); });
        menu->addSeparator();
        QAction* all = menu->addAction(ItemText("Select All", QKeySequence::SelectAll));
        all->setObjectName(QStringLiteral("select-all"));
        connect(all, &QAction::triggered, &Display, &QPlainTextEdit::selectAll);
        menu->popup(at);
        // popup returns at once, so this runs while the menu is up, not after a choice.
        Opened();
    }

    QPlainTextEdit& Display;
    // Called without a test, so both functions must hold a target: an empty std::function throws
    // when called.
    std::function<void(const QString& text)> Paste;
    std::function<void()> Opened;
};

} // namespace

void DisplayMenu(QPlainTextEdit& display, std::function<void(const QString& text)> paste,
                 std::function<void()> opened) {
    new TDisplayMenu(display, std::move(paste), std::move(opened)); // the display's child
}

} // namespace quorvel
