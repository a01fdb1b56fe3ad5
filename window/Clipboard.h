#pragma once

#include <QString>

class QPlainTextEdit;

namespace quorvel {

// Copies the display's selection as shown, or its whole text when nothing is selected; never a
// line end.
void CopyDisplay(const QPlainTextEdit& display);

// The text a paste takes: the clipboard's only, never the primary selection, which is whatever
// was last highlighted anywhere.
QString TextToPaste();

} // namespace quorvel
