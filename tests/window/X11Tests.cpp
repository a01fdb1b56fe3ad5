// The window on a real X server without a window manager, where nothing activates a new window.
// Pointer input comes from the server (XTest), as a person's does: only such input goes through
// Qt's own X11 drag. The bell the window rings is heard from the server too.
#include "FormFixture.h"
#include "ServerInput.h"

#include <QDrag>
#include <QPlainTextEdit>
#include <QTimer>

namespace quorvel::test {

namespace {

// The bells the X server rings, as a client that listens for them hears them.
class TServerBells : public TServerConnection {
public:
    TServerBells() {
        int major = XkbMajorVersion, minor = XkbMinorVersion, error = 0;
        if (X != nullptr && XkbQueryExtension(X, nullptr, &EventBase, &error, &major, &minor)) {
            Listening = XkbSelectEvents(X, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
            XSync(X, False);
        }
    }

    bool Usable() const { return Listening; }
    // The bells rung since the last count.
    int Count() {
        int bells = 0;
        XSync(X, False);
        while (XPending(X) > 0) {
            XEvent event;
            XNextEvent(X, &event);
            bells += event.type == EventBase &&
                     reinterpret_cast<const XkbAnyEvent&>(event).xkb_type == XkbBellNotify;
        }
        return bells;
    }

private:
    int EventBase = 0;
    bool Listening = false;
};

// The middle of a key of the window, on the screen.
QPoint KeyCentre(const QWidget& form, std::string_view token) {
    const QWidget* key = Control(form, QString::fromUtf8(FindKeyControl(token)->Id.Name));
    return key->mapToGlobal(key->rect().center());
}

} // namespace

class TX11Tests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), "xcb");
        PrepareApplication();
    }

    void aWindowNeverActivatedStillStartsTheCalculator() {
        TForm1 form(',');
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(100); // time for an activation that must not be needed
        QVERIFY(!form.isActiveWindow());
        QCOMPARE(Shown(form), "0");
        Click(form, "1 + 2 =");
        QCOMPARE(Shown(form), "3");
    }

    // A paste the rule refuses rings the desktop's bell; one that takes rings nothing.
    void aRefusedPasteRingsTheBell() {
        TServerBells bells;
        QVERIFY(bells.Usable());
        TForm1 form(',');
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QList<int> rung;
        for (const char* text : {"1 234,5", "5 + 3", "-7"}) {
            form.Paste(QString::fromUtf8(text));
            QTest::qWait(100); // the bell's request reaches the server, and its event us
            rung << bells.Count();
        }
        QCOMPARE(rung, QList<int>({0, 1, 0}));
        QCOMPARE(Shown(form), "-7");
    }

    // The display's text is selected with the mouse and copied, never dragged: a press on the
    // selection and one motion off the display used to start a drag that outlived the button and
    // took every later click.
    void theDisplaysTextIsSelectedNeverDragged() {
        TServerInput pointer;
        QVERIFY(pointer.Usable());
        const auto clickAt = [&pointer](QPoint global) {
            pointer.MoveTo(global);
            pointer.Click(1);
            pointer.Sync();
        };
        TForm1 form(',');
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Click(form, "1 2 3");
        auto& display = *Control<QPlainTextEdit>(form, "Edit1");
        const QPoint lastDigit =
            display.cursorRect().center() - QPoint(display.fontMetrics().averageCharWidth(), 0);
        const QPoint text = display.viewport()->mapToGlobal(lastDigit);

        clickAt(text);
        clickAt(text);
        QVERIFY(QTest::qWaitFor([&] { return display.textCursor().selectedText() == "123"; }));
        QTest::qWait(QApplication::doubleClickInterval() + 200); // the next press is no third click

        // A drag runs a loop of its own: end it as a person would, with a click where it began.
        bool dragged = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &form, [&] {
            if (!dragged && !display.findChildren<QDrag*>().isEmpty()) {
                dragged = true;
                clickAt(text);
            }
        });
        watch.start(20);
        pointer.MoveTo(text);
        pointer.Button(1, true);
        pointer.MoveTo(KeyCentre(form, "7"));
        pointer.Button(1, false);
        pointer.Sync();
        QTest::qWait(400); // the selection's scrolling looks at the pointer every 100 ms
        QVERIFY2(!dragged, "the display's text was dragged");
        // The press began a new selection where it was, as a press anywhere else does.
        const QPoint pressed = display.viewport()->mapFromGlobal(text);
        QCOMPARE(display.textCursor().anchor(), display.cursorForPosition(pressed).position());

        clickAt(KeyCentre(form, "AC"));
        clickAt(KeyCentre(form, "7"));
        QVERIFY(QTest::qWaitFor([&] { return Shown(form) == "7"; }));
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TX11Tests)
#include "X11Tests.moc"
