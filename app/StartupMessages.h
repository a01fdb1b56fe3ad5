#pragma once

namespace quorvel {

// Holds Qt's messages back until its platform is open, so that a start without a display ends
// with one line saying so and exit status 1, instead of Qt's lines and an abort. Any other start-up
// failure shows what Qt said. Call before the application object is made.
void HoldStartupMessages();

} // namespace quorvel
