#pragma once

namespace quorvel {

// The language of Qt's own texts (the display's context menu) and of what a screen reader says:
// Russian when the user's first language is, English otherwise. The calculator's own captions,
// hints and messages are the same in both.
enum class TLanguage { English, Russian };
TLanguage UserLanguage();

} // namespace quorvel
