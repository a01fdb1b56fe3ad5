#pragma once

class QWidget;

namespace quorvel {

// Lets only the left mouse button press the keys and switches of a window: a press of another
// button on one of them neither clicks it nor gives it the focus. Presses elsewhere, on the
// display for its context menu too, go on as before.
void LeftButtonOnly(QWidget& form);

} // namespace quorvel
