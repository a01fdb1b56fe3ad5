#pragma once

class QWidget;

namespace quorvel {

// On Wayland, keeps a fixed-size window at its size and in the normal state whatever state is
// asked for (the title bar Qt draws there has maximize and minimize buttons) or the compositor
// configures, without a frame the compositor would end the connection for. Call it once for each
// platform window the widget gets, once that exists; the keeper goes with the platform window.
// Elsewhere it does nothing.
void KeepNormalState(QWidget& window);

} // namespace quorvel
