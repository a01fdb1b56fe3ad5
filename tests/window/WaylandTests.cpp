// The window under a Wayland compositor (run by tools/with-wayland-compositor.sh): whatever state
// is asked of the compositor, the window keeps its size, comes back to the normal state and keeps
// its connection. A frame the compositor does not accept ends the program at once, with Qt's
// message about a protocol error.
#include "FormFixture.h"

#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace quorvel::test {

namespace {

// Generous: the compositor shares a loaded machine with the test.
constexpr int AnswerTimeout = 30000;

using TStateList = QList<Qt::WindowStates>;

// The states the compositor has configured, in order: a change the platform reports is
// spontaneous, one the program asks for is not.
class TConfiguredStates : public QObject {
public:
    TStateList States;

    // The first state asked for has been configured, and the normal state after it.
    bool CameBackFrom(Qt::WindowStates asked) const {
        return std::find(States.begin(), States.end(), asked) != States.end() &&
               States.last() == Qt::WindowNoState;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            States.append(static_cast<QWindow*>(watched)->windowStates());
        }
        return false;
    }
};

} // namespace

class TWaylandTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), "wayland");
        PrepareApplication();
    }

    // Asked one after the other without waiting, as the title bar Qt draws asks: its maximize
    // button, clicked twice at once, asks for the maximized state and then for the normal one.
    void keepsItsSizeInEveryStateAsked_data() {
        QTest::addColumn<TStateList>("asked");
        QTest::newRow("maximized") << TStateList{Qt::WindowMaximized};
        QTest::newRow("full screen") << TStateList{Qt::WindowFullScreen};
        QTest::newRow("maximized and straight back")
            << TStateList{Qt::WindowMaximized, Qt::WindowNoState};
    }

    void keepsItsSizeInEveryStateAsked() {
        if (UnderAKiosk()) {
            QSKIP("a kiosk gives no other state than full screen");
        }
        QFETCH(TStateList, asked);
        TForm1 form(',');
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, AnswerTimeout));
        QWindow* window = form.windowHandle();
        TConfiguredStates configured;
        // Installed after the window's own filter, so it sees each state before the window acts.
        window->installEventFilter(&configured);
        // The window paints meanwhile, as its caret and keys make it.
        QTimer painting;
        connect(&painting, &QTimer::timeout, &form, [&form] { form.repaint(); });
        painting.start(20);

        // Twice, with keys between: the compositor answers the second time only after it has
        // taken the frames the keys made.
        for (const char* keys : {"1 + 2 =", "x 5 ="}) {
            configured.States.clear();
            for (const Qt::WindowStates state : asked) {
                window->setWindowStates(state);
            }
            QVERIFY2(QTest::qWaitFor([&] { return configured.CameBackFrom(asked.first()); },
                                     AnswerTimeout),
                     "the compositor never configured the state asked for, or the normal one "
                     "after it");
            QCOMPARE(window->windowStates(), Qt::WindowNoState);
            QCOMPARE(form.size(), Form1ClientSize);
            QCOMPARE(window->size(), Form1ClientSize);
            QVERIFY(form.updatesEnabled());
            Click(form, keys);
        }
        QCOMPARE(Shown(form), "15");
        QVERIFY(form.close());
    }

    // A kiosk makes every window full screen, and one may answer a request for the normal state
    // with full screen again (weston 10's does): the window settles, in full screen or in the
    // normal state, at its size, instead of asking back for ever.
    void settlesWhereTheCompositorInsistsOnFullScreen() {
        if (!UnderAKiosk()) {
            QSKIP("only under a kiosk (wayland_window_kiosk)");
        }
        TForm1 form(',');
        TConfiguredStates configured;
        form.winId();
        form.windowHandle()->installEventFilter(&configured);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, AnswerTimeout));
        // An exchange that goes on for ever changes the state hundreds of times a second.
        QTest::qWait(1000);
        QVERIFY2(configured.States.size() <= 3,
                 qPrintable(QStringLiteral("%1 states configured").arg(configured.States.size())));
        const Qt::WindowStates settled = form.windowHandle()->windowStates();
        QVERIFY(settled == Qt::WindowFullScreen || settled == Qt::WindowNoState);
        QCOMPARE(form.size(), Form1ClientSize);
        QVERIFY(form.updatesEnabled());
        Click(form, "1 + 2 =");
        QCOMPARE(Shown(form), "3");
        QVERIFY(form.close());
    }

private:
    static bool UnderAKiosk() { return qgetenv("QUORVEL_WAYLAND_SHELL") == "kiosk"; }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TWaylandTests)
#include "WaylandTests.moc"
