#pragma once

#include "Controls.h"

#include <QFont>

namespace quorvel {

// The free face standing in for a face of the layout, at the layout's pixel height.
QFont LayoutFont(const TFontStyle& style);

// Makes the fonts ready: Qt is to read the font list without the slow Type 1 copies, and the
// window font becomes the application's. Call before any widget exists.
void PrepareFonts();

} // namespace quorvel
