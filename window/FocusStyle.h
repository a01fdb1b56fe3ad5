#pragma once

class QWidget;

namespace quorvel {

// Gives the keys and switches of a window a style that marks the one with the keyboard focus,
// however the focus came there: a solid rectangle in the button-text colour on a key's outermost
// pixels, or around a switch's caption. The style's own focus frame, which shows only after a
// change by keyboard and in a colour close to the window's blue, is not drawn.
void MarkFocus(QWidget& form);

} // namespace quorvel
