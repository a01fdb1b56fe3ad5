// draw-pictures: draws the memory lamps, the bitmap-button pictures and the window's icon into
// the first directory named on the command line, and the icon set the package installs into the
// second. Nothing but this file and the Qt it is built with decides the output, so a second run
// writes the same bytes.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Every bitmap is see-through where it is pure black; the window masks that colour when it
// loads them, so the ink is a near-black that survives the mask.
const QColor SeeThrough(0, 0, 0);
const QColor Ink(8, 8, 8);
const QColor ArrowInk(6, 6, 6);

// Besides its drawing at scale 1, every lamp and key picture is drawn again at each of these
// scales, for screens of that device pixel ratio; the window scales the next finer drawing down
// for a ratio between them. Each is a separate file, "sqrt@1.5x.png".
constexpr std::array<double, 6> FinerScales{1.25, 1.5, 1.75, 2, 2.5, 3};

// The nearest whole number, halves rounded up: the same rounding as Qt's sizes.
int Round(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

int Scaled(int length, double scale) {
    return Round(length * scale);
}

// "sqrt.png" at 1.5 is "sqrt@1.5x.png".
QString ScaledFile(const char* file, double scale) {
    const QString name = QString::fromLatin1(file);
    if (scale == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + u'@' + QString::number(scale) + u'x' + name.mid(dot);
}

// ---- Memory lamps ---------------------------------------------------------------------------

constexpr int LampSize = 12;

struct Span {
    int first = 0; // column counted from 1; 0 marks an unused place
    int last = 0;
};

// One band of the lamp: the rows it applies to and which of their columns are lamp-coloured and
// which white. Rows and columns are counted from 1; whatever no band covers stays black.
struct LampBand {
    std::array<int, 4> rows;
    std::array<Span, 2> lamp;
    Span white;
};

constexpr std::array<LampBand, 5> LampBands{{
    {{1, 12}, {{{5, 8}}}, {}},
    {{2, 11}, {{{3, 10}}}, {}},
    {{3, 4, 9, 10}, {{{2, 11}}}, {}},
    {{5, 6}, {{{1, 7}, {10, 12}}}, {8, 9}},
    {{7, 8}, {{{1, 12}}}, {}},
}};

constexpr char LampBlack = '.';
constexpr char LampColour = 'o';
constexpr char LampWhite = 'w';

using LampRows = std::vector<std::string>;

LampRows LampPixels() {
    LampRows pixels(LampSize, std::string(LampSize, LampBlack));
    const auto paint = [&](int row, Span span, char colour) {
        for (int column = span.first; column >= 1 && column <= span.last; ++column)
            pixels.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1)) =
                colour;
    };
    for (const LampBand& band : LampBands) {
        for (int row : band.rows) {
            if (row == 0)
                continue;
            for (Span span : band.lamp)
                paint(row, span, LampColour);
            paint(row, band.white, LampWhite);
        }
    }
    return pixels;
}

// Finer than the table: a hard-edged disc, a pixel lamp-coloured where its centre lies inside,
// with the round highlight over the table's white square.
LampRows LampPixels(double scale) {
    if (scale == 1)
        return LampPixels();
    // A little inside the square, so that the top, bottom and side rows are not a lone nub.
    const double radius = LampSize / 2.0 * scale - 0.3;
    const QPointF centre(LampSize / 2.0 * scale, LampSize / 2.0 * scale);
    // On a pixel corner, as the square is, so that the highlight is as wide as it is high.
    const QPointF highlight(Round(8 * scale), Round(5 * scale));
    const double highlightRadius = scale;
    const auto inside = [](QPointF point, QPointF middle, double reach) {
        const QPointF offset = point - middle;
        return QPointF::dotProduct(offset, offset) < reach * reach;
    };
    const int size = Scaled(LampSize, scale);
    LampRows pixels(static_cast<std::size_t>(size),
                    std::string(static_cast<std::size_t>(size), LampBlack));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QPointF point(x + 0.5, y + 0.5);
            char& pixel = pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (inside(point, highlight, highlightRadius))
                pixel = LampWhite;
            else if (inside(point, centre, radius))
                pixel = LampColour;
        }
    }
    return pixels;
}

