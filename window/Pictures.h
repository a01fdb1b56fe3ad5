#pragma once

#include <QColor>
#include <QPixmap>

namespace quorvel {

// Registers the pictures the control table names and the application's icon, which are resources
// of this static library. The table itself does not pull them in, so a program may use it without
// them.
void LoadPictureResources();

// A key picture as a mask in one colour: see-through pixels stay see-through, every other pixel
// takes the colour at an opacity of 1 - its relative luminance. Black ink stays opaque and light
// fringes fade, so the picture reads on a key face of any colour the palette gives.
QPixmap InkMask(const QPixmap& picture, const QColor& ink);

} // namespace quorvel
