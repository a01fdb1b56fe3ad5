// The key pictures drawn in the palette's button-text colour: under the default palette and a dark
// one, at the scale QT_SCALE_FACTOR gives (ctest runs this at 1 and at 2).
#include "Controls.h"
#include "FormFixture.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <cmath>
#include <vector>

namespace quorvel::test {

namespace {

// Relative luminance as accessibility guidelines define it.
double Luminance(QColor colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QString Name(QColor colour) {
    return colour.name(QColor::HexRgb);
}

// What a dark desktop theme sets; the window keeps its own steel blue.
QPalette DarkPalette() {
    const QColor dark(0x35, 0x35, 0x35);
    QPalette palette(dark, dark);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role :
             {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) {
            palette.setColor(group, role, Qt::white);
        }
    }
    return palette;
}

// The application's palette for one test, named by a data row; the old one comes back even when
// the test fails.
class TPaletteScope {
public:
    explicit TPaletteScope(const QString& name) : Saved(QApplication::palette()) {
        if (name == "dark") {
            QApplication::setPalette(DarkPalette());
        }
    }
    ~TPaletteScope() { QApplication::setPalette(Saved); }
    TPaletteScope(const TPaletteScope&) = delete;
    TPaletteScope& operator=(const TPaletteScope&) = delete;

private:
    QPalette Saved;
};

void AddPaletteRows(const char* what) {
    for (const char* palette : {"default", "dark"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, %2 palette").arg(what, palette))) << palette;
    }
}

// The picture a key was built from, with its bottom-left colour as see-through.
QColor SourcePixel(const QImage& source, int x, int y) {
    return source.pixel(x, y) == source.pixel(0, source.height() - 1) ? QColor(Qt::transparent)
                                                                      : source.pixelColor(x, y);
}

const TControlRow& Row(const char* name) {
    for (const TControlRow& row : ControlTable) {
        if (QByteArray(row.Name) == name) {
            return row;
        }
    }
    QTEST_ASSERT(false);
    return ControlTable.front();
}

} // namespace

class TFocusTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    // Each key picture is a mask in the button-text colour: see-through stays see-through, any
    // other pixel takes the colour at an opacity of 1 - its luminance.
    void keyPicturesAreDrawnInButtonText_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("name");
        for (const char* palette : {"default", "dark"}) {
            for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 palette").arg(name, palette)))
                    << palette << name;
            }
        }
    }

    void keyPicturesAreDrawnInButtonText() {
        QFETCH(QString, palette);
        QFETCH(QString, name);
        const TPaletteScope scope(palette);
        TRecordingForm form(',');
        const QColor ink = form.palette().color(QPalette::ButtonText);
        QCOMPARE(Name(ink), palette == "dark" ? "#ffffff" : "#000000");
        const QImage source = QImage(QString::fromUtf8(Row(qPrintable(name)).Caption))
                                  .convertToFormat(QImage::Format_ARGB32);
        auto* button = Control<QPushButton>(form, name);
        QCOMPARE(button->iconSize(), source.size());
        const QImage picture = button->icon().pixmap(source.size(), 1.0).toImage();
        QCOMPARE(picture.size(), source.size());
        int clear = 0, opaque = 0, partial = 0;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QColor was = SourcePixel(source, x, y);
                const QColor shown = picture.pixelColor(x, y);
                const QString where = QStringLiteral("%1 at %2, %3").arg(name).arg(x).arg(y);
                if (was.alpha() == 0) {
                    QVERIFY2(shown.alpha() == 0, qPrintable(where));
                    ++clear;
                    continue;
                }
                const int opacity = qRound(255 * (1 - Luminance(was)));
                QVERIFY2(std::abs(shown.alpha() - opacity) <= 1,
                         qPrintable(QStringLiteral("%1: alpha %2 for %3")
                                        .arg(where)
                                        .arg(shown.alpha())
                                        .arg(Name(was))));
                if (shown.alpha() > 0) {
                    QVERIFY2(Name(shown) == Name(ink), qPrintable(where + " " + Name(shown)));
                }
                opaque += shown.alpha() >= 254;
                partial += shown.alpha() > 0 && shown.alpha() < 200;
            }
        }
        QVERIFY2(opaque > 10, qPrintable(QString::number(opaque)));
        QVERIFY2(clear > source.width() * source.height() / 2, qPrintable(QString::number(clear)));
        if (name == "BitBtn5") {
            QVERIFY2(partial >= 20, qPrintable(QString::number(partial))); // the coloured fringes
        } else {
            QCOMPARE(partial, 0); // black and white drawings: ink or nothing
        }
    }

    // Only the key pictures follow the palette.
    void theLampsKeepTheirColours_data() {
        QTest::addColumn<QString>("palette");
        AddPaletteRows("lamps");
    }

    void theLampsKeepTheirColours() {
        QFETCH(QString, palette);
        const TPaletteScope scope(palette);
        TRecordingForm form(',');
        const QImage lit = Control<QLabel>(form, "Image1")->pixmap().toImage();
        const QImage unlit = Control<QLabel>(form, "Image2")->pixmap().toImage();
        QCOMPARE(Name(lit.pixelColor(1, 6)), "#80ff00");
        QCOMPARE(Name(unlit.pixelColor(1, 6)), "#008000");
        QCOMPARE(Name(unlit.pixelColor(7, 4)), "#ffffff");
    }
};

} // namespace quorvel::test

// By hand as under ctest: on the offscreen platform unless another is asked for.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    quorvel::test::TFocusTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "FocusTests.moc"
