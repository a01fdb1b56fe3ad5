// The focus mark on keys and switches, the mouse buttons that may press them, and the key
// pictures drawn in the palette's button-text colour: under the default palette and a dark one,
// at the scale QT_SCALE_FACTOR gives (ctest runs this at 1 and at 2).
#include "Controls.h"
#include "FormFixture.h"
#include "Pictures.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <cmath>
#include <map>
#include <vector>

namespace quorvel::test {

namespace {

// Relative luminance and contrast ratio as accessibility guidelines define them.
double Luminance(QColor colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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

// The window as it is drawn, in device pixels.
struct TShot {
    QImage Image;
    qreal Scale = 1;

    QRect Device(QRect logical) const {
        return {qRound(logical.x() * Scale), qRound(logical.y() * Scale),
                qRound(logical.width() * Scale), qRound(logical.height() * Scale)};
    }
    QColor At(QPoint device) const { return Image.pixelColor(device); }
};

TShot Grab(QWidget& form) {
    const QPixmap pixmap = form.grab();
    return {pixmap.toImage(), pixmap.devicePixelRatio()};
}

QString At(QPoint device) {
    return QStringLiteral("(%1, %2)").arg(device.x()).arg(device.y());
}

// The focus mark of one control: the pixels of `area` that differ between a shot with the focus
// on the control and one with the focus elsewhere. Each must stand out at least 3:1 from what it
// covers and from the window's background, and together they must shut `seed` in, against
// diagonal paths too.
struct TRing {
    QString Fault; // empty when the mark is such a ring
    QRect Inside;  // the device pixels it shuts in
    std::vector<bool> Enclosed;
    QRect Area;

    bool Encloses(QPoint device) const {
        return Area.contains(device) &&
               Enclosed[std::size_t((device.y() - Area.y()) * Area.width() +
                                    (device.x() - Area.x()))];
    }
};

TRing FindRing(const TShot& focused, const TShot& unfocused, QRect area, QPoint seed,
               QColor background) {
    TRing ring;
    ring.Area = area;
    ring.Enclosed.assign(std::size_t(area.width() * area.height()), false);
    std::vector<bool> mark(ring.Enclosed.size(), false);
    const auto index = [&area](QPoint p) {
        return std::size_t((p.y() - area.y()) * area.width() + (p.x() - area.x()));
    };
    int marked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint p(x, y);
            const QColor now = focused.At(p), before = unfocused.At(p);
            if (now == before) {
                continue;
            }
            mark[index(p)] = true;
            ++marked;
            if (Contrast(now, before) < 3 || Contrast(now, background) < 3) {
                ring.Fault = QStringLiteral("%1 at %2 against %3 and the window's %4")
                                 .arg(Name(now), At(p), Name(before), Name(background));
                return ring;
            }
        }
    }
    if (marked == 0) {
        ring.Fault = QStringLiteral("nothing marks the focus");
        return ring;
    }
    if (mark[index(seed)]) {
        ring.Fault = QStringLiteral("the mark covers %1").arg(At(seed));
        return ring;
    }
    std::vector<QPoint> todo{seed};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!area.contains(p)) {
            ring.Fault = QStringLiteral("the mark is open: %1 reaches %2").arg(At(seed), At(p));
            return ring;
        }
        if (mark[index(p)] || ring.Enclosed[index(p)]) {
            continue;
        }
        ring.Enclosed[index(p)] = true;
        ring.Inside |= QRect(p, p);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                todo.push_back(p + QPoint(dx, dy));
            }
        }
    }
    return ring;
}

// A key's mark: a ring around its centre that covers the key's outermost pixels, as wide as one
// pixel of the layout, in the button-text colour.
QString KeyRingFault(QWidget& form, const QString& name, const TShot& focused,
                     const TShot& unfocused) {
    const QRect key = focused.Device(Control(form, name)->geometry());
    const int width = qCeil(focused.Scale);
    const QColor ink = form.palette().color(QPalette::ButtonText);
    const TRing ring = FindRing(focused, unfocused, key.adjusted(-width, -width, width, width),
                                key.center(), form.palette().color(QPalette::Window));
    if (!ring.Fault.isEmpty()) {
        return name + ": " + ring.Fault;
    }
    for (int y = key.top(); y <= key.bottom(); ++y) {
        for (int x = key.left(); x <= key.right(); ++x) {
            const bool outermost = x < key.left() + width || x > key.right() - width ||
                                   y < key.top() + width || y > key.bottom() - width;
            if (outermost && focused.At({x, y}) != ink) {
                return QStringLiteral("%1: %2 at %3 instead of %4")
                    .arg(name, Name(focused.At({x, y})), At({x, y}), Name(ink));
            }
        }
    }
    return {};
}

