// The window under a Wayland compositor (run by tools/with-wayland-compositor.sh): whatever state
// is asked of the compositor, the window keeps its size, comes back to the normal state and keeps
// its connection. A frame the compositor does not accept ends the program at once, with Qt's
// message about a protocol error.
#include "FormFixture.h"

#include <QDir>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QVersionNumber>
#include <QWindow>
#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <sys/types.h>
#include <thread>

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

// Whether a window, once exposed, was unexposed and then exposed again: shown anew.
class TExposures : public QObject {
public:
    bool Again = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            const bool exposed = static_cast<QWindow*>(watched)->isExposed();
            Again = Again || (Hidden && exposed);
            Hidden = Hidden || !exposed;
        }
        return false;
    }

private:
    bool Hidden = false;
};

// What the compositor shows, as its own screenshot tool takes it (the compositor runs with
// --debug, which allows it); a null image when that fails.
QImage Screen() {
    QTemporaryDir folder;
    QProcess tool;
    tool.setWorkingDirectory(folder.path());
    tool.start(QStringLiteral("weston-screenshooter"), {});
    if (!tool.waitForFinished(AnswerTimeout) || tool.exitCode() != 0) {
        return {};
    }
    const QStringList taken = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return taken.size() == 1 ? QImage(folder.filePath(taken.first())) : QImage();
}

// The error box's icon, a red disc, is the one red thing on the compositor's screen: the box is
// shown where its icon's pixels are.
bool BoxOnScreen() {
    const QImage screen = Screen().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            red += qRed(line[x]) > 160 && qGreen(line[x]) < 80 && qBlue(line[x]) < 80;
        }
    }
    return red >= 100;
}

// Closes a window and waits until it has gone: on Qt 6.4's Wayland it goes once the compositor
// has answered its last frame.
bool Closes(QWidget& window) {
    window.close();
    return QTest::qWaitFor([&] { return !window.isVisible(); }, AnswerTimeout);
}

// Pauses the compositor (with-wayland-compositor.sh names it) for as long as it lives, five
// seconds at the longest: the frames the program sends meanwhile stay unanswered.
class TPausedCompositor {
public:
    TPausedCompositor() {
        bool given = false;
        const pid_t compositor = qEnvironmentVariableIntValue("QUORVEL_COMPOSITOR_PID", &given);
        if (given && ::kill(compositor, SIGSTOP) == 0) {
            Paused = compositor;
            // A program that waits for the compositor would otherwise wait for ever.
            Watchdog = std::thread([this] {
                std::unique_lock lock(Guard);
                Resumed.wait_for(lock, std::chrono::seconds(5), [this] { return Resuming; });
                ::kill(Paused, SIGCONT);
            });
        }
    }
    ~TPausedCompositor() { Resume(); }
    TPausedCompositor(const TPausedCompositor&) = delete;
    TPausedCompositor& operator=(const TPausedCompositor&) = delete;

    bool Pausing() const { return Paused != 0; }

    void Resume() {
        if (Watchdog.joinable()) {
            {
                const std::lock_guard lock(Guard);
                Resuming = true;
            }
            Resumed.notify_one();
            Watchdog.join();
        }
    }

private:
    pid_t Paused = 0;
    std::thread Watchdog;
    std::mutex Guard;
    std::condition_variable Resumed;
    bool Resuming = false;
};

// Whether the update a window asks for comes: it comes once the compositor has answered the
// window's frames.
class TUpdateSeen : public QObject {
public:
    bool Seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Seen = Seen || event->type() == QEvent::UpdateRequest;
        return false;
    }
};

// Longer than Qt waits for a frame's answer before it takes the window as hidden (100 ms).
constexpr int HeldAnswer = 300;

// What closing a window while the compositor held back the answer to its last frame showed: what
// went wrong, nothing (the window stayed until the answer and went after it), or nothing either
// way, as an answer already on its way came all the same.
struct TClosing {
    QString Failure;
    bool AnswerOnItsWay = false;
};

