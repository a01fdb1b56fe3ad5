#pragma once

#include <QColor>
#include <QImage>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace quorvel {

// A picture of window/pictures/ by its file name, as the build decoded it (PictureData.h): the
// drawing at scale 1. A name the build did not embed stops the program with a message naming it.
QImage Picture(std::string_view file);

// Every drawing of a picture, from scale 1 to the finest, each image's device pixel ratio the
// scale it was drawn at.
std::vector<QImage> Drawings(std::string_view file);

// The picture, as ARGB32, with the colour of its bottom-left pixel, pure black, made see-through;
// the near-black ink stays opaque. Every picture of the layout is drawn that way.
QImage SeeThrough(QImage picture);

// A key picture as a mask in one colour: see-through pixels stay see-through, every other pixel
// takes the colour at an opacity of 1 - its relative luminance. Black ink stays opaque and light
// fringes fade, so the picture reads on a key face of any colour the palette gives.
QImage InkMask(const QImage& picture, const QColor& ink);

// The controls that show a picture. At any device pixel ratio they show the drawing made for
// that ratio, or else the next finer one scaled down with hard edges (past the finest, the finest
// scaled up). The ratio is the one they paint at, so a window moved to a screen of another ratio
// stays sharp. A drawing is made see-through or a mask the first time it is painted, so only the
// ratios the window meets cost anything.

// A lamp, unscaled at the label's top-left corner and see-through where it is black. The label's
// pixmap() is the drawing at scale 1.
QLabel* MakePictureLabel(std::string_view file, QWidget* parent);

// A key picture as an ink mask in the colour given, centred on the key. The key's icon() holds
// every drawing, at the size of the one at scale 1.
QPushButton* MakePictureButton(std::string_view file, const QColor& ink, QWidget* parent);

} // namespace quorvel
