#pragma once

#include "Controls.h"

#include <QFont>

namespace quorvel {

// The free face standing in for a face of the layout, at the layout's pixel height.
QFont LayoutFont(const TFontStyle& style);

// Starts reading the font configuration and list in a thread of its own, so that it goes on while
// Qt connects to the display; fontconfig alone is used there. Call before the application exists.
void StartReadingFonts();

// Makes the fonts ready: Qt is to read the font list without the slow Type 1 copies (read by
// StartReadingFonts, or else here), and the window font becomes the application's. Call before any
// widget exists.
void PrepareFonts();

} // namespace quorvel
