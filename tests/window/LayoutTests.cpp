// The stored layout: every control's place, caption, font, hint and tab order, the stacking, the
// placement on the desktop and the pictures, pixel by pixel.
#include "Accessibility.h"
#include "Desktop.h"
#include "FormFixture.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <map>

namespace quorvel::test {
namespace {

// One row of the table that the first test walks and the grid test reuses. A null Caption or Face
// switches off the checks that depend on it, while a null Hint is itself checked: the control must
// then show an empty hint. An empty Caption is checked too, so a picture key given any text fails.
struct TExpectedControl {
    // The object name, used to find the control and compared with the names of the form's direct
    // children.
    const char* Name;
    // Relative to the form's top-left corner. For "Label1" the width and height are upper limits,
    // for the other rows exact sizes.
    int Left, Top, Width, Height;
    const char* Caption; // nullptr: a picture, or a text whose wording is free
    const char* Face;    // nullptr: not given
    // Read only when Face is given, as is Style; rows without a face hold 0 and an empty string as
    // fillers.
    int Pixels;
    // Letters combine and absent ones count: "bs" demands bold and struck out but not italic, and
    // "" demands none of the three.
    const char* Style; // b bold, i italic, s struck out
    const char* Hint;  // nullptr: no hint
};

// clang-format off
const TExpectedControl Layout[] = {
    {"Image1", 256, 56, 17, 17, nullptr, nullptr, 0, "", nullptr},
    {"Image2", 256, 56, 17, 17, nullptr, nullptr, 0, "", "Индикатор памяти"},
    {"Label1", 34, 324, 230, 13, nullptr, "MS Sans Serif", 11, "", nullptr},
    {"Button1", 8, 240, 33, 33, "1", "Arial", 24, "b", nullptr},
    {"Button2", 48, 240, 33, 33, "2", "Arial", 24, "b", nullptr},
    {"Button3", 88, 240, 33, 33, "3", "Arial", 24, "b", nullptr},
    {"Button4", 8, 200, 33, 33, "4", "Arial", 24, "b", nullptr},
    {"Button5", 48, 200, 33, 33, "5", "Arial", 24, "b", nullptr},
    {"Button6", 88, 200, 33, 33, "6", "Arial", 24, "b", nullptr},
    {"Button7", 8, 160, 33, 33, "7", "Arial", 24, "b", nullptr},
    {"Button8", 48, 160, 33, 33, "8", "Arial", 24, "b", nullptr},
    {"Button9", 88, 160, 33, 33, "9", "Arial", 24, "b", nullptr},
    {"Button10", 8, 280, 33, 33, "0", "Arial", 24, "b", nullptr},
    {"Button11", 48, 280, 33, 33, "00", "Arial", 24, "b", nullptr},
    {"Button12", 88, 280, 33, 33, ".", "Arial", 24, "b", "Разделитель целой и дробной части"},
    {"Button13", 128, 240, 33, 33, "+", "Arial", 24, "b", "Сложить"},
    {"Button14", 168, 280, 33, 33, "=", "Arial", 24, "b", "Вычислить результат"},
    {"Button15", 88, 80, 33, 33, "+/-", "Arial", 20, "b", "Отрицательные/положительные числа"},
    {"Button16", 8, 120, 33, 33, "CE", "Arial", 19, "b", "Очистить экран"},
    {"Button17", 8, 80, 33, 33, "AC", "Arial", 19, "b", "Очистить экран и память"},
    {"Button18", 128, 280, 33, 33, "-", "Arial", 24, "b", "Вычесть"},
    {"Button19", 128, 200, 33, 33, ":", "Arial", 24, "bs", "Разделить"},
    {"Button20", 128, 160, 33, 33, "x", "Franklin Gothic Medium", 24, "b", "Умножить"},
    {"Button21", 48, 120, 33, 33, "MC", "Arial", 19, "b", "Очистить память"},
    {"Button22", 168, 120, 33, 33, "M+", "Arial", 19, "b", "Добавить в память"},
    {"Button23", 128, 120, 33, 33, "M-", "Arial", 19, "b", "Вычесть из памяти"},
    {"Button24", 88, 120, 33, 33, "MR", "Arial", 19, "b", "Вывести содержимое памяти"},
    {"BitBtn1", 168, 160, 33, 33, "", nullptr, 0, "", "Квадратный корень из числа"},
    {"BitBtn2", 48, 80, 33, 33, "", "Arial", 19, "b", "Удалить последнюю цифру"},
    {"Button25", 168, 200, 33, 33, "h!", "Arial", 19, "b", "Факториал числа"},
    {"Button26", 168, 240, 33, 33, "1/x", "Arial", 19, "b", "Деление единицы на число"},
    {"BitBtn3", 168, 80, 33, 33, "", nullptr, 0, "", "Корень из числа любой степени"},
    {"Edit1", 16, 8, 257, 41, nullptr, "Garamond", 25, "", nullptr},
    {"BitBtn4", 208, 80, 33, 33, "", nullptr, 0, "", "Возвести число в любую степень"},
    {"Button27", 248, 80, 33, 33, "ln", "Arial", 19, "b", "Натуральный логарифм числа (по основанию e)"},
    {"BitBtn5", 208, 120, 33, 33, "", nullptr, 0, "", "Возвести число e в степень"},
    {"Button28", 248, 120, 33, 33, "%", "Arial", 19, "b", "Выразить в процентах"},
    {"Button29", 128, 80, 33, 33, "\u041F", "Monotype Corsiva", 19, "bi", "Число Пи"},
    {"Button30", 208, 200, 33, 33, "cos", "Arial", 16, "b", "Найти косинус угла"},
    {"Button31", 208, 160, 33, 33, "sin", "Arial", 16, "b", "Найти синус угла"},
    {"Button32", 208, 240, 33, 33, "tg", "Arial", 16, "b", "Найти тангенс угла"},
    {"Button33", 208, 280, 33, 33, "ctg", "Arial", 16, "b", "Найти котангенс угла"},
    {"Button34", 248, 160, 33, 33, "arcsin", "Arial", 9, "b", "Найти арксинус угла"},
    {"Button35", 248, 200, 33, 33, "arccos", "Arial", 9, "b", "Найти арккосинус угла"},
    {"Button36", 248, 240, 33, 33, "arctg", "Arial", 9, "b", "Найти арктангенс угла"},
    {"Button37", 248, 280, 33, 33, "arcctg", "Arial", 9, "b", "Найти арккотангенс угла"},
    {"RadioButton1", 16, 56, 49, 17, "Deg", "MS Sans Serif", 11, "", "Режим градусов"},
    {"RadioButton2", 56, 56, 49, 17, "Rad", "MS Sans Serif", 11, "", "Режим радиан"},
    {"RadioButton3", 96, 56, 49, 17, "Grad", "MS Sans Serif", 11, "", "Режим град"},
};
// clang-format on

// The free faces installed for the layout's.
const std::map<QString, QString> Substitutes = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Garamond", "Linux Libertine O"},
    {"Monotype Corsiva", "Z003"},
    {"Franklin Gothic Medium", "Nimbus Sans Narrow"},
};

// The tab stops in tab order, starting from "1", with "Deg" selected.
const char* const TabStops[] = {
    "Button1",  "Button2",     "Button3",  "Button4",  "Button5",  "Button6",  "Button7",
    "Button8",  "Button9",     "Button10", "Button11", "Button12", "Button13", "Button14",
    "Button15", "Button16",    "Button17", "Button18", "Button19", "Button20", "Button21",
    "Button22", "Button23",    "Button24", "BitBtn1",  "BitBtn2",  "Button25", "Button26",
    "BitBtn3",  "Edit1",       "BitBtn4",  "Button27", "BitBtn5",  "Button28", "Button29",
    "Button30", "Button31",    "Button32", "Button33", "Button34", "Button35", "Button36",
    "Button37", "RadioButton1"};

// What a lamp pixel is, rows and columns counted from 1 at the top left.
enum class TLampPixel { Clear, Lamp, White };

// Draws a disc 12 pixels across: the rows are 4, 8, 10 and 10 pixels wide, then 12 for the four
// middle rows, then the same widths in reverse. Callers must keep both arguments within 1 to 12,
// because the middle rows do not test the outer columns and a row outside the range falls into the
// default, so either could answer Lamp.
TLampPixel LampPixel(int row, int column) {
    const auto in = [column](int first, int last) { return column >= first && column <= last; };
    switch (row) {
    case 1:
    case 12:
        return in(5, 8) ? TLampPixel::Lamp : TLampPixel::Clear;
    case 2:
    case 11:
        return in(3, 10) ? TLampPixel::Lamp : TLampPixel::Clear;
    case 3:
    case 4:
    case 9:
    case 10:
        return in(2, 11) ? TLampPixel::Lamp : TLampPixel::Clear;
    case 5:
    case 6:
        // A highlight of two by two pixels, right of and above the centre. Column 8 of row 5 is
        // White, column 7 is Lamp.
        return in(8, 9) ? TLampPixel::White : TLampPixel::Lamp;
    default: // rows 7 and 8
        return TLampPixel::Lamp;
    }
}

// Names the failing pixel in a message. The coordinates are the loops' own, counted from 0, so
// "lamp at 7, 4" is row 5, column 8 for LampPixel.
QString Where(const char* name, int x, int y) {
    return QStringLiteral("%1 at %2, %3").arg(QLatin1String(name)).arg(x).arg(y);
}

} // namespace

