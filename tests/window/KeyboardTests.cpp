// The keyboard: real key presses sent to whatever has the focus, as a person would type them.
#include "FormFixture.h"
#include "MemoryWindow.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTimer>

namespace quorvel::test {

namespace {

QWidget* Focused() {
    QWidget* focused = QApplication::focusWidget();
    QTEST_ASSERT(focused != nullptr);
    return focused;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused(), key, modifiers);
}

// Holds a key down: the first press, then the platform's repeats, each a release and a press
// marked as repeated, then the last release.
void Hold(Qt::Key key, const QString& text, int repeats) {
    QTest::simulateEvent(Focused(), true, key, Qt::NoModifier, text, false);
    for (int i = 0; i < repeats; ++i) {
        QTest::simulateEvent(Focused(), false, key, Qt::NoModifier, text, true);
        QTest::simulateEvent(Focused(), true, key, Qt::NoModifier, text, true);
    }
    QTest::simulateEvent(Focused(), false, key, Qt::NoModifier, text, false);
}

// The items of a menu that can be chosen, by their names.
QStringList EnabledItems(const QMenu& menu) {
    QStringList names;
    for (const QAction* item : menu.actions()) {
        if (!item->isSeparator() && item->isEnabled()) {
            names << item->objectName();
        }
    }
    return names;
}

// Chooses a menu's item with a click on it; the menu closes.
void Choose(QMenu* menu, const QString& name) {
    QVERIFY(menu != nullptr);
    QAction* item = menu->findChild<QAction*>(name);
    QVERIFY2(item != nullptr, qPrintable(name));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// The engine on its own after the driver's tokens: where the keyboard has to bring the window.
struct TReference {
    TReference(const QString& tokens, char separator) : Engine(Window, separator) {
        Engine.FormActivate();
        PressKeys(Engine, tokens.toStdString());
    }
    TMemoryWindow Window;
    TCalcEngine Engine;
};

void CompareWithEngine(TForm1& form, const QString& tokens, char separator = ',') {
    const TReference reference(tokens, separator);
    QCOMPARE(Shown(form), QString::fromStdString(reference.Window.Display));
    QVERIFY2(form.Calculator().State() == reference.Engine.State(), qPrintable(tokens));
    QCOMPARE(Control(form, "Image1")->isVisible(), reference.Window.Image1Visible);
}

// A control of no kind the window has, to see which characters reach the focused control.
class TKeyProbe : public QWidget {
public:
    explicit TKeyProbe(TForm1& form) : QWidget(&form), Form(form) {
        setObjectName(QStringLiteral("probe"));
        setFocusPolicy(Qt::StrongFocus);
        setGeometry(0, 0, 4, 4);
        show();
    }
    QStringList Received;    // each character as it came
    QStringList DisplayThen; // the display at that moment

protected:
    void keyPressEvent(QKeyEvent* event) override {
        Received << event->text();
        DisplayThen << Shown(Form);
        event->ignore();
    }

private:
    TForm1& Form;
};

} // namespace

class TKeyboardTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    void enterRightAfterStartClicksTheFocusedEqualsKey() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QSignalSpy clicked(Control<QPushButton>(form, "Button14"), &QAbstractButton::clicked);
        Press(Qt::Key_Return);
        QCOMPARE(clicked.size(), 1); // the focused button was clicked, not the map
        CompareWithEngine(form, "=");
        QCOMPARE(FocusName(), "Button14");
    }

    // Typing moves the focus to the display, where Enter reaches the map; the keypad types the
    // same characters as the main keys.
    void typesAChain_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("main keys") << int(Qt::NoModifier);
        QTest::newRow("keypad") << int(Qt::KeypadModifier);
    }

    void typesAChain() {
        QFETCH(int, modifiers);
        const auto keypad = Qt::KeyboardModifiers(modifiers);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Type("12", keypad);
        QCOMPARE(FocusName(), "Edit1");
        Type("+", keypad);
        QCOMPARE(FocusName(), "Edit1"); // "+" through the map leaves the focus alone
        Type("3\r", keypad);
        QCOMPARE(Shown(form), "15");
        Type("\r", keypad);
        QCOMPARE(Shown(form), "18");

        Press(Qt::Key_Escape);
        Type("12.5*4-6/2\r", keypad);
        CompareWithEngine(form, "1 2 + 3 = = AC 1 2 . 5 x 4 - 6 : 2 =");
        QCOMPARE(Shown(form), "22");
        QCOMPARE(FocusName(), "Edit1");
        QVERIFY(form.Boxes.empty());
    }

    // Enter clicks a focused push or bitmap button again; on the display or a switch it is "=".
    void enterDependsOnTheFocus_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("expected");
        QTest::newRow("=") << "2 + 3 ="
                           << "Button14"
                           << "2 + 3 = =";
        QTest::newRow("+") << "1 2 + 3 +"
                           << "Button13"
                           << "1 2 + 3 + +";
        QTest::newRow("sin") << "3 0 sin"
                             << "Button31"
                             << "3 0 sin sin";
        QTest::newRow("bitmap button") << "1 6 sqrt"
                                       << "BitBtn1"
                                       << "1 6 sqrt sqrt";
        QTest::newRow("display") << "2 + 3"
                                 << "Edit1"
                                 << "2 + 3 =";
        QTest::newRow("switch") << "2 + 3 Rad"
                                << "RadioButton2"
                                << "2 + 3 Rad =";
    }

    void enterDependsOnTheFocus() {
        QFETCH(QString, clicks);
        QFETCH(QString, focus);
        QFETCH(QString, expected);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, clicks);
        QCOMPARE(FocusName(), focus);
        Press(Qt::Key_Return);
        CompareWithEngine(form, expected);
        QCOMPARE(FocusName(), focus);
    }

    void aDigitThenEnterMeansEquals() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "2 +");
        Type("3\r");
        CompareWithEngine(form, "2 + 3 =");
        QCOMPARE(FocusName(), "Edit1");
    }

    void escapeClearsAllWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        for (const char* focus :
             {"Edit1", "Button14", "Button22", "BitBtn2", "RadioButton1", "RadioButton3"}) {
            QTest::newRow(focus) << focus;
        }
    }

    void escapeClearsAllWhereverTheFocusIs() {
        QFETCH(QString, focus);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "5 M+ 1 2 + 3");
        Control(form, focus)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(FocusName(), focus);
        Press(Qt::Key_Escape);
        CompareWithEngine(form, "5 M+ 1 2 + 3 AC");
        QCOMPARE(FocusName(), focus);
        QVERIFY(Control<QRadioButton>(form, "RadioButton1")->isChecked());
    }

    void smallVeClearsTheEntryAndCapitalVeDoesNothing() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Type("12+34");
        Type(QStringLiteral("\u0412"), Qt::ShiftModifier);
        Type(QStringLiteral("\u0412")); // with Caps Lock
        CompareWithEngine(form, "1 2 + 3 4");
        Type(QStringLiteral("\u0432"));
        CompareWithEngine(form, "1 2 + 3 4 CE");
        Type("5\r");
        QCOMPARE(Shown(form), "5"); // "CE" dropped the 12 along with the 34
        QCOMPARE(FocusName(), "Edit1");
    }

    void pointAndCommaBothAppendTheSeparator_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("'.' with ','") << ","
                                      << "1.5"
                                      << "1,5";
        QTest::newRow("',' with ','") << ","
                                      << "1,5"
                                      << "1,5";
        QTest::newRow("'.' with '.'") << "."
                                      << "1.5"
                                      << "1.5";
        QTest::newRow("',' with '.'") << "."
                                      << "1,5"
                                      << "1.5";
    }

    void pointAndCommaBothAppendTheSeparator() {
        QFETCH(QString, separator);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TRecordingForm form(separator.front().toLatin1());
        QVERIFY(Start(form));
        Type(typed);
        QCOMPARE(Shown(form), shown);
        CompareWithEngine(form, "1 . 5", separator.front().toLatin1());
    }

    // Not in the map: on the display nothing happens; on a button it must not click it either.
    void otherCharactersDoNothing_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("typed");
        QTest::newRow("on the display") << "1 2 + 3"
                                        << "=xX:% aB";
        QTest::newRow("on +") << "1 2 + 3 +"
                              << "=xX:%aB";
        QTest::newRow("on =") << "1 2 + 3 ="
                              << "=xX:%aB";
    }

    void otherCharactersDoNothing() {
        QFETCH(QString, clicks);
        QFETCH(QString, typed);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, clicks);
        const QString focus = FocusName();
        Type(typed);
        CompareWithEngine(form, clicks);
        QCOMPARE(FocusName(), focus);
    }

    void backspaceOnTheDisplayDeletesOnce() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Type("123");
        QCOMPARE(FocusName(), "Edit1");
        Press(Qt::Key_Backspace);
        QCOMPARE(Shown(form), "12");
        QCOMPARE(FocusName(), "Edit1");
    }

    // Each repeat of a held key acts like a press of its own, wherever the focus has gone.
    void aHeldKeyRepeats_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digit") << "" << int(Qt::Key_7) << "7"
                               << "7 7 7 7";
        QTest::newRow("backspace") << "1 2 3 4 5" << int(Qt::Key_Backspace) << "\b"
                                   << "1 2 3 4 5 <- <- <- <-";
        QTest::newRow("enter on =") << "2 + 3 =" << int(Qt::Key_Return) << "\r"
                                    << "2 + 3 = = = = =";
    }

    void aHeldKeyRepeats() {
        QFETCH(QString, clicks);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, clicks);
        Hold(Qt::Key(key), text, 3);
        CompareWithEngine(form, expected);
    }

    // Tab and Shift+Tab go through the tab stops only, around the ends; Ctrl+Tab is no dialog key.
    void tabWalksTheTabStops_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        const int tab = Qt::Key_Tab;
        const int backtab = Qt::Key_Backtab;
        QTest::newRow("= to +/-") << "Button14" << tab << 0 << "Button15";
        QTest::newRow("display to xn") << "Edit1" << tab << 0 << "BitBtn4";
        QTest::newRow("arcctg to Deg") << "Button37" << tab << 0 << "RadioButton1";
        QTest::newRow("Deg to 1") << "RadioButton1" << tab << 0 << "Button1";
        QTest::newRow("unselected Rad to 1") << "RadioButton2" << tab << 0 << "Button1";
        QTest::newRow("back from +/-")
            << "Button15" << backtab << int(Qt::ShiftModifier) << "Button14";
        QTest::newRow("back from xn") << "BitBtn4" << backtab << int(Qt::ShiftModifier) << "Edit1";
        QTest::newRow("back from 1")
            << "Button1" << backtab << int(Qt::ShiftModifier) << "RadioButton1";
        QTest::newRow("shift tab from Deg")
            << "RadioButton1" << tab << int(Qt::ShiftModifier) << "Button37";
        QTest::newRow("ctrl tab") << "Button14" << tab << int(Qt::ControlModifier) << "Button14";
        QTest::newRow("alt tab") << "Edit1" << tab << int(Qt::AltModifier) << "Edit1";
    }

    void tabWalksTheTabStops() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "4 2 +");
        Control(form, from)->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(FocusName(), to);
        CompareWithEngine(form, "4 2 +"); // moving the focus clicks nothing
    }

    // The arrows reach every control in tab order, the switches that are not selected too, and
    // only move the focus: a switch is selected by a click or Space, not by the arrows.
    void arrowsWalkEveryControl_data() {
        QTest::addColumn<int>("forward");
        QTest::addColumn<int>("backward");
        QTest::newRow("right and left") << int(Qt::Key_Right) << int(Qt::Key_Left);
        QTest::newRow("down and up") << int(Qt::Key_Down) << int(Qt::Key_Up);
    }

    void arrowsWalkEveryControl() {
        QFETCH(int, forward);
        QFETCH(int, backward);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Control(form, "Button37")->setFocus(Qt::OtherFocusReason);
        QStringList walked;
        for (int i = 0; i < 4; ++i) {
            Press(Qt::Key(forward));
            walked << FocusName();
        }
        for (int i = 0; i < 4; ++i) {
            Press(Qt::Key(backward));
            walked << FocusName();
        }
        QCOMPARE(walked, QStringList({"RadioButton1", "RadioButton2", "RadioButton3", "Button1",
                                      "RadioButton3", "RadioButton2", "RadioButton1", "Button37"}));
        QVERIFY(Control<QRadioButton>(form, "RadioButton1")->isChecked());
        QCOMPARE(AngleUnit(form), "degrees");

        Control(form, "BitBtn3")->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key(forward));
        QCOMPARE(FocusName(), "Edit1");
        Press(Qt::Key(forward)); // the display keeps the arrows for itself
        Press(Qt::Key(backward));
        QCOMPARE(FocusName(), "Edit1");
        Control(form, "BitBtn3")->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key(backward));
        QCOMPARE(FocusName(), "Button26");
        Press(Qt::Key(forward), Qt::AltModifier); // not a dialog key, and buttons ignore it
        QCOMPARE(FocusName(), "Button26");
        CompareWithEngine(form, "");
    }

    void tabNeverLandsOnASwitchThatIsNotSelected() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QStringList reached;
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int i = 0; i < 46; ++i) {
                Press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                reached << FocusName();
            }
        }
        QCOMPARE(reached.count("RadioButton1"), 2);
        QVERIFY(!reached.contains("RadioButton2"));
        QVERIFY(!reached.contains("RadioButton3"));
    }

    // Copy takes the display's selection, or else its whole text, wherever the focus is.
    void copiesTheDisplayWhereverTheFocusIs() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QClipboard* clipboard = QGuiApplication::clipboard();
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), "0");
        QCOMPARE(FocusName(), "Button14");

        Click(form, "1 : 4 =");
        clipboard->clear();
        Press(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), "0,25");

        auto* display = Control<QPlainTextEdit>(form, "Edit1");
        QTextCursor cursor = display->textCursor();
        cursor.setPosition(2);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        display->setTextCursor(cursor);
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), "25");
        QVERIFY(form.Boxes.empty());
    }

    // Paste puts one number into the display as if typed; the chain goes on with it.
    void pastesANumberWhereverTheFocusIs() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QClipboard* clipboard = QGuiApplication::clipboard();
        Click(form, "2 +");
        QCOMPARE(FocusName(), "Button13");
        clipboard->setText(QStringLiteral("1 234.5"));
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Shown(form), "1234,5");
        QCOMPARE(FocusName(), "Button13");
        Click(form, "=");
        QCOMPARE(Shown(form), "1236,5");

        clipboard->setText(QStringLiteral("-7"));
        Press(Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(Shown(form), "-7");

        // A text that is not one number changes nothing and shows nothing, but is refused aloud.
        clipboard->setText(QStringLiteral("5 + 3"));
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Shown(form), "-7");
        QCOMPARE(form.Calculator().State().LastKey, KeyCode::Paste);
        QCOMPARE(form.Refusals.size(), 1U);
        QVERIFY(!form.Refusals.front().isEmpty());
        QVERIFY(form.Boxes.empty());
    }

    // The display's menu copies and pastes as the keys do: Copy always (the selection, or the
    // whole text), Paste when the clipboard holds text, and Select All. The middle button pastes
    // nothing.
    void theDisplaysMenuCopiesAndPastesAsTheKeysDo() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        auto* display = Control<QPlainTextEdit>(form, "Edit1");
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        Click(form, "2 +");
        QMenu* menu = OpenDisplayMenu(form);
        QVERIFY(menu != nullptr);
        QCOMPARE(EnabledItems(*menu), QStringList({"edit-copy", "select-all"}));
        Choose(menu, "edit-copy");
        QCOMPARE(clipboard->text(), "2");
        QCOMPARE(FocusName(), "Edit1");

        clipboard->setText(QStringLiteral("\u22121 234.5"));
        menu = OpenDisplayMenu(form);
        QVERIFY(menu != nullptr);
        QCOMPARE(EnabledItems(*menu), QStringList({"edit-copy", "edit-paste", "select-all"}));
        Choose(menu, "edit-paste");
        QCOMPARE(Shown(form), "-1234,5");
        QCOMPARE(form.Calculator().State().LastKey, KeyCode::Paste);
        Click(form, "=");
        QCOMPARE(Shown(form), "-1232,5");

        Choose(OpenDisplayMenu(form), "select-all");
        QCOMPARE(display->textCursor().selectedText(), "-1232,5");
        QTextCursor cursor = display->textCursor();
        cursor.setPosition(1);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        display->setTextCursor(cursor);
        Choose(OpenDisplayMenu(form), "edit-copy");
        QCOMPARE(clipboard->text(), "1232");

        clipboard->setText(QStringLiteral("5 + 3"));
        Choose(OpenDisplayMenu(form), "edit-paste");
        QCOMPARE(Shown(form), "-1232,5");
        QCOMPARE(form.Refusals.size(), 1U);

        clipboard->setText(QStringLiteral("7"));
        QTest::mouseClick(form.windowHandle(), Qt::MiddleButton, {}, display->geometry().center());
        QCOMPARE(Shown(form), "-1232,5");
        QCOMPARE(form.Refusals.size(), 1U);
        QVERIFY(form.Boxes.empty());
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // Shift+F10, the desktops' other key for a context menu, opens the display's menu where the
    // Menu key does (the X11 platform turns that one into a menu request itself): on the
    // display, and nowhere else. The key goes through the window as a keyboard's does.
    void shiftF10OpensTheDisplaysMenu() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "1 2");
        for (const char* focus : {"Edit1", "Button14"}) {
            Control(form, focus)->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QCOMPARE(menu != nullptr, focus == QStringLiteral("Edit1"));
            if (menu != nullptr) {
                QCOMPARE(menu->actions().first()->objectName(), "edit-copy");
                menu->close();
            }
            QCOMPARE(FocusName(), focus);
        }
        QCOMPARE(Shown(form), "12");
    }

    void enterOnASwitchReachedByTheArrowsIsEquals() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Type("2+3");
        Control(form, "Button37")->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        QCOMPARE(FocusName(), "RadioButton2");
        Press(Qt::Key_Return);
        CompareWithEngine(form, "2 + 3 =");
        QVERIFY(!Control<QRadioButton>(form, "RadioButton2")->isChecked());
        QCOMPARE(FocusName(), "RadioButton2");
    }

    // A key that fails from the keyboard shows the box; afterwards the focus is where it was.
    void aFailingTypedKeyShowsTheBox_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("focus");
        QTest::newRow("= on the display") << ""
                                          << "5/0,\r"
                                          << "Floating point division by zero."
                                          << "0,"
                                          << "Edit1";
        QTest::newRow("+ on a bitmap button") << "5 +/- <-"
                                              << "+"
                                              << "'-' is not a valid floating point value."
                                              << "-"
                                              << "BitBtn2";
        QTest::newRow("= through the focused =") << "5 : 0 ="
                                                 << "\r"
                                                 << "Floating point division by zero."
                                                 << "0"
                                                 << "Button14";
    }

    void aFailingTypedKeyShowsTheBox() {
        QFETCH(QString, clicks);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, display);
        QFETCH(QString, focus);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, clicks);
        const std::size_t before = form.Boxes.size();
        Type(typed);
        QCOMPARE(form.Boxes.size(), before + 1);
        QCOMPARE(form.Boxes.back().Title, "Quorvel Calculator");
        QCOMPARE(form.Boxes.back().Text, text);
        QCOMPARE(form.Boxes.back().Display, display);
        QCOMPARE(Shown(form), display);
        QCOMPARE(FocusName(), focus);
    }

    // The map comes first and the focused control gets the character after it, once; a
    // character whose key failed goes no further.
    void theFocusedControlGetsTheCharacterAfterTheMap() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        auto* probe = new TKeyProbe(form);
        for (const char* key : {"5", "/", "0", "\r"}) {
            probe->setFocus(Qt::OtherFocusReason);
            Type(key);
        }
        QCOMPARE(probe->Received, QStringList({"5", "/", "0"}));
        QCOMPARE(probe->DisplayThen, QStringList({"5", "5", "0"}));
        QCOMPARE(form.Boxes.size(), std::size_t(1));
        QCOMPARE(form.Boxes.front().Text, "Floating point division by zero.");
        QCOMPARE(FocusName(), "probe");
    }

    // From the keyboard alone: the box that a typed key opens takes Enter itself, and afterwards
    // the window takes keys again with the focus where it was.
    void theRealBoxClosesWithEnterToo() {
        TForm1 form(',');
        QVERIFY(Start(form));
        QString text;
        const TNextBox next([&](QMessageBox& box) {
            text = box.text();
            Press(Qt::Key_Return);
        });
        Type("5/0\r");
        QVERIFY(next.Handled());

        QCOMPARE(text, "Floating point division by zero.");
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(FocusName(), "Edit1");
        QCOMPARE(Shown(form), "0");
        Type("7");
        QCOMPARE(Shown(form), "7");
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TKeyboardTests)
#include "KeyboardTests.moc"