// XPM keeps the lamps readable as text. Black is stored as a colour, not as "None": like the
// button pictures, the lamps are opaque files and the window decides what is see-through.
bool WriteLamp(const QString& path, const std::string& name, const char* lampColour, double scale) {
    const LampRows pixels = LampPixels(scale);
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out << "/* XPM */\n"
        << "static const char *" << name << "[] = {\n"
        << "\"" << pixels.size() << ' ' << pixels.size() << " 3 1\",\n"
        << '"' << LampBlack << " c #000000\",\n"
        << '"' << LampColour << " c " << lampColour << "\",\n"
        << '"' << LampWhite << " c #FFFFFF\",\n";
    for (std::size_t row = 0; row < pixels.size(); ++row)
        out << '"' << pixels[row] << '"' << (row + 1 < pixels.size() ? ",\n" : "\n");
    out << "};\n";
    out.close();
    return static_cast<bool>(out);
}

// ---- Pixel drawings for the bitmap buttons ----------------------------------------------------

// A 24-bit picture on the see-through colour, drawn pixel by pixel so that thin lines land
// exactly where they are placed and keep hard edges. It is placed in the pixels of the drawing at
// scale 1; at a larger scale each line is drawn again between the same points, as many pixels
// thick as the scale rounds to and with steps of one fine pixel, so the picture is the same one
// drawn finer rather than the small one enlarged.
class PixelPicture {
public:
    PixelPicture(int width, int height, QColor ink, double scale)
        : image_(Scaled(width, scale), Scaled(height, scale), QImage::Format_RGB888), ink_(ink),
          scale_(scale), stroke_(std::max(1, Round(scale))) {
        image_.fill(SeeThrough);
    }

    // One pixel at scale 1: a square as wide as the stroke.
    void Dot(int x, int y) { Line({x, y}, {x, y}); }

    // Both ends included. Every row the line crosses (every column, where it runs flatter than
    // the diagonal) takes as many pixels as the stroke is wide around the line's centre: at
    // scale 1 the pixels nearest to the line, finer a line as thick as that one, scaled.
    void Line(QPoint from, QPoint to) {
        const QPointF a = Centre(from);
        const QPointF b = Centre(to);
        const bool steep = std::abs(b.y() - a.y()) >= std::abs(b.x() - a.x());
        const auto along = [steep](QPointF point) { return steep ? point.y() : point.x(); };
        const auto across = [steep](QPointF point) { return steep ? point.x() : point.y(); };
        const double half = stroke_ / 2.0;
        const double first = std::min(along(a), along(b));
        const double last = std::max(along(a), along(b));
        for (int step = static_cast<int>(std::ceil(first - half - 0.5)); step + 0.5 < last + half;
             ++step) {
            const double at = std::clamp(step + 0.5, first, last);
            const double middle =
                first == last
                    ? across(a)
                    : across(a) + (across(b) - across(a)) * (at - along(a)) / (along(b) - along(a));
            const int start = Round(middle - half);
            for (int pixel = start; pixel < start + stroke_; ++pixel) {
                if (steep)
                    Set(pixel, step);
                else
                    Set(step, pixel);
            }
        }
    }

    // Lines from each point to the next.
    void Polyline(std::initializer_list<QPoint> points) {
        for (auto from = points.begin(); from + 1 < points.end(); ++from)
            Line(*from, *(from + 1));
    }

    // A pixel of this picture itself, whatever its scale.
    void Set(int x, int y) {
        if (image_.valid(x, y))
            image_.setPixelColor(x, y, ink_);
    }

    const QImage& Image() const { return image_; }

private:
    // The centre of a pixel at scale 1, in this picture's pixels.
    QPointF Centre(QPoint pixel) const {
        return {(pixel.x() + 0.5) * scale_, (pixel.y() + 0.5) * scale_};
    }

    QImage image_;
    QColor ink_;
    double scale_;
    int stroke_;
};

// Every key picture is a square of 20 pixels at scale 1, so that at each scale it fills a whole
// number of pixels: a picture 19 pixels high would cover 23.75 pixels at scale 1.25 and be
// resampled into them. A smaller drawing sits in the square's bottom-right corner, where the key
// centres it as it centred the drawing alone.
constexpr int KeySquare = 20;

QImage InKeySquare(const QImage& drawing, double scale) {
    const int side = Scaled(KeySquare, scale);
    QImage square(side, side, QImage::Format_RGB888);
    square.fill(SeeThrough);
    QPainter painter(&square);
    painter.drawImage(side - drawing.width(), side - drawing.height(), drawing);
    return square;
}

// The radical sign shared by √x and ⁿ√x: a small rising tick, a short stroke down to the foot,
// the long stroke up, and the bar. Its strokes meet corner to corner, which at scale 1 adds no
// pixel and finer keeps the sign one unbroken line.
void DrawRadical(PixelPicture& picture) {
    picture.Polyline({{1, 12}, {2, 11}, {3, 12}, {5, 17}, {6, 16}, {9, 3}, {10, 2}, {18, 2}});
}

