// compare-pictures: tells whether two folders hold the same pictures, by what they show rather
// than by their bytes, which the PNG encoder of another Qt or zlib may write differently. PNG and
// XPM files are compared by their decoded pixels, the XPM lamps by their text too; an SVG file
// by the pixels it renders to.
// Usage: compare-pictures COMMITTED DRAWN
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

// Large enough that a shape drawn a fraction of a pixel off at 32 pixels shows.
constexpr int SvgSide = 256;

// Qt's raster engine picks its blending code by the processor it runs on, and the paths round
// differently: the same drawing of the icon differs by one unit in a few edge pixels from one
// machine to another. Anything more is a different drawing.
constexpr int Tolerance = 1;

bool Close(QRgb committed, QRgb drawn) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= Tolerance; };
    return near(qRed(committed), qRed(drawn)) && near(qGreen(committed), qGreen(drawn)) &&
           near(qBlue(committed), qBlue(drawn)) && near(qAlpha(committed), qAlpha(drawn));
}

QImage Decode(const QString& path) {
    if (!path.endsWith(QStringLiteral(".svg")))
        return QImage(path).convertToFormat(QImage::Format_ARGB32);
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(SvgSide, SvgSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString Colour(QRgb pixel) {
    return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0'));
}

// Prints what differs and returns false, or returns true when the two show the same.
bool SamePicture(const QString& name, const QString& committedPath, const QString& drawnPath) {
    if (name.endsWith(QStringLiteral(".xpm"))) {
        QFile committedFile(committedPath);
        QFile drawnFile(drawnPath);
        if (!committedFile.open(QIODevice::ReadOnly) || !drawnFile.open(QIODevice::ReadOnly) ||
            committedFile.readAll() != drawnFile.readAll()) {
            std::printf("%s: the text differs\n", qPrintable(name));
            return false;
        }
    }
    const QImage committed = Decode(committedPath);
    const QImage drawn = Decode(drawnPath);
    if (committed.isNull() || drawn.isNull()) {
        std::printf("%s: cannot be read as a picture\n", qPrintable(name));
        return false;
    }
    if (committed.size() != drawn.size()) {
        std::printf("%s: committed %dx%d, drawn %dx%d\n", qPrintable(name), committed.width(),
                    committed.height(), drawn.width(), drawn.height());
        return false;
    }
    int differing = 0;
    QString first;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (Close(committed.pixel(x, y), drawn.pixel(x, y)))
                continue;
            if (differing++ == 0)
                first = QStringLiteral("(%1, %2): committed %3, drawn %4")
                            .arg(x)
                            .arg(y)
                            .arg(Colour(committed.pixel(x, y)), Colour(drawn.pixel(x, y)));
        }
    }
    if (differing > 0) {
        std::printf("%s: %d of %d pixels differ, the first at %s\n", qPrintable(name), differing,
                    drawn.width() * drawn.height(), qPrintable(first));
        return false;
    }
    return true;
}

QStringList Files(const QDir& directory) {
    return directory.entryList(QDir::Files, QDir::Name);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare-pictures COMMITTED DRAWN\n");
        return 2;
    }
    const QDir committed(QString::fromLocal8Bit(argv[1]));
    const QDir drawn(QString::fromLocal8Bit(argv[2]));
    const QStringList committedFiles = Files(committed);
    const QStringList drawnFiles = Files(drawn);
    const QSet<QString> committedSet(committedFiles.begin(), committedFiles.end());
    const QSet<QString> drawnSet(drawnFiles.begin(), drawnFiles.end());

    bool same = !committedFiles.isEmpty();
    if (committedFiles.isEmpty())
        std::printf("%s holds no pictures\n", argv[1]);
    for (const QString& name : committedFiles) {
        if (!drawnSet.contains(name)) {
            std::printf("%s: committed, but draw-pictures does not draw it\n", qPrintable(name));
            same = false;
        }
    }
    for (const QString& name : drawnFiles) {
        if (!committedSet.contains(name)) {
            std::printf("%s: drawn, but not committed in %s\n", qPrintable(name), argv[1]);
            same = false;
        } else if (!SamePicture(name, committed.filePath(name), drawn.filePath(name))) {
            same = false;
        }
    }
    if (same)
        std::printf("%s: the %lld pictures are as drawn\n", argv[1],
                    static_cast<long long>(drawnFiles.size()));
    return same ? 0 : 1;
}