// Qt Test runs the private slots as tests, calling a slot whose name ends in _data first to supply
// the rows for its namesake. Each test that needs a form builds its own, so clicks and focus
// changes in one do not reach the next.
class TLayoutTests : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the application is prepared before the
    // first form is built.
    void initTestCase() { PrepareApplication(); }

    // Checks in both directions: each row must find its control with the stored properties, and at
    // the end the form must have no direct child that the table lacks. A new control on the form
    // therefore needs a row here.
    void everyControlIsWhereTheLayoutPutsIt() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QSet<QString> expected;
        for (const TExpectedControl& row : Layout) {
            const QString name = QLatin1String(row.Name);
            expected.insert(name);
            QWidget* control = Control(form, name);
            QVERIFY2(control != nullptr, row.Name);

            QCOMPARE(control->pos(), QPoint(row.Left, row.Top));
            if (name == "Label1") {
                // The notice line sizes itself to its text within the room the layout leaves.
                const auto* notice = qobject_cast<QLabel*>(control);
                QVERIFY(!notice->text().isEmpty());
                // The size must equal the hint exactly, so a notice stretched to the full 230 by
                // 13 fails unless its text needs that much.
                QCOMPARE(control->size(), control->sizeHint());
                QVERIFY(control->width() <= row.Width && control->height() <= row.Height);
                QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(192, 192, 192));
            } else {
                QCOMPARE(control->size(), QSize(row.Width, row.Height));
            }

            if (row.Caption != nullptr) {
                // The common base class covers the push buttons and the radio buttons alike.
                auto* button = qobject_cast<QAbstractButton*>(control);
                QVERIFY2(button != nullptr, row.Name);
                // Decoded as UTF-8 because the caption of "Button29" is a Cyrillic letter; the
                // object names are plain ASCII and go through Latin-1.
                QCOMPARE(button->text(), QString::fromUtf8(row.Caption));
            }
            QCOMPARE(HintShown(*control), row.Hint == nullptr ? QString() : row.Hint);

            if (row.Face != nullptr) {
                const QFont font = control->font();
                const QString style = QLatin1String(row.Style);
                // The family asked for must be the substitute itself, not the layout's original
                // face. A face used in the table needs an entry in Substitutes, since at() throws
                // for an unknown key.
                QCOMPARE(font.family(), Substitutes.at(row.Face)); // named directly
                // QFontInfo tells which face was really matched. If the substitute is not
                // installed, the check above still passes and this one fails. Comparing only the
                // start lets the matched name carry a suffix.
                QVERIFY2(QFontInfo(font).family().startsWith(Substitutes.at(row.Face)),
                         qPrintable(name + ": " + QFontInfo(font).family()));
                // A font sized in points reports -1 here, so the size has to be set in pixels.
                QCOMPARE(font.pixelSize(), row.Pixels);
                QCOMPARE(font.bold(), style.contains('b'));
                QCOMPARE(font.italic(), style.contains('i'));
                QCOMPARE(font.strikeOut(), style.contains('s'));
            }
        }
        QSet<QString> made;
        // Only direct children count; widgets that a control creates inside itself are not part of
        // the layout. A direct child without a name enters the set as an empty string and makes
        // the comparison fail.
        for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->objectName() != QLatin1String(AnnouncerName)) { // never drawn
                made.insert(child->objectName());
            }
        }
        QCOMPARE(made, expected);
    }

    void theKeysFormTheGrid() {
        // Seven columns by six rows, 33 pixels square on a pitch of 40: no two keys overlap.
        TRecordingForm form(',');
        // A set of positions, so two keys in the same cell would count once.
        QSet<QPoint> cells;
        for (const TExpectedControl& row : Layout) {
            // Matched at the start of the name, which keeps the "RadioButton" rows out although
            // they contain "Button".
            if (QByteArray(row.Name).startsWith("Button") ||
                QByteArray(row.Name).startsWith("BitBtn")) {
                QWidget* key = Control(form, QLatin1String(row.Name));
                // The first column starts at 8 and the first row at 80. For example, "Button28" at
                // 248, 120 gives 240 and 40, both multiples of 40. A pitch of 40 leaves 7 pixels
                // between neighbouring keys.
                QCOMPARE((key->x() - 8) % 40, 0);
                QCOMPARE((key->y() - 80) % 40, 0);
                cells.insert(key->pos());
            }
        }
        // The table has 42 key rows, so 42 distinct positions mean that no two keys share a cell.
        // Together with the multiples of 40 this rules out overlap.
        QCOMPARE(cells.size(), 42);
    }

    // Records the focus before the first key press and after each one, then compares the whole
    // walk, so a failure shows where the order departs.
    void tabWalksTheLayoutsOrder() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Control(form, "Button1")->setFocus(Qt::TabFocusReason);
        QStringList walked{FocusName()};
        // One press for each stop: the last one leaves "RadioButton1" and must come back to
        // "Button1". That makes 45 names for 44 stops, matching the extra entry added to the
        // expected list.
        for (std::size_t i = 0; i < std::size(TabStops); ++i) {
            // The focused widget is looked up anew each time, because the previous press moved the
            // focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << FocusName();
        }
        QStringList expected;
        for (const char* name : TabStops) {
            expected << name;
        }
        expected << "Button1"; // around again
        QCOMPARE(walked, expected);
    }

    // Selecting "Grad" must hand the group's single tab stop from "RadioButton1" to
    // "RadioButton3", and the stop must work in both directions.
    void onlyTheSelectedSwitchIsATabStop() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "Grad");
        Control(form, "Button37")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), "RadioButton3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), "Button1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(FocusName(), "RadioButton3");
        // Tests the Tab bit alone, so the switch may still accept focus by other means such as a
        // click.
        QVERIFY(!(Control(form, "RadioButton1")->focusPolicy() & Qt::TabFocus));
    }

    // childAt answers with the topmost visible child at a point, so the form has to be shown
    // first. The switches are 49 wide but only 40 apart: "RadioButton1" covers x 16 to 64 and
    // "RadioButton2" starts at 56, so x 60 lies in both and must belong to the later one.
    void laterControlsLieAbove() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QCOMPARE(form.childAt(60, 64)->objectName(), "RadioButton2"); // over the right of "Deg"
        QCOMPARE(form.childAt(100, 64)->objectName(), "RadioButton3");
        QCOMPARE(form.childAt(20, 64)->objectName(), "RadioButton1");
        // Both lamps occupy the same rectangle, so this point tells which of them lies on top
        // after the start.
        QCOMPARE(form.childAt(257, 57)->objectName(), "Image2");
    }

    void theWindowIsCentredOnTheDesktop_data() {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("topLeft");
        // Half the space left over, on each axis by itself: (1024 - 289) / 2 is 367.5 and (768 -
        // 351) / 2 is 208.5, both cut to whole pixels.
        QTest::newRow("one screen") << QSize(1024, 768) << QSize(289, 351) << QPoint(367, 208);
        QTest::newRow("halves truncated") << QSize(640, 480) << QSize(291, 372) << QPoint(174, 54);
        // The desktop is taken as one area, so the window is centred on its full width of 3840 and
        // not on either screen.
        QTest::newRow("two screens") << QSize(3840, 1080) << QSize(295, 380) << QPoint(1772, 350);
        // A window wider than the desktop would get a negative left edge, (200 - 289) / 2; it is
        // held at 0 so that the top-left corner stays reachable. The other axis is still centred.
        QTest::newRow("too narrow") << QSize(200, 800) << QSize(289, 351) << QPoint(0, 224);
        QTest::newRow("too small") << QSize(240, 320) << QSize(289, 351) << QPoint(0, 0);
    }

    void theWindowIsCentredOnTheDesktop() {
        QFETCH(QSize, desktop);
        QFETCH(QSize, window);
        QFETCH(QPoint, topLeft);
        QCOMPARE(CentredOnDesktop(desktop, window), topLeft);
    }

    void lampsArePaintedPixelByPixel_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("lamp");
        QTest::newRow("lit") << "Image1" << QColor(0x80, 0xFF, 0x00);
        QTest::newRow("unlit") << "Image2" << QColor(0x00, 0x80, 0x00);
    }

    // Looks at each lamp twice: first the picture the label holds, then what the window really
    // draws at that place. The first catches a wrong picture, the second scaling, misplacement or
    // a background painted behind it.
    void lampsArePaintedPixelByPixel() {
        QFETCH(QString, name);
        QFETCH(QColor, lamp);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        const QImage picture = Control<QLabel>(form, name)->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(12, 12));
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // The loops count from 0 and LampPixel from 1, hence the added ones.
                switch (LampPixel(y + 1, x + 1)) {
                case TLampPixel::Clear:
                    // Only the opacity matters here, since the colour stored under a fully
                    // transparent pixel is never seen.
                    QVERIFY2(pixel.alpha() == 0, qPrintable(Where("see-through", x, y)));
                    break;
                case TLampPixel::Lamp:
                    // Comparing QColor values includes the opacity, so a half-transparent pixel of
                    // the right colour fails too.
                    QVERIFY2(pixel == lamp, qPrintable(Where("lamp", x, y)));
                    break;
                case TLampPixel::White:
                    QVERIFY2(pixel == QColor(Qt::white), qPrintable(Where("white", x, y)));
                    break;
                }
            }
        }

        // On the window: unscaled at the spot's top-left corner, the window showing through.
        if (name == "Image1") {
            // The lit lamp is expected on the window only after a number has been added to memory;
            // the unlit one is grabbed as the form starts.
            Click(form, "5 M+");
        }
        const QColor window = form.palette().color(QPalette::Window);
        // The rectangle is the whole 17 by 17 label, 5 pixels wider and taller than the picture.
        // The loops below treat image pixels as logical ones, which holds at a device pixel ratio
        // of 1.
        const QImage shown = form.grab(QRect(256, 56, 17, 17)).toImage();
        for (int y = 0; y < 17; ++y) {
            for (int x = 0; x < 17; ++x) {
                // Outside the 12 by 12 picture the answer must be Clear without asking LampPixel,
                // which would call column 13 of row 5 Lamp.
                const TLampPixel kind =
                    x < 12 && y < 12 ? LampPixel(y + 1, x + 1) : TLampPixel::Clear;
                // Clear turns into the window's colour here, because the grab shows the picture
                // already laid over the background.
                const QColor expected = kind == TLampPixel::Lamp    ? lamp
                                        : kind == TLampPixel::White ? QColor(Qt::white)
                                                                    : window;
                QVERIFY2(shown.pixelColor(x, y) == expected, qPrintable(Where("shown", x, y)));
            }
        }
    }

    void bitmapButtonsShowBlackInkOnClear_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("square root") << "BitBtn1";
        QTest::newRow("backspace") << "BitBtn2";
        QTest::newRow("root") << "BitBtn3";
        QTest::newRow("power") << "BitBtn4";
        QTest::newRow("e to a power") << "BitBtn5";
    }

    // Tests the general character of the pictures instead of each pixel: empty background, solid
    // dark strokes, and more background than stroke.
    void bitmapButtonsShowBlackInkOnClear() {
        QFETCH(QString, name);
        const QSize size(20, 20); // every key picture fills the same square
        TRecordingForm form(',');
        auto* button = Control<QPushButton>(form, name);
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->iconSize(), size); // drawn unscaled
        const QImage picture = button->icon().pixmap(size).toImage();
        QCOMPARE(picture.size(), size);
        // Partly transparent edge pixels fall into neither count, so the two need not add up to
        // the 400 pixels of the picture.
        int clear = 0, ink = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                clear += pixel.alpha() == 0;
                // The ink of #080808 keeps an opacity of 1 - its luminance: 254 of 255.
                ink += pixel.alpha() >= 254 && pixel.red() <= 8 && pixel.green() <= 8 &&
                       pixel.blue() <= 8;
            }
        }
        // The bottom-left corner must be background; a picture that kept an opaque backdrop would
        // fail here at once.
        QCOMPARE(picture.pixelColor(0, picture.height() - 1).alpha(), 0);
        QVERIFY2(ink > 10, qPrintable(QString::number(ink)));
        // More than half of 20 by 20, so at least 201 pixels must be fully transparent.
        QVERIFY2(clear > picture.width() * picture.height() / 2,
                 qPrintable(QString::number(clear)));
    }
};

} // namespace quorvel::test

// Stands outside the namespace, hence the qualified class name. The moc output is included after
// it because a class with Q_OBJECT declared in a .cpp file needs its generated code compiled in
// that same file, below the class.
QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TLayoutTests)
#include "LayoutTests.moc"
