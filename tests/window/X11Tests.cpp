// The window on a real X server without a window manager, where nothing activates a new window.
// Pointer input comes from the server (XTest), as a person's does: only such input goes through
// Qt's own X11 drag.
#include "FormFixture.h"

#include <QDrag>
#include <QPlainTextEdit>
#include <QTimer>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace quorvel::test {

namespace {

// The pointer and its left button, moved and pressed through the X server.
class TServerPointer {
public:
    TServerPointer() : X(XOpenDisplay(nullptr)) {}
    ~TServerPointer() {
        if (X != nullptr) {
            XCloseDisplay(X);
        }
    }
    TServerPointer(const TServerPointer&) = delete;
    TServerPointer& operator=(const TServerPointer&) = delete;

    bool Usable() const {
        int event = 0, error = 0, major = 0, minor = 0;
        return X != nullptr && XTestQueryExtension(X, &event, &error, &major, &minor);
    }
    void MoveTo(QPoint global) {
        XTestFakeMotionEvent(X, -1, global.x(), global.y(), CurrentTime);
        XFlush(X);
    }
    void Button(bool down) {
        XTestFakeButtonEvent(X, 1, down ? True : False, CurrentTime);
        XFlush(X);
    }
    void Click(QPoint global) {
        MoveTo(global);
        Button(true);
        Button(false);
    }

private:
    Display* X;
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

    // The display's text is selected with the mouse and copied, never dragged: a press on the
    // selection and one motion off the display used to start a drag that outlived the button and
    // took every later click.
    void theDisplaysTextIsSelectedNeverDragged() {
        TServerPointer pointer;
        QVERIFY(pointer.Usable());
        TForm1 form(',');
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Click(form, "1 2 3");
        auto& display = *Control<QPlainTextEdit>(form, "Edit1");
        const QPoint lastDigit =
            display.cursorRect().center() - QPoint(display.fontMetrics().averageCharWidth(), 0);
        const QPoint text = display.viewport()->mapToGlobal(lastDigit);

        pointer.Click(text);
        pointer.Click(text);
        QVERIFY(QTest::qWaitFor([&] { return display.textCursor().selectedText() == "123"; }));
        QTest::qWait(QApplication::doubleClickInterval() + 200); // the next press is no third click

        // A drag runs a loop of its own: end it as a person would, with a click where it began.
        bool dragged = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &form, [&] {
            if (!dragged && !display.findChildren<QDrag*>().isEmpty()) {
                dragged = true;
                pointer.Click(text);
            }
        });
        watch.start(20);
        pointer.MoveTo(text);
        pointer.Button(true);
        pointer.MoveTo(KeyCentre(form, "7"));
        pointer.Button(false);
        QTest::qWait(400); // the selection's scrolling looks at the pointer every 100 ms
        QVERIFY2(!dragged, "the display's text was dragged");
        // The press began a new selection where it was, as a press anywhere else does.
        const QPoint pressed = display.viewport()->mapFromGlobal(text);
        QCOMPARE(display.textCursor().anchor(), display.cursorForPosition(pressed).position());

        pointer.Click(KeyCentre(form, "AC"));
        pointer.Click(KeyCentre(form, "7"));
        QVERIFY(QTest::qWaitFor([&] { return Shown(form) == "7"; }));
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TX11Tests)
#include "X11Tests.moc"
