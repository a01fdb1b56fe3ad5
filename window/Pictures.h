#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <string_view>

namespace quorvel {

// A picture of window/pictures/ by its file name, as the build decoded it (PictureData.h). A
// name the build did not embed stops the program with a message naming it.
QImage Picture(std::string_view file);

// The picture with the colour of its bottom-left pixel, pure black, made see-through; the
// near-black ink stays opaque. Every picture of the layout is drawn that way.
QImage SeeThrough(QImage picture);

// A key picture as a mask in one colour: see-through pixels stay see-through, every other pixel
// takes the colour at an opacity of 1 - its relative luminance. Black ink stays opaque and light
// fringes fade, so the picture reads on a key face of any colour the palette gives.
QPixmap InkMask(const QImage& picture, const QColor& ink);

} // namespace quorvel
