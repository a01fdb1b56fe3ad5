#pragma once

namespace quorvel {

// What the whole application shares: its title (the error box's title too), version, icon, Qt's
// translation, and the free faces that stand in for the layout's fonts. Call once, after the
// QApplication exists and before any widget does.
void PrepareApplication();

} // namespace quorvel
