// The key pictures and the memory lamps at the ratio QT_SCALE_FACTOR gives (ctest runs this at
// every scale the pictures are drawn for) and on a screen whose ratio comes from its DPI: as
// sharp as the captions beside them, each the drawing made for the ratio.
#include "FormFixture.h"
#include "Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace quorvel::test {
namespace {

// Ink inside a key: pixels darker than grey 200. The soft part, grey 50 to 199, is what a
// picture smoothed up to a larger size is mostly made of; a caption has some at its edges.
struct TInk {
    int Pixels = 0;
    int Soft = 0;
    double SoftShare() const { return Pixels == 0 ? 0 : double(Soft) / Pixels; }
};

// A rectangle of logical pixels in the device pixels of a picture grabbed at `ratio`.
QRect InPixels(const QRect& logical, qreal ratio) {
    return {qRound(logical.x() * ratio), qRound(logical.y() * ratio),
            qRound(logical.width() * ratio), qRound(logical.height() * ratio)};
}

// The ink inside a key's inner square of 25 logical pixels (a key is 33 wide), `key` placed in
// the logical pixels of the grab.
TInk InkInside(const QPixmap& grab, const QRect& key) {
    const QImage shot = grab.toImage();
    const QRect inner = InPixels(key.adjusted(4, 4, -4, -4), grab.devicePixelRatio());
    TInk ink;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const int grey = qGray(shot.pixel(x, y));
            if (grey < 200) {
                ++ink.Pixels;
                ink.Soft += grey >= 50;
            }
        }
    }
    return ink;
}

// The dark pixels of a drawing at scale 1; see-through is pure black.
int DarkPixels(const QImage& drawing) {
    int dark = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QRgb pixel = drawing.pixel(x, y);
            dark += (pixel & 0xFFFFFF) != 0 && qGray(pixel) < 128;
        }
    }
    return dark;
}

// A key picture at least as sharp as the "sin" caption (plus a little: the captions' share
// varies with the scale as the font's hinting does), and all there: at least as much ink as the
// drawing at scale 1 has dark pixels, times the ratio, less a tenth.
QString SharpnessFault(const QPixmap& key, const QPixmap& caption, const QImage& drawing) {
    const QRect inside(QPoint(0, 0), key.deviceIndependentSize().toSize());
    const TInk picture = InkInside(key, inside);
    const TInk text = InkInside(caption, inside);
    const double least = 0.9 * key.devicePixelRatio() * DarkPixels(drawing);
    if (picture.SoftShare() <= text.SoftShare() + 0.05 && picture.Pixels >= least) {
        return {};
    }
    return QStringLiteral("at ratio %1: ink %2 (at least %3), soft %4, the caption's %5")
        .arg(key.devicePixelRatio())
        .arg(picture.Pixels)
        .arg(least)
        .arg(picture.SoftShare())
        .arg(text.SoftShare());
}

// The lamp as a label shows it over the window's colour: a picture grabbed at a ratio, and the
// drawing for that ratio. Empty when they match pixel for pixel in the drawing's square (the
// rest of the label is the window's colour too).
QString LampFault(const QImage& shown, const QImage& drawing, const QColor& window) {
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool inDrawing = x < drawing.width() && y < drawing.height();
            const QRgb source = inDrawing ? drawing.pixel(x, y) : qRgb(0, 0, 0);
            const QRgb expected = (source & 0xFFFFFF) == 0 ? window.rgb() : source;
            if (shown.pixel(x, y) != expected) {
                return QStringLiteral("at %1, %2: %3, drawn %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(shown.pixel(x, y)).name(), QColor(expected).name());
            }
        }
    }
    return {};
}

// The drawing of a picture made for a ratio, or a null image.
QImage DrawingFor(const char* file, qreal ratio) {
    for (const QImage& drawing : Drawings(file)) {
        if (qFuzzyCompare(drawing.devicePixelRatio(), ratio)) {
            return drawing;
        }
    }
    return {};
}

int Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return int(colours.size());
}

// The keys with a picture, and the picture each shows.
const struct {
    const char* Name;
    const char* File;
} Keys[] = {{"BitBtn1", "sqrt.png"},
            {"BitBtn2", "backspace.png"},
            {"BitBtn3", "root.png"},
            {"BitBtn4", "power.png"},
            {"BitBtn5", "exp.png"}};

void AddKeys() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    for (const auto& key : Keys) {
        QTest::newRow(key.File) << key.Name << key.File;
    }
}

void AddLamps() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("lit") << "Image1"
                         << "lamp-lit.xpm";
    QTest::newRow("unlit") << "Image2"
                           << "lamp-unlit.xpm";
}

} // namespace

class TPictureTests : public QObject {
    Q_OBJECT

private slots:
    void keyPicturesAreAsSharpAsTheCaptions_data() { AddKeys(); }

    // Measured in the window as it shows, around the key and around "sin", the caption nearest.
    void keyPicturesAreAsSharpAsTheCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        const QPixmap window = form.grab();
        const auto grabOf = [&](const char* control) {
            const QRect place = Control(form, control)->geometry();
            QPixmap part = window.copy(InPixels(place, window.devicePixelRatio()));
            part.setDevicePixelRatio(window.devicePixelRatio());
            return part;
        };
        const QString fault =
            SharpnessFault(grabOf(qPrintable(name)), grabOf("Button31"), Picture(qPrintable(file)));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void lampsAreTheirDrawingForTheRatio_data() { AddLamps(); }

