// The display: exactly one whole line of its text at every scroll position, the widest numbers
// condensed onto that line, pi's digits broken at the edge, and the focus mark.
#include "FormFixture.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <functional>

namespace quorvel::test {
namespace {

const QString PiFirstLine = QStringLiteral("3,14159265358979323846");
const QString PiSecondLine = QStringLiteral("26433832795");

QPlainTextEdit& Display(const QWidget& form) {
    return *Control<QPlainTextEdit>(form, "Edit1");
}

const QTextLayout& Layout(const QPlainTextEdit& display) {
    const QTextBlock block = display.document()->firstBlock();
    display.document()->documentLayout()->blockBoundingRect(block); // lays the block out
    return *block.layout();
}

QStringList LaidOutLines(const QPlainTextEdit& display) {
    const QString text = display.document()->firstBlock().text();
    const QTextLayout& layout = Layout(display);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        lines << text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    }
    return lines;
}

// A text on one unbroken line in a font: its width and the line's height.
QSizeF Natural(const QString& text, const QFont& face, QPaintDevice* device) {
    QTextLayout layout(text, face, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    return {line.naturalTextWidth(), line.height()};
}

// The width and line height of a text in the face's own design, unhinted.
QSizeF Design(const QString& text, const QPlainTextEdit& display) {
    QFont design = display.font();
    design.setHintingPreference(QFont::PreferNoHinting);
    return Natural(text, design, display.viewport());
}

// The application's font hinted as a desktop may ask, for as long as it lives.
class THinting {
public:
    explicit THinting(QFont::HintingPreference hinting) : Saved(QApplication::font()) {
        QFont hinted = Saved;
        hinted.setHintingPreference(hinting);
        QApplication::setFont(hinted);
    }
    ~THinting() { QApplication::setFont(Saved); }
    THinting(const THinting&) = delete;
    THinting& operator=(const THinting&) = delete;

private:
    QFont Saved;
};

// The inside of the sunken frame.
QImage Inside(QPlainTextEdit& display) {
    return display.grab(display.contentsRect()).toImage();
}

QString Difference(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) {
        return QStringLiteral("sizes differ");
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                return QStringLiteral("pixel %1, %2 differs").arg(x).arg(y);
            }
        }
    }
    return {};
}

// Any pixel of the inside, the focus mark's one-pixel ring left out, that is not the display's
// background although it lies outside the line at the top, right under the ring.
QString InkOutsideTheLine(QPlainTextEdit& display) {
    const QImage inside = Inside(display);
    const int ratio = qRound(inside.devicePixelRatio());
    const int line = static_cast<int>(std::ceil(Layout(display).lineAt(0).height()));
    const QRgb background = display.palette().color(QPalette::Base).rgb();
    for (int y = (1 + line) * ratio; y < inside.height() - ratio; ++y) {
        for (int x = ratio; x < inside.width() - ratio; ++x) {
            if (inside.pixel(x, y) != background) {
                return QStringLiteral("ink at %1, %2 of the inside").arg(x).arg(y);
            }
        }
    }
    return {};
}

// Whether a selected line shows whole and alone right under the focus mark's ring: the rows of
// the inside where anything but the background shows must start at the line's top and end
// within its box, no sooner than the glyphs' own height (Qt paints a partly selected line only
// that high).
QString SelectedLineBand(QPlainTextEdit& display) {
    const QImage inside = Inside(display);
    const int ratio = qRound(inside.devicePixelRatio());
    const QRgb background = display.palette().color(QPalette::Base).rgb();
    int first = -1, last = -1;
    for (int y = ratio; y < inside.height() - ratio; ++y) {
        for (int x = ratio; x < inside.width() - ratio; ++x) {
            if (inside.pixel(x, y) != background) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    const QTextLine line = Layout(display).lineAt(0);
    const int glyphs = static_cast<int>(std::floor(line.naturalTextRect().height() * ratio));
    const int box = static_cast<int>(std::ceil(line.height())) * ratio;
    if (first == ratio && last >= ratio + glyphs - 1 && last <= ratio + box - 1) {
        return {};
    }
    return QStringLiteral("shown from row %1 to %2").arg(first).arg(last);
}

// What the display looks like showing only this text, in a window of its own.
QImage Alone(char separator, const QString& text) {
    TRecordingForm form(separator);
    if (!Start(form)) {
        return {};
    }
    form.SetDisplayText(text.toStdString());
    return Inside(Display(form));
}

// Notches of the mouse wheel over the display: negative turns towards the end of the text, a
// sideways wheel towards its right.
void Wheel(QPlainTextEdit& display, int notches, Qt::Orientation way = Qt::Vertical) {
    QWidget* viewport = display.viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    const QPoint turn = way == Qt::Vertical ? QPoint(0, 120 * notches) : QPoint(120 * notches, 0);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), turn, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

void Press(QPlainTextEdit& display, Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
    display.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&display, key, held);
}

// Whether the focus mark's ring, one pixel just inside the sunken frame, is drawn: "full" when
// every device pixel of it has the mark's colour, "none" when every one is the background.
QString FocusMark(QPlainTextEdit& display) {
    const QImage shot = display.grab().toImage();
    const int ratio = qRound(shot.devicePixelRatio());
    const QRect inside = display.contentsRect();
    const QRect outer(inside.topLeft() * ratio, inside.size() * ratio);
    const QRegion ring = QRegion(outer) - QRegion(outer.adjusted(ratio, ratio, -ratio, -ratio));
    const QRgb mark = display.palette().color(QPalette::Active, QPalette::ButtonText).rgb();
    const QRgb background = display.palette().color(QPalette::Base).rgb();
    int marked = 0, clear = 0, pixels = 0;
    for (const QRect& part : ring) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                ++pixels;
                marked += shot.pixel(x, y) == mark;
                clear += shot.pixel(x, y) == background;
            }
        }
    }
    return marked == pixels  ? QStringLiteral("full")
           : clear == pixels ? QStringLiteral("none")
                             : QStringLiteral("%1 of %2 marked").arg(marked).arg(pixels);
}