// A letter x `size` pixels square (odd), its top-left corner at the point given: two thin
// diagonals with a foot at each end, which tells it from a multiplication sign.
void DrawLetterX(PixelPicture& picture, QPoint at, int size) {
    const int left = at.x();
    const int top = at.y();
    const int right = left + size - 1;
    const int bottom = top + size - 1;
    picture.Line({left, top}, {right, bottom});
    picture.Line({right, top}, {left, bottom});
    for (int y : {top, bottom}) {
        picture.Dot(left + 1, y);
        picture.Dot(right - 1, y);
    }
}

// A small n, 4 wide and 4 high, its top-left corner at the point given: the left stem, and the
// pointed arch down into the right one.
void DrawSmallN(PixelPicture& picture, QPoint at) {
    const int x = at.x();
    const int y = at.y();
    picture.Line({x, y}, {x, y + 3});
    picture.Polyline({{x + 1, y + 1}, {x + 2, y}, {x + 3, y + 1}, {x + 3, y + 3}});
}

QImage DrawSquareRoot(double scale) {
    PixelPicture picture(KeySquare, KeySquare, Ink, scale);
    DrawRadical(picture);
    DrawLetterX(picture, {11, 7}, 7);
    return picture.Image();
}

QImage DrawNthRoot(double scale) {
    PixelPicture picture(KeySquare, KeySquare, Ink, scale);
    DrawRadical(picture);
    DrawLetterX(picture, {11, 7}, 7);
    DrawSmallN(picture, {2, 5});
    return picture.Image();
}

QImage DrawPower(double scale) {
    PixelPicture picture(KeySquare, KeySquare, Ink, scale);
    DrawLetterX(picture, {3, 7}, 9);
    DrawSmallN(picture, {13, 3});
    return picture.Image();
}

// A left arrow: a shaft three pixels thick across the whole width and a chevron head whose
// arms are three pixels wide along each row, at 45 degrees from the tip on the middle line.
QImage DrawBackspace(double scale) {
    constexpr int Width = 20;
    constexpr int Height = 19;
    constexpr int ArmLength = 7; // rows above and below the middle one
    constexpr int Thickness = 3;
    PixelPicture picture(Width, Height, ArrowInk, scale);
    const QImage& image = picture.Image();
    const int thickness = Round(Thickness * scale);
    const double middle = image.height() / 2.0;
    for (int y = 0; y < image.height(); ++y) {
        const double offset = std::abs(y + 0.5 - middle);
        if (offset < thickness / 2.0) {
            for (int x = 0; x < image.width(); ++x)
                picture.Set(x, y);
        } else if (offset < (ArmLength + 0.5) * scale) {
            const int start = Round(offset);
            for (int x = start; x < start + thickness; ++x)
                picture.Set(x, y);
        }
    }
    return InKeySquare(image, scale);
}

// ---- eˣ, smoothed with coloured fringes -------------------------------------------------------

// The fringe pixels are the ink blended towards a light button face, one colour channel per
// third of a pixel, so the picture keeps the soft coloured edges of subpixel-smoothed text.
const QColor FringeFace(224, 224, 224);

// Draws with `paint` (in picture pixels) at three times the horizontal resolution and turns
// the coverage of each third into the red, green and blue of its pixel.
QImage SubpixelPicture(int width, int height, const std::function<void(QPainter&)>& paint) {
    constexpr int Thirds = 3;
    QImage coverage(width * Thirds, height, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(Thirds, 1);
        paint(painter);
    }

    // A five-tap filter across the thirds keeps the colour fringes soft rather than garish.
    constexpr std::array<int, 5> Taps{1, 2, 3, 2, 1};
    constexpr int TapSum = 9;
    const auto covered = [&](int third, int y) {
        int sum = 0;
        for (int tap = 0; tap < static_cast<int>(Taps.size()); ++tap) {
            const int at = third + tap - 2;
            if (at >= 0 && at < coverage.width())
                sum += Taps[static_cast<std::size_t>(tap)] * qAlpha(coverage.pixel(at, y));
        }
        return static_cast<double>(sum) / (TapSum * 255.0);
    };

    constexpr double Faint = 0.04; // below this a pixel stays see-through
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(SeeThrough);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<double, Thirds> amount{};
            for (int third = 0; third < Thirds; ++third)
                amount[static_cast<std::size_t>(third)] =
                    std::min(1.0, covered(x * Thirds + third, y));
            if (*std::max_element(amount.begin(), amount.end()) < Faint)
                continue;
            // Half of each channel follows the pixel's mean, so the fringes are tinted, not
            // loud.
            const double mean = (amount[0] + amount[1] + amount[2]) / Thirds;
            for (double& part : amount)
                part = (part + mean) / 2;
            const auto blend = [](int face, int ink, double part) {
                return static_cast<int>(std::lround(face + (ink - face) * part));
            };
            picture.setPixelColor(x, y,
                                  QColor(blend(FringeFace.red(), Ink.red(), amount[0]),
                                         blend(FringeFace.green(), Ink.green(), amount[1]),
                                         blend(FringeFace.blue(), Ink.blue(), amount[2])));
        }
    }
    return picture;
}

