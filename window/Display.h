#pragma once

class QPlainTextEdit;
class QWidget;

namespace quorvel {

// The calculator's display, Edit1: one read-only text box, right-aligned, framed and without
// scroll bars, in the system's greyed-out colours. The window builds it here, and so does the
// start-up benchmark's reference program, so both measure the same widget.
QPlainTextEdit* MakeDisplay(QWidget* parent);

} // namespace quorvel
