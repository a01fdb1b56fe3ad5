#include "Pictures.h"

#include <QImage>
#include <QtGlobal>
#include <cmath>
#include <utility>

// The resource initialiser is declared where the macro stands, so it must stand outside the
// namespace; the pictures sit in this static library and nothing else would pull them in.
static void RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace quorvel {

namespace {

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

} // namespace

void LoadPictureResources() {
    static const bool registered = (RegisterPictures(), true);
    (void)registered;
}

QPixmap InkMask(const QPixmap& picture, const QColor& ink) {
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const double opacity = (1 - Luminance(pixel)) * qAlpha(pixel) / 255.0;
            image.setPixel(
                x, y, qRgba(ink.red(), ink.green(), ink.blue(), int(std::lround(255 * opacity))));
        }
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace quorvel