QImage DrawExponent(double scale) {
    const int size = Scaled(19, scale);
    const QImage drawing = SubpixelPicture(size, size, [scale](QPainter& painter) {
        QPen pen(Qt::black);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::BevelJoin);

        // The e, two pixels thick: its bar, then the bowl from the bar's right end over the top
        // and round the left, left open at the lower right. Its top, bar and bottom lie on
        // whole pixel rows (7-8, 11-12, 16-17 at scale 1) so that they stay sharp: at every
        // scale the pen is a whole number of pixels wide and the rows start on a whole pixel.
        const int width = Round(2 * scale);
        const double half = width / 2.0;
        pen.setWidthF(width);
        const double top = Round(7 * scale) + half;
        const double bottom = Round(18 * scale) - half;
        const QRectF bowl(2.0 * scale, top, 8.4 * scale, bottom - top);
        const double barY = Round(11 * scale) + half;
        QPainterPath e;
        e.moveTo(bowl.left(), barY);
        e.lineTo(bowl.right(), barY);
        e.arcTo(bowl, 6.5, 290.0);
        painter.strokePath(e, pen);

        // The raised x.
        painter.scale(scale, scale);
        pen.setWidthF(1.3);
        painter.setPen(pen);
        painter.drawLine(QPointF(12.8, 1.5), QPointF(17.6, 7.5));
        painter.drawLine(QPointF(17.6, 1.5), QPointF(12.8, 7.5));
    });
    return InKeySquare(drawing, scale);
}

// ---- Program icon -----------------------------------------------------------------------------

// Painted in a 32-unit square, so every size, and the scalable icon, shows the same drawing.
constexpr double IconUnits = 32.0;

void PaintIcon(QPainter& painter) {
    painter.translate(16.0, 16.2);
    painter.rotate(-10.0);

    const QRectF body(-10.0, -13.5, 20.0, 27.0);
    constexpr double BodyRadius = 2.6;

    // A soft shadow below and to the right lifts the calculator off any background.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawRoundedRect(body.translated(0.7, 0.9), BodyRadius, BodyRadius);

    QLinearGradient blue(body.topLeft(), body.bottomRight());
    blue.setColorAt(0.0, QColor(0x5A, 0x9C, 0xF0));
    blue.setColorAt(1.0, QColor(0x1C, 0x4F, 0xB4));
    painter.setPen(QPen(QColor(0x12, 0x33, 0x78), 0.9));
    painter.setBrush(blue);
    painter.drawRoundedRect(body, BodyRadius, BodyRadius);

    // A faint light rim just inside the edge gives the body some depth.
    painter.setPen(QPen(QColor(255, 255, 255, 80), 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body.adjusted(0.9, 0.9, -0.9, -0.9), BodyRadius - 0.8,
                            BodyRadius - 0.8);

    const QRectF display(-7.8, -11.3, 15.6, 5.2);
    QLinearGradient grey(display.topLeft(), display.bottomLeft());
    grey.setColorAt(0.0, QColor(0x9C, 0xA3, 0xA8));
    grey.setColorAt(1.0, QColor(0xC4, 0xCA, 0xCD));
    painter.setPen(QPen(QColor(0x3E, 0x46, 0x4E), 0.7));
    painter.setBrush(grey);
    painter.drawRoundedRect(display, 0.8, 0.8);

    constexpr int Keys = 4;
    constexpr double KeyGap = 1.05;
    const double keyTop = display.bottom() + 2.0;
    const double keyWidth = (display.width() - (Keys - 1) * KeyGap) / Keys;
    const double keyHeight = (body.bottom() - 2.0 - keyTop - (Keys - 1) * KeyGap) / Keys;
    for (int row = 0; row < Keys; ++row) {
        for (int column = 0; column < Keys; ++column) {
            const QRectF key(display.left() + column * (keyWidth + KeyGap),
                             keyTop + row * (keyHeight + KeyGap), keyWidth, keyHeight);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x0E, 0x2C, 0x6A, 150));
            painter.drawRoundedRect(key.translated(0.25, 0.45), 0.7, 0.7);
            painter.setBrush(QColor(0xE2, 0xE5, 0xE8));
            painter.drawRoundedRect(key, 0.7, 0.7);
        }
    }
}