TClosing GoesOnlyAfterTheAnswer(QWidget& window, const std::function<void()>& close) {
    // A paused compositor gives back no buffer either, and the window draws its frame below in
    // one it has back: everything before is answered first.
    TUpdateSeen before;
    window.windowHandle()->installEventFilter(&before);
    window.windowHandle()->requestUpdate();
    if (!QTest::qWaitFor([&] { return before.Seen; }, AnswerTimeout)) {
        return {QStringLiteral("the compositor never answered the window's frames")};
    }
    QTest::qWait(50); // the buffers given back, which come apart from the answers
    TPausedCompositor paused;
    if (!paused.Pausing()) {
        return {QStringLiteral("the compositor could not be paused (QUORVEL_COMPOSITOR_PID)")};
    }
    // An update delivered from now on means an answer came: one sent before the pause.
    TUpdateSeen meanwhile;
    window.windowHandle()->installEventFilter(&meanwhile);
    window.repaint(); // a frame the compositor cannot answer yet
    close();
    QTest::qWait(HeldAnswer);
    const bool stayed = window.isVisible();
    paused.Resume();
    if (!stayed) {
        return {meanwhile.Seen ? QString()
                               : QStringLiteral("it went before its last frame was answered"),
                meanwhile.Seen};
    }
    if (!QTest::qWaitFor([&] { return !window.isVisible(); }, AnswerTimeout)) {
        return {QStringLiteral("it stayed after its last frame was answered")};
    }
    return {};
}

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
        QVERIFY(Closes(form));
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
        QVERIFY(Closes(form));
    }

    // The error box's title bar, which Qt draws, has minimize and maximize buttons of its own, and
    // the compositor may ask its shortcuts' states of the box too. Whatever state is asked, the
    // box stays on the screen at its size, modal, and the program goes on after its OK. (A kiosk
    // without a keyboard, as here, shows nothing at all: there only what the program sees is
    // checked.)
    void theErrorBoxStaysInEveryStateAsked_data() {
        QTest::addColumn<TStateList>("asked");
        QTest::newRow("maximized") << TStateList{Qt::WindowMaximized};
        QTest::newRow("full screen") << TStateList{Qt::WindowFullScreen};
        QTest::newRow("maximized and straight back")
            << TStateList{Qt::WindowMaximized, Qt::WindowNoState};
        QTest::newRow("minimized") << TStateList{Qt::WindowMinimized};
    }

    void theErrorBoxStaysInEveryStateAsked() {
        QFETCH(TStateList, asked);
        const bool minimized = asked.first() == Qt::WindowMinimized;
        const auto onScreen = [seen = !UnderAKiosk()] { return !seen || BoxOnScreen(); };
        TForm1 form(',');
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, AnswerTimeout));
        bool shown = false, answered = false, stayed = false;
        QSize size, sizeAfter;
        Qt::WindowStates after;
        Qt::WindowModality modality = Qt::NonModal;
        const TNextBox next(
            [&](QMessageBox& box) {
                QWindow* window = box.windowHandle();
                shown = QTest::qWaitFor(onScreen, AnswerTimeout);
                size = box.size();
                TConfiguredStates configured;
                TExposures exposures;
                window->installEventFilter(&configured);
                window->installEventFilter(&exposures);
                for (const Qt::WindowStates state : asked) {
                    window->setWindowStates(state);
                }
                // The compositor never says that it minimized a window: a box it hid is shown
                // again as a new one, unexposed and exposed anew, once the compositor has taken
                // the request. Any other state it answers, and the normal one after it.
                answered = QTest::qWaitFor(
                    [&] {
                        return minimized ? exposures.Again : configured.CameBackFrom(asked.first());
                    },
                    AnswerTimeout);
                stayed = answered && QTest::qWaitFor(onScreen, AnswerTimeout);
                sizeAfter = box.size();
                after = window->windowStates();
                modality = box.windowModality();
                TNextBox::ClickOk(box);
            },
            std::chrono::milliseconds(4 * AnswerTimeout), FailTheTest, TNextBox::TReady::Shown);
        Click(form, "5 : 0 =");
        QVERIFY(next.Handled());
        QVERIFY2(shown, "the box never showed");
        QVERIFY2(answered, minimized ? "the minimized box was not shown again"
                                     : "the box never came back to the normal state");
        QVERIFY2(stayed, "the box is not on the screen");
        QCOMPARE(after, Qt::WindowNoState);
        QCOMPARE(sizeAfter, size);
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY2(UnderAKiosk() || QTest::qWaitFor([] { return !BoxOnScreen(); }, AnswerTimeout),
                 "the box stayed on the screen after OK");
        Click(form, "AC 7");
        QCOMPARE(Shown(form), "7");
        QVERIFY(Closes(form));
    }

    // Qt's Wayland platform before 6.4.3 takes a frame's answer on a thread of its own, and a
    // window hidden just as the answer comes aborts the program. So the error box after its OK,
    // and the window after a request to close, go only once the compositor has answered their
    // last frame; here the compositor is paused to hold the answer back. An answer sent just
    // before the pause shows nothing, and the window is tried again.
    void goesOnlyOnceItsLastFrameIsAnswered_data() {
        QTest::addColumn<bool>("box");
        QTest::newRow("the error box") << true;
        QTest::newRow("the window") << false;
    }

    void goesOnlyOnceItsLastFrameIsAnswered() {
        if (QLibraryInfo::version() >= QVersionNumber(6, 4, 3)) {
            QSKIP("Qt takes a frame's answer safely from 6.4.3 on");
        }
        QFETCH(bool, box);
        TClosing closing{{}, true};
        for (int attempt = 0; attempt < 5 && closing.AnswerOnItsWay; ++attempt) {
            TForm1 form(',');
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form, AnswerTimeout));
            if (!box) {
                closing = GoesOnlyAfterTheAnswer(form, [&] { form.close(); });
                continue;
            }
            const TNextBox next(
                [&](QMessageBox& shown) {
                    closing = GoesOnlyAfterTheAnswer(shown, [&] { TNextBox::ClickOk(shown); });
                    if (shown.isVisible()) {
                        shown.reject();
                    }
                },
                std::chrono::milliseconds(4 * AnswerTimeout), FailTheTest, TNextBox::TReady::Shown);
            Click(form, "5 : 0 =");
            QVERIFY(next.Handled());
            Click(form, "AC 7");
            QCOMPARE(Shown(form), "7");
        }
        QVERIFY2(!closing.AnswerOnItsWay, "an answer was on its way at every pause");
        QVERIFY2(closing.Failure.isEmpty(), qPrintable(closing.Failure));
    }

private:
    static bool UnderAKiosk() { return qgetenv("QUORVEL_WAYLAND_SHELL") == "kiosk"; }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TWaylandTests)
#include "WaylandTests.moc"