    // Hard-edged: the lamp's colours, white and the window's, and at a ratio a drawing was made
    // for, that drawing itself.
    void lampsAreTheirDrawingForTheRatio() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        if (name == "Image1") {
            Click(form, "5 M+");
        }
        const QPixmap window = form.grab();
        const qreal ratio = window.devicePixelRatio();
        const QImage shown =
            window.toImage().copy(InPixels(Control(form, name)->geometry(), ratio));
        if (qFuzzyCompare(ratio, 1)) {
            QCOMPARE(Colours(shown), 3);
        } else {
            QVERIFY2(Colours(shown) <= 6, qPrintable(QString::number(Colours(shown))));
        }
        const QImage drawing = DrawingFor(qPrintable(file), ratio);
        if (!drawing.isNull()) {
            const QString fault = LampFault(shown, drawing, form.palette().color(QPalette::Window));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    // A window moved to a screen of another ratio shows the drawings for that ratio at once.
    void picturesFollowTheWindowToAnotherScreen() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2 ||
            screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio()) {
            QSKIP("needs two screens of different ratios, as ctest's picture_tests has");
        }
        TRecordingForm form(',');
        form.move(screens[0]->geometry().topLeft());
        QVERIFY(Start(form));
        QCOMPARE(form.devicePixelRatio(), screens[0]->devicePixelRatio());
        form.windowHandle()->setScreen(screens[1]);
        form.move(screens[1]->geometry().topLeft());
        // Not QTRY_COMPARE: in Qt 6.8 its expansion narrows a count, which -Wconversion fails.
        QVERIFY(QTest::qWaitFor(
            [&] { return form.devicePixelRatio() == screens[1]->devicePixelRatio(); }));
        QCOMPARE(form.devicePixelRatio(), screens[1]->devicePixelRatio());
        const qreal ratio = form.devicePixelRatio();

        // The platform keeps the window's size in device pixels, so part of it is cut off on
        // the finer screen; each control is grabbed alone.
        const QPixmap caption = Control(form, "Button31")->grab();
        QCOMPARE(caption.devicePixelRatio(), ratio);
        for (const auto& key : Keys) {
            const QString fault =
                SharpnessFault(Control(form, key.Name)->grab(), caption, Picture(key.File));
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 %2").arg(key.Name, fault)));
        }
        const QImage drawing = DrawingFor("lamp-unlit.xpm", ratio);
        QVERIFY(!drawing.isNull());
        const QString fault = LampFault(Control(form, "Image2")->grab().toImage(), drawing,
                                        form.palette().color(QPalette::Window));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void betweenRatiosKeysScaleTheNextFinerDrawingWithHardEdges_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("drawn"); // the scale of the drawing scaled
        QTest::newRow("1.1") << 1.1 << 1.25;
        QTest::newRow("1.4") << 1.4 << 1.5;
        QTest::newRow("1.6") << 1.6 << 1.75;
        QTest::newRow("2.2") << 2.2 << 2.5;
        QTest::newRow("2.75") << 2.75 << 3.0;
        QTest::newRow("past the finest, 4") << 4.0 << 3.0;
    }

    // The keys' icons as a style asks for them: of the right size, with no opacity the drawing
    // does not have (no two pixels blended), and no pixel of ink lost.
    void betweenRatiosKeysScaleTheNextFinerDrawingWithHardEdges() {
        QFETCH(qreal, ratio);
        QFETCH(qreal, drawn);
        TRecordingForm form(',');
        const QColor ink = form.palette().color(QPalette::ButtonText);
        for (const auto& key : Keys) {
            const QIcon icon = Control<QPushButton>(form, key.Name)->icon();
            const QImage shown =
                icon.pixmap(QSize(20, 20), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shown.size(), QSize(20, 20) * ratio);
            const QImage drawing = InkMask(SeeThrough(DrawingFor(key.File, drawn)), ink);
            QSet<int> opacities;
            for (int y = 0; y < drawing.height(); ++y) {
                for (int x = 0; x < drawing.width(); ++x) {
                    opacities.insert(qAlpha(drawing.pixel(x, y)));
                }
            }
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    QVERIFY2(
                        opacities.contains(qAlpha(shown.pixel(x, y))),
                        qPrintable(
                            QStringLiteral("%1 at %2, %3: a blend").arg(key.Name).arg(x).arg(y)));
                }
            }
            // Where the drawing has ink, the picture has as much at the same place. A pixel's
            // centre is mapped in integers; where it falls exactly on the edge between two of
            // the picture's pixels (17.5 × 32/35 = 16), the scaler may take either side, as the
            // processor rounds (the x87's wider intermediates round otherwise than SSE), so
            // the ink is looked for on both.
            const int from = 2 * drawing.width();
            const int to = shown.width();
            const auto sides = [&](int pixel) {
                const int centre = (2 * pixel + 1) * to;
                return std::pair{centre % from == 0 ? centre / from - 1 : centre / from,
                                 centre / from};
            };
            for (int y = 0; y < drawing.height(); ++y) {
                for (int x = 0; x < drawing.width(); ++x) {
                    const auto [left, right] = sides(x);
                    const auto [top, bottom] = sides(y);
                    int found = 0;
                    for (const int atX : {left, right}) {
                        for (const int atY : {top, bottom}) {
                            found = std::max(found, qAlpha(shown.pixel(atX, atY)));
                        }
                    }
                    QVERIFY2(found >= qAlpha(drawing.pixel(x, y)),
                             qPrintable(QStringLiteral("%1: the drawing's %2, %3 is lost")
                                            .arg(key.Name)
                                            .arg(x)
                                            .arg(y)));
                }
            }
        }
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TPictureTests)
#include "PictureTests.moc"
