// The window over the engine: start-up, clicks, the error box, the lamp and the switches.
#include "Faults.h"
#include "FormFixture.h"
#include "MemoryWindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace quorvel::test {

class TWindowTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    void startsClearedWithTheFocusOnEquals() {
        TRecordingForm form(',');
        // The stored layout: empty display, lamp unlit; FormActivate has not run before showing.
        QCOMPARE(Shown(form), "");
        QVERIFY(Control(form, "Image1")->isHidden());
        QVERIFY(!Control(form, "Image2")->isHidden());

        QVERIFY(Start(form));
        QCOMPARE(Shown(form), "0");
        QVERIFY(Control(form, "Image1")->isHidden());
        QVERIFY(Control(form, "Image2")->isVisible());
        QVERIFY(Control<QRadioButton>(form, "RadioButton1")->isChecked());
        QVERIFY(!Control<QRadioButton>(form, "RadioButton2")->isChecked());
        QVERIFY(!Control<QRadioButton>(form, "RadioButton3")->isChecked());
        QCOMPARE(AngleUnit(form), "degrees");
        QCOMPARE(FocusName(), "Button14");
        QVERIFY(form.Boxes.empty());
    }

    // The calculator starts as the window is shown, before any event is handled: a desktop that
    // does not activate new windows leaves no blank display.
    void startsWhenShownBeforeAnyEvent() {
        TRecordingForm form(',');
        form.show();
        QCOMPARE(Shown(form), "0");
        QCOMPARE(form.focusWidget(), Control(form, "Button14"));
        QCOMPARE(AngleUnit(form), "degrees");
    }

    void isAFixedWindowWithCaptionAndApplicationIcon() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QCOMPARE(form.windowTitle(), "Quorvel Calculator v1.1");
        QCOMPARE(form.size(), QSize(289, 351));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(QCoreApplication::applicationName(), "Quorvel Calculator");
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(form.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    void runsFormActivateOnlyOnce() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "7");
        QCOMPARE(FocusName(), "Edit1");

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // Running it again would show "0" and move the focus to "=".
        QCOMPARE(Shown(form), "7");
        QCOMPARE(FocusName(), "Edit1");
    }

    void worksAChainWithTheMouse() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "1 2");
        QCOMPARE(Shown(form), "12");
        QCOMPARE(FocusName(), "Edit1"); // the digit keys hand the focus to the display
        Click(form, "+");
        QCOMPARE(FocusName(), "Button13"); // the press gave "+" the focus; its handler keeps it
        Click(form, "3 =");
        QCOMPARE(Shown(form), "15");
        Click(form, "=");
        QCOMPARE(Shown(form), "18");
        QCOMPARE(FocusName(), "Button14");
        QVERIFY(form.Boxes.empty());
    }

    void showsAFailureInTheBoxAndKeepsTheDisplay_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("focus");
        QTest::newRow("division by zero") << "5 : 0 . ="
                                          << "Floating point division by zero."
                                          << "0,"
                                          << "Button14";
        QTest::newRow("invalid number") << "5 +/- <- +"
                                        << "'-' is not a valid floating point value."
                                        << "-"
                                        << "Button13";
        QTest::newRow("invalid operation") << "2 5 arcsin"
                                           << "Invalid floating point operation."
                                           << "25"
                                           << "Button34";
    }

    void showsAFailureInTheBoxAndKeepsTheDisplay() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, display);
        QFETCH(QString, focus);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, keys);

        QCOMPARE(form.Boxes.size(), std::size_t(1));
        const TRecordingForm::TBox& box = form.Boxes.front();
        QCOMPARE(box.Title, "Quorvel Calculator"); // the application's title, not the caption
        QCOMPARE(box.Text, text);
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.Display, display);
        QCOMPARE(Shown(form), display);
        QCOMPARE(FocusName(), focus); // back on the key that failed
    }

    void showsTheRealBoxWithOneOkButton() {
        TForm1 form(',');
        QVERIFY(Start(form));
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        Qt::WindowModality modality = Qt::NonModal;
        QSize size;
        // The box is modal: look at it from inside its own loop, then press OK as a person would.
        const TNextBox next([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            buttons = box.buttons();
            modality = box.windowModality();
            size = box.size();
            TNextBox::ClickOk(box);
        });
        Click(form, "5 : 0 =");
        QVERIFY(next.Handled());

        QCOMPARE(title, "Quorvel Calculator");
        QCOMPARE(text, "Floating point division by zero.");
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(modality, Qt::ApplicationModal);
        // Its text alone would make it 221 pixels wide. Openbox's default title bar sets an icon
        // before the title and three buttons after it, and shows "Quorvel Calculator" whole only
        // from 226 pixels on: the box is 240 wide, room for a slightly wider title font, and as
        // high as its text makes it, which is Qt's to say (6.8 lays a box out taller than 6.4):
        // a plain box of the same text, shown last, since it takes the activation.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(FocusName(), "Button14");
        QCOMPARE(Shown(form), "0");
        Click(form, "7"); // the window takes input again
        QCOMPARE(Shown(form), "7");
        QMessageBox plain(QMessageBox::Critical, title, text, QMessageBox::Ok);
        plain.setTextFormat(Qt::PlainText);
        plain.show();
        QVERIFY(plain.width() < 240);
        QCOMPARE(size, QSize(240, plain.height()));
        plain.hide();
    }

    // A calculator left open all day: failures and keys leave no widgets or objects behind. The
    // first round makes whatever the window keeps for good (the error box among it); the next
    // rounds, each many times longer, must end where it ended.
    void manyFailuresAndKeysLeaveNoWidgetsOrObjects() {
        TForm1 form(',');
        QVERIFY(Start(form));
        struct TCounts {
            qsizetype Windows, Widgets, Objects;
            bool operator==(const TCounts&) const = default;
        };
        const auto count = [&form] {
            return TCounts{QApplication::topLevelWidgets().size(),
                           QApplication::allWidgets().size(), form.findChildren<QObject*>().size()};
        };
        const auto round = [&form](int failures, int keys) {
            for (int i = 0; i < failures; ++i) {
                const TNextBox next;
                if (!Click(form, "5 : 0 =")) {
                    return false;
                }
                if (!next.Handled() || !QTest::qWaitForWindowActive(&form)) {
                    return false;
                }
            }
            for (int i = 0; i < keys; ++i) {
                // Digits with the mouse and the keyboard, cleared now and then with AC.
                const QString digit = QString::number(i % 10);
                if (!(i % 3 == 0 ? Type(digit) : Click(form, i % 17 == 0 ? "AC" : digit))) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(round(2, 50));
        const TCounts first = count();
        for (int again = 0; again < 2; ++again) {
            QVERIFY(round(100, 1500));
            const TCounts now = count();
            QCOMPARE(now.Windows, first.Windows);
            QCOMPARE(now.Widgets, first.Widgets);
            QCOMPARE(now.Objects, first.Objects);
        }
    }

    // A failure among the events that came with the box's closing, before its exec returned,
    // gets a box of its own: the kept box cannot be shown again while its exec runs.
    void aFailureAsTheBoxClosesGetsABoxOfItsOwn() {
        TForm1 form(',');
        QVERIFY(Start(form));
        bool secondShown = false;
        const TNextBox first([&](QMessageBox& box) {
            QObject::connect(
                &box, &QDialog::finished, &form,
                [&] {
                    const TNextBox second;
                    Click(form, "=");
                    secondShown = second.Handled();
                },
                Qt::SingleShotConnection);
            TNextBox::ClickOk(box);
        });
        QVERIFY(Click(form, "5 : 0 ="));
        QVERIFY(first.Handled());
        QVERIFY(secondShown);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const TNextBox third;
        QVERIFY(Click(form, "="));
        QVERIFY(third.Handled()); // the kept box still comes up
    }

    void memoryKeysLightAndUnlightTheLamp() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QWidget* lit = Control(form, "Image1");
        QWidget* unlit = Control(form, "Image2");
        const QPoint lamp(260, 60);

        Click(form, "5 M+");
        QVERIFY(lit->isVisible());
        QVERIFY(unlit->isHidden());
        QCOMPARE(form.childAt(lamp), lit);
        QVERIFY(HintShown(*lit).isEmpty()); // the lit lamp has no hint

        Click(form, "MC");
        QVERIFY(lit->isHidden());
        QVERIFY(unlit->isVisible());
        QCOMPARE(form.childAt(lamp), unlit);
        QCOMPARE(HintShown(*unlit), "Индикатор памяти");
        QCOMPARE(Shown(form), "5"); // MC leaves the display alone
    }

    void aSwitchRunsOnlyWhenItBecomesSelected() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        auto* deg = Control<QRadioButton>(form, "RadioButton1");
        auto* rad = Control<QRadioButton>(form, "RadioButton2");

        Click(form, "Rad");
        QVERIFY(rad->isChecked());
        QVERIFY(!deg->isChecked());
        QCOMPARE(AngleUnit(form), "radians");
        QCOMPARE(FocusName(), "RadioButton2");

        // Clicking the selected switch keeps it selected and the unit as it is.
        Click(form, "Rad");
        QVERIFY(rad->isChecked());
        QVERIFY(!deg->isChecked());
        QCOMPARE(AngleUnit(form), "radians");
        Click(form, "Deg");
        QVERIFY(deg->isChecked());
        QVERIFY(!rad->isChecked());
        QCOMPARE(AngleUnit(form), "degrees");
    }

    // Each key's control runs that key's handler: the window after "2 5" and the key matches the
    // engine run on its own, down to every state variable and the box's text.
    void everyKeyRunsItsHandler_data() {
        QTest::addColumn<QString>("keys");
        for (const TKeyBinding& key : KeyBindings) {
            QTest::newRow(std::string(key.Token).c_str()) << "2 5 " + QString::fromUtf8(key.Token);
        }
    }

    void everyKeyRunsItsHandler() {
        QFETCH(QString, keys);

        TMemoryWindow alone;
        TCalcEngine engine(alone, ',');
        engine.FormActivate();
        const QString failure =
            QString::fromStdString(PressKeys(engine, keys.toStdString()).value_or(""));

        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, keys);

        QCOMPARE(Shown(form), QString::fromStdString(alone.Display));
        QVERIFY(form.Calculator().State() == engine.State());
        QCOMPARE(Control(form, "Image1")->isVisible(), alone.Image1Visible);
        QCOMPARE(Control(form, "Image2")->isVisible(), alone.Image2Visible);
        QCOMPARE(form.Boxes.empty() ? QString() : form.Boxes.back().Text, failure);
    }

    void typingDoesNotChangeTheDisplay() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QWidget* display = Control(form, "Edit1");
        QTest::mouseClick(display, Qt::LeftButton);
        QCOMPARE(FocusName(), "Edit1");
        QTest::keyClicks(display, "qx= ");
        QCOMPARE(Shown(form), "0");
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TWindowTests)
#include "WindowTests.moc"
