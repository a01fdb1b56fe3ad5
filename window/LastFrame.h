#pragma once

class QWidget;

namespace quorvel {

// On Wayland under Qt before 6.4.3, a window closes only once the compositor has answered its
// last frame: Qt takes the answer on a thread of its own, and a window closed just as the answer
// comes frees what that thread is using, and the program aborts. A request to close meanwhile
// (the program's, the title bar's, the compositor's) waits with it, a second at the longest: a
// compositor may keep its answer from a window it does not show, and then it does not answer as
// the window goes either. Call it once for each platform window the widget gets, once that
// exists; the watch goes with the platform window. Elsewhere it does nothing.
void CloseAfterLastFrame(QWidget& window);

} // namespace quorvel
