#include "Pictures.h"

#include "PictureData.h"

#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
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

// Wraps the pixels in place; the image copies them only when it is changed.
QImage Wrap(const TPictureData& picture) {
    QImage image(reinterpret_cast<const uchar*>(picture.Pixels), picture.Width, picture.Height,
                 picture.Width * 4, QImage::Format_ARGB32);
    image.setDevicePixelRatio(picture.Scale);
    return image;
}

// A drawing resampled to `pixels` without smoothing, so that it keeps its hard edges: each pixel
// is the drawing's pixel under its centre, unless the centre of a more opaque one falls inside
// it. Scaled down, no line of the drawing is lost or greyed.
QImage HardEdged(const QImage& drawing, const QSize& pixels) {
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage scaled(pixels, QImage::Format_ARGB32);
    const double across = double(pixels.width()) / source.width();
    const double down = double(pixels.height()) / source.height();
    const auto inside = [](double at, int length) { return std::clamp(int(at), 0, length - 1); };
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            scaled.setPixel(x, y,
                            source.pixel(inside((x + 0.5) / across, source.width()),
                                         inside((y + 0.5) / down, source.height())));
        }
    }
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.pixel(x, y);
            const QPoint at(inside((x + 0.5) * across, scaled.width()),
                            inside((y + 0.5) * down, scaled.height()));
            if (qAlpha(pixel) > qAlpha(scaled.pixel(at))) {
                scaled.setPixel(at, pixel);
            }
        }
    }
    scaled.setDevicePixelRatio(drawing.devicePixelRatio());
    return scaled;
}

// The drawings of one picture, coarsest first, as the icon shows them.
class TPictureEngine : public QIconEngine {
public:
    explicit TPictureEngine(std::vector<QImage> drawings) : Drawings(std::move(drawings)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        const QSize size = actualSize(rect.size(), mode, state);
        const QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect);
        painter->drawPixmap(place.topLeft(), Drawn(size * ratio, ratio)); // at its own size
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize whole = Drawings.front().size();
        return whole.width() <= size.width() && whole.height() <= size.height()
                   ? whole
                   : whole.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return Drawn(size, 1); }

    // Qt before 6.8 asks with the size in device pixels, later with the size the pixmap covers.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return Drawn(size * scale, scale);
#else
        return Drawn(size, scale);
#endif
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {Drawings.front().size()};
    }

    QIconEngine* clone() const override {
        return new TPictureEngine(Drawings);
    }
    QString key() const override {
        return QStringLiteral("TPictureEngine");
    }

private:
    // `pixels` device pixels for the ratio: the first drawing that covers them (or the finest),
    // as drawn when it fits exactly and resampled with hard edges otherwise. Styles ask at every
    // paint.
    QPixmap Drawn(const QSize& pixels, qreal ratio) const {
        const auto key = std::tuple(pixels.width(), pixels.height(), ratio);
        if (const auto known = Shown.find(key); known != Shown.end()) {
            return known->second;
        }
        const auto covers = [&](const QImage& drawing) {
            return drawing.width() >= pixels.width() && drawing.height() >= pixels.height();
        };
        const auto found = std::find_if(Drawings.begin(), Drawings.end(), covers);
        const QImage& drawing = found != Drawings.end() ? *found : Drawings.back();
        QPixmap shown =
            QPixmap::fromImage(drawing.size() == pixels ? drawing : HardEdged(drawing, pixels));
        shown.setDevicePixelRatio(ratio);
        Shown.emplace(key, shown);
        return shown;
    }

    std::vector<QImage> Drawings;
    mutable std::map<std::tuple<int, int, qreal>, QPixmap> Shown;
};

QIcon PictureIcon(std::string_view file, const std::function<QImage(const QImage&)>& prepare) {
    std::vector<QImage> drawings;
    for (const QImage& drawing : Drawings(file)) {
        QImage shown = prepare(drawing);
        shown.setDevicePixelRatio(drawing.devicePixelRatio());
        drawings.push_back(std::move(shown));
    }
    return QIcon(new TPictureEngine(std::move(drawings)));
}

// A label painting its icon's drawing for the ratio it paints at.
class TPictureLabel : public QLabel {
public:
    TPictureLabel(const QIcon& icon, QWidget* parent) : QLabel(parent), Icon(icon) {
        setPixmap(Icon.pixmap(Icon.availableSizes().value(0), 1.0));
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const qreal ratio = painter.device()->devicePixelRatio();
        style()->drawItemPixmap(&painter, contentsRect(), int(alignment()),
                                Icon.pixmap(pixmap().deviceIndependentSize().toSize(), ratio));
    }

private:
    QIcon Icon;
};

// A key showing its icon where the style centres it. The style draws an icon into a rectangle
// of whole logical pixels, which at a ratio that floating point holds only nearly (1.1 is
// 1.0999908) is a fraction of a pixel off the icon's size, and resamples it; drawn at its own
// size the picture keeps its hard edges.
class TPictureButton : public QPushButton {
public:
    TPictureButton(const QIcon& icon, QWidget* parent) : QPushButton(parent) {
        setIcon(icon);
        setIconSize(icon.availableSizes().value(0));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QPixmap picture =
            option.icon.pixmap(option.iconSize, painter.device()->devicePixelRatio());
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.drawItemPixmap(
            style()->subElementRect(QStyle::SE_PushButtonContents, &option, this), Qt::AlignCenter,
            picture);
    }
};

} // namespace

QImage Picture(std::string_view file) {
    for (const TPictureData& picture : PictureData) {
        if (file == picture.File && picture.Scale == 1) {
            return Wrap(picture);
        }
    }
    qFatal("the build embedded no picture '%s'", std::string(file).c_str());
}

std::vector<QImage> Drawings(std::string_view file) {
    std::vector<QImage> drawings{Picture(file)};
    for (const TPictureData& picture : PictureData) {
        if (file == picture.File && picture.Scale != 1) {
            drawings.push_back(Wrap(picture));
        }
    }
    std::sort(drawings.begin(), drawings.end(), [](const QImage& a, const QImage& b) {
        return a.devicePixelRatio() < b.devicePixelRatio();
    });
    return drawings;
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

QImage InkMask(const QImage& picture, const QColor& ink) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const double opacity = (1 - Luminance(pixel)) * qAlpha(pixel) / 255.0;
            image.setPixel(
                x, y, qRgba(ink.red(), ink.green(), ink.blue(), int(std::lround(255 * opacity))));
        }
    }
    return image;
}

QLabel* MakePictureLabel(std::string_view file, QWidget* parent) {
    return new TPictureLabel(
        PictureIcon(file, [](const QImage& drawing) { return SeeThrough(drawing); }), parent);
}

QPushButton* MakePictureButton(std::string_view file, const QColor& ink, QWidget* parent) {
    return new TPictureButton(
        PictureIcon(file,
                    [&ink](const QImage& drawing) { return InkMask(SeeThrough(drawing), ink); }),
        parent);
}

} // namespace quorvel