// The timer events that reach a widget: the display has one timer, Qt's scrolling of a mouse
// selection whose pointer has left the text.
class TTimerTicks : public QObject {
public:
    explicit TTimerTicks(QWidget& widget) { widget.installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Count += event->type() == QEvent::Timer;
        return false;
    }
};

} // namespace

class TDisplayTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareApplication();
        // A steady caret: a picture of the display does not depend on when it is taken.
        QApplication::setCursorFlashTime(0);
    }

    void piShowsTheLongestPrefixThatFits_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("comma") << ',';
        QTest::newRow("point") << '.';
    }

    void piShowsTheLongestPrefixThatFits() {
        QFETCH(char, separator);
        QString prefix = PiFirstLine;
        prefix[1] = QLatin1Char(separator);
        const QImage alone = Alone(separator, prefix);

        TRecordingForm form(separator);
        QVERIFY(Start(form));
        Click(form, "pi");
        QPlainTextEdit& display = Display(form);
        QCOMPARE(Shown(form), prefix + PiSecondLine);
        QCOMPARE(LaidOutLines(display).value(0), prefix);
        QCOMPARE(display.verticalScrollBar()->value(), 0);

        // Uncondensed, and one more character would not have fitted.
        const QTextLine first = Layout(display).lineAt(0);
        const QFont plain = display.font();
        QCOMPARE(first.naturalTextWidth(), Natural(prefix, plain, display.viewport()).width());
        QVERIFY(Natural(prefix + "2", plain, display.viewport()).width() > first.width());

        QVERIFY2(InkOutsideTheLine(display).isEmpty(), qPrintable(InkOutsideTheLine(display)));
        const QString difference = Difference(Inside(display), alone);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void theWidestNumbersShowWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("condensed");
        QTest::newRow("widest, comma") << "-3,08656515759348E-4343" << true;
        QTest::newRow("widest, point") << "-3.08656515759348E-4343" << true;
        QTest::newRow("all eights") << "-8,88888888888888E-4888" << true;
        QTest::newRow("fits as it is") << "-1,23456789012345E-300" << false;
        QTest::newRow("short") << "0,25" << false;
    }

    void theWidestNumbersShowWhole() {
        QFETCH(QString, text);
        QFETCH(bool, condensed);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "pi"); // a longer text before
        form.SetDisplayText(text.toStdString());
        QPlainTextEdit& display = Display(form);
        QCOMPARE(LaidOutLines(display), QStringList{text});

        const QTextLine line = Layout(display).lineAt(0);
        const QSizeF plain = Design(text, display);
        const qreal kept = line.naturalTextWidth() / plain.width();
        QVERIFY(line.naturalTextWidth() <= line.width());
        if (condensed) {
            // At most 4 % narrower, and no more than the line needs.
            QVERIFY2(kept >= 0.96 && kept < 1, qPrintable(QString::number(kept)));
            QVERIFY2(line.naturalTextWidth() > line.width() - 1,
                     qPrintable(QString::number(line.width() - line.naturalTextWidth())));
        } else {
            QCOMPARE(kept, 1.0);
        }
        QCOMPARE(line.height(), plain.height()); // never lower

        // The laid-out line lies within the part of the box that shows, its ink too.
        const QRect viewport = display.viewport()->geometry();
        const QRegion mask = display.viewport()->mask();
        const QRect shown =
            (mask.isEmpty() ? QRect(QPoint(), viewport.size()) : mask.boundingRect())
                .translated(viewport.topLeft());
        const qreal left = viewport.left() + line.cursorToX(0);
        const qreal right = viewport.left() + line.cursorToX(int(text.size()));
        QVERIFY2(left >= shown.left() && right <= shown.right() + 1,
                 qPrintable(QStringLiteral("%1 to %2").arg(left).arg(right)));
        QVERIFY2(InkOutsideTheLine(display).isEmpty(), qPrintable(InkOutsideTheLine(display)));

        // Nothing to scroll sideways either: every line fits the box.
        const QImage before = Inside(display);
        Wheel(display, -1, Qt::Horizontal);
        const QString difference = Difference(Inside(display), before);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Full hinting rounds every advance to whole pixels, which makes the widest number more than
    // 4 % too wide; the display keeps to the design's advances.
    void theWidestNumberShowsWholeUnderFullHinting() {
        const THinting full(QFont::PreferFullHinting);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        const QString text = QStringLiteral("-3,08656515759348E-4343");
        form.SetDisplayText(text.toStdString());
        QPlainTextEdit& display = Display(form);
        QCOMPARE(QApplication::font().hintingPreference(), QFont::PreferFullHinting);
        QFont fullyHinted = display.font();
        fullyHinted.setHintingPreference(QFont::PreferFullHinting);
        const QTextLine line = Layout(display).lineAt(0);
        QVERIFY(Natural(text, fullyHinted, display.viewport()).width() * 0.96 > line.width());

        QCOMPARE(LaidOutLines(display), QStringList{text});
        const qreal kept = line.naturalTextWidth() / Design(text, display).width();
        QVERIFY2(kept >= 0.96, qPrintable(QString::number(kept)));
    }

    // Wheel and caret move pi's two lines; each time one of them shows whole, in the same place
    // as alone, and nothing of the other.
    void oneWholeLineShowsAtEveryScrollPosition() {
        const QImage alone[] = {Alone(',', PiFirstLine), Alone(',', PiSecondLine)};
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "pi");
        QPlainTextEdit& display = Display(form);
        QCOMPARE(LaidOutLines(display), (QStringList{PiFirstLine, PiSecondLine}));

        struct TStep {
            const char* Name;
            std::function<void()> Act;
            int TopLine;
        };
        const TStep steps[] = {
            {"wheel down", [&] { Wheel(display, -1); }, 1},
            {"wheel down at the end", [&] { Wheel(display, -1); }, 1},
            {"wheel up", [&] { Wheel(display, 1); }, 0},
            {"Down", [&] { Press(display, Qt::Key_Down); }, 1},
            {"Up", [&] { Press(display, Qt::Key_Up); }, 0},
            {"End", [&] { Press(display, Qt::Key_End); }, 1},
            {"Ctrl+Home", [&] { Press(display, Qt::Key_Home, Qt::ControlModifier); }, 0},
            {"Page Down", [&] { Press(display, Qt::Key_PageDown); }, 1},
            {"Page Up", [&] { Press(display, Qt::Key_PageUp); }, 0},
            {"Ctrl+End", [&] { Press(display, Qt::Key_End, Qt::ControlModifier); }, 1},
            {"sideways wheel", [&] { Wheel(display, -1, Qt::Horizontal); }, 1},
        };
        for (const TStep& step : steps) {
            step.Act();
            QVERIFY2(display.verticalScrollBar()->value() == step.TopLine, step.Name);
            QVERIFY2(InkOutsideTheLine(display).isEmpty(),
                     qPrintable(step.Name + QStringLiteral(": ") + InkOutsideTheLine(display)));
            display.clearFocus(); // no caret, no focus mark
            const QString difference = Difference(Inside(display), alone[step.TopLine]);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(step.Name + QStringLiteral(": ") + difference));
        }
    }

    // A selection paints whole line boxes: none of another line's may show either.
    void aSelectionShowsOnlyOnTheShownLine() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "pi");
        QPlainTextEdit& display = Display(form);
        Press(display, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(display.textCursor().selectedText(), Shown(form));
        QVERIFY2(SelectedLineBand(display).isEmpty(), qPrintable(SelectedLineBand(display)));
        Press(display, Qt::Key_Home, Qt::ControlModifier);
        Press(display, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(display.verticalScrollBar()->value(), 1);
        QVERIFY(display.textCursor().hasSelection());
        QVERIFY2(SelectedLineBand(display).isEmpty(), qPrintable(SelectedLineBand(display)));
    }

    // What reaches the screen after a scroll is what the display paints, even where Qt could have
    // moved pixels instead: the focus mark and a selection's edges show that best.
    void theScreenShowsWhatTheDisplayPaints() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "pi");
        QPlainTextEdit& display = Display(form);
        Press(display, Qt::Key_A, Qt::ControlModifier);
        const std::function<void()> scrolls[] = {[&] { Wheel(display, -1); },
                                                 [&] { Wheel(display, 1); },
                                                 [&] { Press(display, Qt::Key_Down); }};
        for (const auto& scroll : scrolls) {
            scroll();
            QApplication::processEvents(); // the paints still due reach the screen
            const QPoint at = display.mapTo(&form, QPoint());
            const QImage screen =
                form.screen()
                    ->grabWindow(form.winId(), at.x(), at.y(), display.width(), display.height())
                    .toImage();
            const QImage painted = display.grab().toImage();
            if (screen.size() != painted.size()) {
                QSKIP("this platform grabs windows at another scale than it paints them");
            }
            const QString difference =
                Difference(screen.convertToFormat(painted.format()), painted);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    void aNewTextShowsFromItsFirstLine() {
        const QImage first = Alone(',', PiFirstLine);
        const QImage five = Alone(',', "5");
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "pi");
        QPlainTextEdit& display = Display(form);
        Wheel(display, -1);
        QCOMPARE(display.verticalScrollBar()->value(), 1);

        Click(form, "pi");
        QCOMPARE(display.verticalScrollBar()->value(), 0);
        QString difference = Difference(Inside(display), first);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        Press(display, Qt::Key_Down);
        QCOMPARE(display.verticalScrollBar()->value(), 1);
        form.SetDisplayText("5");
        display.clearFocus();
        difference = Difference(Inside(display), five);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // A text of one line has nothing to scroll to, whatever the one before had.
        Click(form, "pi");
        form.SetDisplayText(PiFirstLine.toStdString());
        Wheel(display, -1);
        QCOMPARE(display.verticalScrollBar()->value(), 0);
        difference = Difference(Inside(display), first);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A mouse selection that leaves the display scrolls its text until the button comes up. A
    // release that never reaches the display, because a box came up meanwhile and took it, still
    // ends the scrolling.
    void aSelectionEndsWhenABoxTakesItsRelease() {
        TForm1 form(',');
        QVERIFY(Start(form));
        Click(form, "1 2 3");
        QPlainTextEdit& display = Display(form);
        QWindow* window = form.windowHandle();
        const QPoint on = display.viewport()->mapTo(&form, display.viewport()->rect().center());
        const QPoint off = on + QPoint(0, 200); // far below the line: the fastest scrolling
        // Through the window, as the platform delivers them: Qt then knows the button is held.
        QTest::mousePress(window, Qt::LeftButton, {}, on);
        QTest::mouseMove(window, off);
        QCursor::setPos(window->mapToGlobal(off)); // where the scrolling finds the pointer
        const TTimerTicks ticks(display);
        QTest::qWait(150);
        QVERIFY2(ticks.Count > 0, "the held selection did not scroll");

        const TNextBox next([window, off](QMessageBox& box) {
            QTest::mouseRelease(window, Qt::LeftButton, {}, off); // the box is modal: it takes it
            TNextBox::ClickOk(box);
        });
        for (const char* token : {"5", ":", "0", "="}) {
            form.Press(KeyOf(token));
        }
        QVERIFY(next.Handled());
        QTest::qWait(100);
        const int before = ticks.Count;
        QTest::qWait(200);
        QCOMPARE(ticks.Count - before, 0);
        Click(form, "AC 7");
        QCOMPARE(Shown(form), "7");
    }

    void theFocusMarkShowsOnTheFocusedDisplayOfTheActiveWindow() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QPlainTextEdit& display = Display(form);
        QCOMPARE(FocusName(), "Button14");
        QCOMPARE(FocusMark(display), "none");

        QTest::mouseClick(display.viewport(), Qt::LeftButton);
        QCOMPARE(FocusName(), "Edit1");
        QCOMPARE(FocusMark(display), "full");

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(FocusMark(display), "none");

        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(FocusName(), "Edit1");
        QCOMPARE(FocusMark(display), "full");

        QTest::keyClick(&display, Qt::Key_Tab);
        QCOMPARE(FocusName(), "BitBtn4");
        QCOMPARE(FocusMark(display), "none");
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TDisplayTests)
#include "DisplayTests.moc"
