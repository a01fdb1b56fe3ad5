#pragma once

namespace quorvel {

// What the whole application shares: its title (the error box's title too), version, icon, the
// user's language for its texts and Qt's, the free faces that stand in for the layout's fonts, and
// the roles a screen reader is told. Call once, after the QApplication exists and before any widget
// does.
void PrepareApplication();

} // namespace quorvel
