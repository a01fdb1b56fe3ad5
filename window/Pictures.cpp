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
#include <span>
#include <string>
#include <tuple>
#include <utility>

namespace quorvel {

namespace {

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(QRgb colour) {
    return 0.2126 * LinearLight[std::size_t(qRed(colour))] +
           0.7152 * LinearLight[std::size_t(qGreen(colour))] +
           0.0722 * LinearLight[std::size_t(qBlue(colour))];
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
        const auto* from = reinterpret_cast<const QRgb*>(
            source.constScanLine(inside((y + 0.5) / down, source.height())));
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x) {
            line[x] = from[inside((x + 0.5) / across, source.width())];
        }
    }
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to =
            reinterpret_cast<QRgb*>(scaled.scanLine(inside((y + 0.5) * down, scaled.height())));
        for (int x = 0; x < source.width(); ++x) {
            QRgb& at = to[inside((x + 0.5) * across, scaled.width())];
            if (qAlpha(line[x]) > qAlpha(at)) {
                at = line[x];
            }
        }
    }
    scaled.setDevicePixelRatio(drawing.devicePixelRatio());
    return scaled;
}

using TPrepare = std::function<QImage(const QImage&)>;

// The drawings of one picture, coarsest first, each prepared for showing (made see-through, or an
// ink mask) only when a paint first asks for it: a screen shows one ratio, so the drawings for
// the others cost nothing until the window meets a screen of theirs.
class TPictureEngine : public QIconEngine {
public:
    TPictureEngine(std::vector<QImage> drawings, TPrepare prepare)
        : Drawings(std::move(drawings)), Prepare(std::move(prepare)), Prepared(Drawings.size()) {}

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
        return new TPictureEngine(*this);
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
        const QImage& drawing = PreparedDrawing(
            found != Drawings.end() ? std::size_t(found - Drawings.begin()) : Drawings.size() - 1);
        QPixmap shown =
            QPixmap::fromImage(drawing.size() == pixels ? drawing : HardEdged(drawing, pixels));
        shown.setDevicePixelRatio(ratio);
        Shown.emplace(key, shown);
        return shown;
    }

    const QImage& PreparedDrawing(std::size_t index) const {
        QImage& prepared = Prepared[index];
        if (prepared.isNull()) {
            prepared = Prepare(Drawings[index]);
            prepared.setDevicePixelRatio(Drawings[index].devicePixelRatio());
        }
        return prepared;
    }

    std::vector<QImage> Drawings; // as embedded, not copied
    TPrepare Prepare;
    mutable std::vector<QImage> Prepared; // null until asked for
    mutable std::map<std::tuple<int, int, qreal>, QPixmap> Shown;
};

QIcon PictureIcon(std::string_view file, TPrepare prepare) {
    return QIcon(new TPictureEngine(Drawings(file), std::move(prepare)));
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
    picture.convertTo(QImage::Format_ARGB32);
    const QRgb clear = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::replace(line, line + picture.width(), clear, qRgba(0, 0, 0, 0));
    }
    return picture;
}

QImage InkMask(const QImage& picture, const QColor& ink) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb colour = qRgba(ink.red(), ink.green(), ink.blue(), 0);
    // A drawing is runs of a few colours: each run is worked out once.
    QRgb from = 0;
    QRgb to = colour;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb& pixel : std::span(line, std::size_t(image.width()))) {
            if (pixel != from) {
                from = pixel;
                const double opacity = (1 - Luminance(pixel)) * qAlpha(pixel) / 255.0;
                to = colour | QRgb(std::lround(255 * opacity)) << 24;
            }
            pixel = to;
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
                    [ink](const QImage& drawing) { return InkMask(SeeThrough(drawing), ink); }),
        parent);
}

} // namespace quorvel
