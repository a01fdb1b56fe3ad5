#include "Pictures.h"

#include "PictureData.h"

#include <QtGlobal>
#include <cmath>
#include <string>
#include <utility>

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

QImage Picture(std::string_view file) {
    for (const TPictureData& picture : PictureData) {
        if (file == picture.File) {
            // Wraps the pixels in place; the image copies them only when it is changed.
            return QImage(reinterpret_cast<const uchar*>(picture.Pixels), picture.Width,
                          picture.Height, picture.Width * 4, QImage::Format_ARGB32);
        }
    }
    qFatal("the build embedded no picture '%s'", std::string(file).c_str());
}

QImage SeeThrough(QImage picture) {
    if (picture.isNull()) {
        return picture;
    }
    const QRgb clear = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == clear) {
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return picture;
}

QPixmap InkMask(const QImage& picture, const QColor& ink) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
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