// The device pixels of a switch's caption: those that change when its text goes.
std::vector<QPoint> CaptionPixels(QWidget& form, QRadioButton& radio) {
    const TShot with = Grab(form);
    const QString caption = radio.text();
    radio.setText(QString());
    const TShot without = Grab(form);
    radio.setText(caption);
    std::vector<QPoint> pixels;
    const QRect area = with.Device(radio.geometry());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (with.At({x, y}) != without.At({x, y})) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

// The mouse as the platform reports it: through the window, where Qt decides on the focus.
void PressAndRelease(QWidget& form, Qt::MouseButton button, QPoint at, bool twice) {
    QWindow* window = form.windowHandle();
    if (twice) {
        QTest::mouseDClick(window, button, {}, at);
    } else {
        QTest::mouseClick(window, button, {}, at);
    }
}

// The picture a key was built from, with its bottom-left colour as see-through.
QColor SourcePixel(const QImage& source, int x, int y) {
    return source.pixel(x, y) == source.pixel(0, source.height() - 1) ? QColor(Qt::transparent)
                                                                      : source.pixelColor(x, y);
}

} // namespace

class TFocusTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    // "=" and "1" each marked in turn, the focus coming by start-up, the mouse or the keyboard.
    void theFocusedKeyIsRinged_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("way");
        for (const char* way : {"start", "mouse", "keyboard"}) {
            for (const char* palette : {"default", "dark"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 palette").arg(way, palette)))
                    << palette << way;
            }
        }
    }

    void theFocusedKeyIsRinged() {
        QFETCH(QString, palette);
        QFETCH(QString, way);
        const TPaletteScope scope(palette);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QWidget* equals = Control(form, "Button14");
        QWidget* one = Control(form, "Button1");
        TShot onEquals, onOne;
        if (way == "start") {
            QCOMPARE(FocusName(), "Button14"); // FormActivate gave "=" the focus
            onEquals = Grab(form);
            one->setFocus(Qt::OtherFocusReason);
            onOne = Grab(form);
        } else if (way == "mouse") {
            one->setFocus(Qt::OtherFocusReason);
            onOne = Grab(form);
            PressAndRelease(form, Qt::LeftButton, equals->geometry().center(), false);
            QCOMPARE(FocusName(), "Button14");
            onEquals = Grab(form);
        } else {
            Control(form, "Button13")->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusName(), "Button14");
            onEquals = Grab(form);
            Control(form, "Button2")->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(FocusName(), "Button1");
            onOne = Grab(form);
        }
        const QString aroundEquals = KeyRingFault(form, "Button14", onEquals, onOne);
        QVERIFY2(aroundEquals.isEmpty(), qPrintable(aroundEquals));
        const QString aroundOne = KeyRingFault(form, "Button1", onOne, onEquals);
        QVERIFY2(aroundOne.isEmpty(), qPrintable(aroundOne));
    }

    // The switches overlap: each mark rings the caption alone, whole, inside the part of the
    // switch that its right-hand neighbour leaves visible.
    void theFocusedSwitchHasItsCaptionRinged_data() {
        QTest::addColumn<QString>("palette");
        AddPaletteRows("Deg, Rad and Grad");
    }

    void theFocusedSwitchHasItsCaptionRinged() {
        QFETCH(QString, palette);
        const TPaletteScope scope(palette);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Control(form, "Button1")->setFocus(Qt::OtherFocusReason);
        const TShot elsewhere = Grab(form);
        const QColor window = form.palette().color(QPalette::Window);
        std::map<QString, std::vector<QPoint>> captions;
        for (auto* radio : form.findChildren<QRadioButton*>()) {
            captions[radio->objectName()] = CaptionPixels(form, *radio);
        }
        Control(form, "Button37")->setFocus(Qt::OtherFocusReason);
        for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // the arrows select none
            QCOMPARE(FocusName(), name);
            auto* radio = Control<QRadioButton>(form, name);
            const TShot focused = Grab(form);
            const std::vector<QPoint>& caption = captions[name];
            QVERIFY(!caption.empty());
            const TRing ring = FindRing(focused, elsewhere, focused.Device(radio->geometry()),
                                        caption.front(), window);
            QVERIFY2(ring.Fault.isEmpty(), qPrintable(QLatin1String(name) + ": " + ring.Fault));
            QRect ink;
            for (const QPoint p : caption) {
                QVERIFY2(ring.Encloses(p), qPrintable(QLatin1String(name) + ": " + At(p)));
                ink |= QRect(p, p);
            }
            // Close around the caption: the selection circle stays outside.
            const int room = qCeil(4 * focused.Scale);
            QVERIFY2(ink.adjusted(-room, -room, room, room).contains(ring.Inside),
                     qPrintable(QStringLiteral("%1: caption %2, %3 %4x%5 inside %6, %7 %8x%9")
                                    .arg(QLatin1String(name))
                                    .arg(ink.x())
                                    .arg(ink.y())
                                    .arg(ink.width())
                                    .arg(ink.height())
                                    .arg(ring.Inside.x())
                                    .arg(ring.Inside.y())
                                    .arg(ring.Inside.width())
                                    .arg(ring.Inside.height())));
        }
        QCOMPARE(AngleUnit(form), "degrees");
    }

    // Only the left button presses a key or a switch; the others neither click it nor move the
    // focus to it. The left-button rows show that the presses get through at all.
    void onlyTheLeftButtonPresses_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("unit");
        const int left = Qt::LeftButton, right = Qt::RightButton, middle = Qt::MiddleButton;
        QTest::newRow("left on +") << "Button13" << left << false << "Button13"
                                   << "12"
                                   << "degrees";
        QTest::newRow("right on +") << "Button13" << right << false << "Button2"
                                    << "12"
                                    << "degrees";
        QTest::newRow("middle on +") << "Button13" << middle << false << "Button2"
                                     << "12"
                                     << "degrees";
        QTest::newRow("right twice on sqrt") << "BitBtn1" << right << true << "Button2"
                                             << "12"
                                             << "degrees";
        QTest::newRow("left on Rad") << "RadioButton2" << left << false << "RadioButton2"
                                     << "12"
                                     << "radians";
        QTest::newRow("right on Rad") << "RadioButton2" << right << false << "Button2"
                                      << "12"
                                      << "degrees";
        QTest::newRow("middle on Rad") << "RadioButton2" << middle << false << "Button2"
                                       << "12"
                                       << "degrees";
        QTest::newRow("middle twice on Grad") << "RadioButton3" << middle << true << "Button2"
                                              << "12"
                                              << "degrees";
    }

    void onlyTheLeftButtonPresses() {
        QFETCH(QString, control);
        QFETCH(int, button);
        QFETCH(bool, twice);
        QFETCH(QString, focus);
        QFETCH(QString, display);
        QFETCH(QString, unit);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "1 2");
        Control(form, "Button2")->setFocus(Qt::OtherFocusReason);
        // The middle of the part of the control that no neighbour covers.
        const QRect place = Control(form, control)->geometry();
        const QPoint at(place.left() + 20, place.center().y());
        QCOMPARE(form.childAt(at)->objectName(), control);
        PressAndRelease(form, Qt::MouseButton(button), at, twice);
        QCOMPARE(FocusName(), focus);
        QCOMPARE(Shown(form), display);
        QCOMPARE(AngleUnit(form), unit);
        QVERIFY(form.Boxes.empty());
    }

    void theDisplayKeepsItsContextMenu() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        PressAndRelease(form, Qt::RightButton, Control(form, "Edit1")->geometry().center(), false);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        menu->close();
        QCOMPARE(FocusName(), "Edit1");
    }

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
        const TControlRow* row = FindControl(name.toStdString());
        QVERIFY(row != nullptr);
        const QImage source = Picture(row->Caption).convertToFormat(QImage::Format_ARGB32);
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

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TFocusTests)
#include "FocusTests.moc"
