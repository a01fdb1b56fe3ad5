#pragma once

#include "PasteText.h"

#include <QString>
#include <functional>

class QPlainTextEdit;

namespace quorvel {

// Copies the display's selection as shown, or its whole text when nothing is selected; never a
// line end.
void CopyDisplay(const QPlainTextEdit& display);

// The text a paste takes: the clipboard's only, never the primary selection, which is whatever
// was last highlighted anywhere.
QString TextToPaste();

// Why a paste was refused, as a screen reader says it, in the user's language.
QString RefusalReason(TPasteRefusal refusal);

// The display's context menu, in place of Qt's: Copy, always, as the keyboard copies; Paste, when
// the clipboard holds text, through `paste` as the keyboard pastes; Select All. Its items take
// Qt's own words, which Qt's translations give in the user's language. `opened` is told each time
// it opens: Qt tells a screen reader nothing of a menu until an item is chosen in it.
void DisplayMenu(QPlainTextEdit& display, std::function<void(const QString& text)> paste,
                 std::function<void()> opened);

} // namespace quorvel