QImage DrawIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / IconUnits, size / IconUnits);
    PaintIcon(painter);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

// The same drawing as SVG, for the hicolor theme's scalable folder.
bool WriteScalableIcon(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRectF(0.0, 0.0, IconUnits, IconUnits));
    svg.setTitle(QStringLiteral("Quorvel Calculator"));
    svg.setDescription(QStringLiteral("The program icon: a blue calculator with a display and "
                                      "sixteen keys"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "draw-pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    // The generator writes the painter's font into every group even where no text is drawn;
    // without an application the default font has the size -1, which SVG readers refuse.
    painter.setFont(QFont(QStringLiteral("sans-serif"), 10));
    PaintIcon(painter);
    return painter.end();
}

// ---- Output -----------------------------------------------------------------------------------

bool BottomLeftIsSeeThrough(const QImage& image) {
    return image.pixelColor(0, image.height() - 1) == SeeThrough;
}

bool Save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "draw-pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Opens the directory, making it when it is missing.
bool MakeDirectory(const char* name, QDir& directory) {
    directory.setPath(QString::fromLocal8Bit(name));
    if (!directory.exists() && !QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "draw-pictures: cannot create %s\n", name);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: draw-pictures PICTURES ICONS\n"
                     "Draws the window's pictures into the directory PICTURES and the program's\n"
                     "icon set (NxN.png for each hicolor size, scalable.svg) into ICONS.\n");
        return 2;
    }
    QDir pictures;
    QDir icons;
    if (!MakeDirectory(argv[1], pictures) || !MakeDirectory(argv[2], icons))
        return 1;

    // Each picture at scale 1 and at every finer scale.
    std::vector<double> scales{1};
    scales.insert(scales.end(), FinerScales.begin(), FinerScales.end());

    bool ok = true;
    const struct {
        const char* file;
        const char* name;
        const char* colour;
    } lamps[] = {{"lamp-lit.xpm", "lamp_lit", "#80FF00"},
                 {"lamp-unlit.xpm", "lamp_unlit", "#008000"}};
    for (const auto& lamp : lamps) {
        for (double scale : scales) {
            const QString file = ScaledFile(lamp.file, scale);
            // The XPM's array is named after the file: "lamp_lit_1_5x" for "lamp-lit@1.5x.xpm".
            std::string name = lamp.name;
            if (scale != 1)
                name += '_' + QString::number(scale).replace(u'.', u'_').toStdString() + 'x';
            if (!WriteLamp(pictures.filePath(file), name, lamp.colour, scale)) {
                std::fprintf(stderr, "draw-pictures: cannot write %s\n", qPrintable(file));
                ok = false;
            }
        }
    }

    const struct {
        const char* file;
        QImage (*draw)(double scale);
    } bitmaps[] = {{"sqrt.png", DrawSquareRoot},
                   {"backspace.png", DrawBackspace},
                   {"root.png", DrawNthRoot},
                   {"power.png", DrawPower},
                   {"exp.png", DrawExponent}};
    for (const auto& bitmap : bitmaps) {
        for (double scale : scales) {
            const QString file = ScaledFile(bitmap.file, scale);
            const QImage image = bitmap.draw(scale);
            // The window takes the see-through colour from this corner; a drawing reaching it
            // would turn the background solid.
            if (!BottomLeftIsSeeThrough(image)) {
                std::fprintf(stderr, "draw-pictures: %s covers its bottom-left pixel\n",
                             qPrintable(file));
                ok = false;
                continue;
            }
            ok = Save(image, pictures.filePath(file)) && ok;
        }
    }

    // The window keeps the 32-pixel icon; the desktop takes the sizes it needs from the theme.
    ok = Save(DrawIcon(32), pictures.filePath("MAINICON.png")) && ok;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok = Save(DrawIcon(size), icons.filePath(QStringLiteral("%1x%1.png").arg(size))) && ok;
    ok = WriteScalableIcon(icons.filePath(QStringLiteral("scalable.svg"))) && ok;
    return ok ? 0 : 1;
}
