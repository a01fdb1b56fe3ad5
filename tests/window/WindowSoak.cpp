// A long random stream of real input through the X server into the real window, error boxes and
// all: clicks on every control and around them, every mouse button, double and triple clicks,
// drags, the wheel, keys in and outside the key map, copy and paste of hostile clipboard texts,
// and now and then a press on the display's selected text, made a while before, dragged off it,
// after which no drag may be left and the display's timer must fall silent before the stream goes
// on. The stream is random but fixed by its seed. At checkpoints, and at the end, the window must
// still answer (AC then 7 shows 7), no box or menu may be left open, the window's widgets are as
// many as before the stream, and at the end the display's timer falls silent. Nothing here is
// timed: a slow machine takes longer, and passes or fails alike.
//
// Run on a virtual X server without a window manager (tools/with-x-server.sh) on the xcb
// platform. Another stream: QUORVEL_SOAK_SEED=N, its length: QUORVEL_SOAK_EVENTS=N.
#include "FormFixture.h"
#include "ServerInput.h"

#include <QAbstractNativeEventFilter>
#include <QDrag>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace quorvel::test {

namespace {

constexpr std::uint32_t DefaultSeed = 20261215;
constexpr int DefaultEvents = 3000;
constexpr int CheckEvery = 500;
// Only a fault waits this long: a window that answers does so at once, on any machine.
constexpr int PatienceMs = 30000;
// Past the double-click time, so that a press counts as a click of its own. Only the spacing of
// the input: nothing is judged by it.
constexpr int PastDoubleClickMs = 150;
// A stretch with no tick of the display's timer: thrice the period of its selection's scrolling.
constexpr int SilenceMs = 300;

// The stream's place, for a crash to tell where it happened.
std::atomic<std::uint32_t> CrashSeed{0};
std::atomic<int> CrashEvent{-1};

void TellWhereItCrashed() {
    char line[96];
    const int length = std::snprintf(line, sizeof line, "soak: crashed at event %d of seed %u\n",
                                     CrashEvent.load(), CrashSeed.load());
    if (length > 0) {
        [[maybe_unused]] const auto written = write(STDERR_FILENO, line, std::size_t(length));
    }
}

void OnFatalSignal(int number) {
    TellWhereItCrashed();
    std::signal(number, SIG_DFL);
    std::raise(number);
}

int FromEnvironment(const char* name, int otherwise) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

// The clipboard as another program holds it: an X client of its own in a thread of its own,
// which answers Qt's requests over the server while the window waits for them.
class TClipboardOwner {
public:
    TClipboardOwner() : X(XOpenDisplay(nullptr)), Control(XOpenDisplay(nullptr)) {
        if (X == nullptr || Control == nullptr) {
            return;
        }
        Window = XCreateSimpleWindow(X, DefaultRootWindow(X), 0, 0, 1, 1, 0, 0, 0);
        Clipboard = XInternAtom(X, "CLIPBOARD", False);
        Targets = XInternAtom(X, "TARGETS", False);
        Texts = {XInternAtom(X, "UTF8_STRING", False),
                 XInternAtom(X, "text/plain;charset=utf-8", False),
                 XInternAtom(X, "text/plain", False), XA_STRING};
        Take = XInternAtom(X, "QUORVEL_SOAK_TAKE", False);
        Stop = XInternAtom(X, "QUORVEL_SOAK_STOP", False);
        XSync(X, False);
        Thread = std::thread([this] { Serve(); });
    }
    ~TClipboardOwner() {
        if (Thread.joinable()) {
            Tell(Stop);
            Thread.join();
        }
        if (X != nullptr) {
            XCloseDisplay(X);
        }
        if (Control != nullptr) {
            XCloseDisplay(Control);
        }
    }
    TClipboardOwner(const TClipboardOwner&) = delete;
    TClipboardOwner& operator=(const TClipboardOwner&) = delete;

    bool Usable() const { return Thread.joinable(); }

    // Holds these bytes on the clipboard, as they are, UTF-8 or not; true once the server has
    // made this client the owner.
    bool Offer(const QByteArray& bytes) {
        {
            const std::lock_guard lock(Guard);
            Bytes = bytes;
        }
        Tell(Take);
        // Without turning the window's event loop: a key it met would run inside this step.
        QElapsedTimer waited;
        waited.start();
        while (XGetSelectionOwner(Control, Clipboard) != Window) {
            if (waited.elapsed() > PatienceMs) {
                return false;
            }
            usleep(1000);
        }
        return true;
    }

private:
    void Tell(Atom what) {
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = Window;
        message.xclient.message_type = what;
        message.xclient.format = 32;
        XSendEvent(Control, Window, False, NoEventMask, &message);
        XFlush(Control);
    }

    void Serve() {
        for (;;) {
            XEvent event;
            XNextEvent(X, &event);
            if (event.type == ClientMessage && event.xclient.message_type == Stop) {
                return;
            }
            if (event.type == ClientMessage && event.xclient.message_type == Take) {
                XSetSelectionOwner(X, Clipboard, Window, CurrentTime);
                XFlush(X);
            } else if (event.type == SelectionRequest) {
                Answer(event.xselectionrequest);
            }
        }
    }

    void Answer(const XSelectionRequestEvent& request) {
        XSelectionEvent notify{};
        notify.type = SelectionNotify;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.time = request.time;
        notify.property = request.property == None ? request.target : request.property;
        if (request.target == Targets) {
            std::vector<Atom> offered = Texts;
            offered.push_back(Targets);
            XChangeProperty(X, request.requestor, notify.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered.data()),
                            int(offered.size()));
        } else if (std::find(Texts.begin(), Texts.end(), request.target) != Texts.end()) {
            const std::lock_guard lock(Guard);
            XChangeProperty(X, request.requestor, notify.property, request.target, 8,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(Bytes.data()),
                            int(Bytes.size()));
        } else {
            notify.property = None;
        }
        XSendEvent(X, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&notify));
        XFlush(X);
    }

    Display* X;
    Display* Control; // the test's side: asks the thread, and sees who owns the clipboard
    ::Window Window = 0;
    Atom Clipboard = 0, Targets = 0, Take = 0, Stop = 0;
    std::vector<Atom> Texts;
    std::mutex Guard;
    QByteArray Bytes;
    std::thread Thread;
};

KeySym SymbolOf(char32_t character) {
    switch (character) {
    case U'\r':
        return XK_Return;
    case U'\x1b':
        return XK_Escape;
    case U'\b':
        return XK_BackSpace;
    default:
        return character < 0x100 ? KeySym(character) : KeySym(0x01000000 | character);
    }
}

// Clipboard texts a person, or another program, may leave there.
QByteArray HostileText(std::mt19937& random) {
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    switch (pick(12)) {
    case 0: {
        QByteArray garbage;
        for (int i = pick(40); i >= 0; --i) {
            garbage += char(32 + pick(95));
        }
        return garbage;
    }
    case 1: {
        QByteArray longText;
        for (int i = 0; i < 20000; ++i) {
            longText += char('0' + pick(10));
        }
        return pick(2) == 0 ? longText : "-" + longText.left(7) + "," + longText;
    }
    case 2:
        return "пять тысяч 5";
    case 3:
        return "五加三 = 8";
    case 4:
        return "🧮 42 😀";
    case 5:
        return QByteArray("\xff\xfe"
                          "12\xc3\x28"
                          "3\x80",
                          9);
    case 6:
        return "5 + 3";
    case 7:
        return "\u22127"; // a minus sign, not a hyphen
    case 8:
        return QByteArray::number(pick(1000000)) + "," + QByteArray::number(pick(1000));
    case 9:
        return "-1,5E-4900";
    case 10:
        return " \t\n";
    default:
        return "";
    }
}

// A mark sent through the server after the input: once the window has seen it, it has seen all
// the input sent before it, which the server delivers in order.
class TFence : public QAbstractNativeEventFilter {
public:
    TFence(::Display* x, WId window)
        : X(x), Window(window), Mark(XInternAtom(x, "QUORVEL_SOAK_FENCE", False)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TFence() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    TFence(const TFence&) = delete;
    TFence& operator=(const TFence&) = delete;

    void Send() {
        ++Sent;
        XChangeProperty(X, Window, Mark, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&Sent), 1);
        XSync(X, False);
    }
    bool Passed() const { return Seen == Sent; }

protected:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == Mark) {
            ++Seen;
        }
        return false;
    }

private:
    ::Display* X;
    WId Window;
    Atom Mark;
    long Sent = 0;
    long Seen = 0;
};

// Counts the timer events a widget gets.
class TTimerCount : public QObject {
public:
    int Ticks = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Ticks += event->type() == QEvent::Timer;
        return false;
    }
};

// The stream, one step per turn of whatever event loop runs: the window's, or an error box's
// that came up meanwhile. A step sends input to the server and returns; nothing here waits for
// the window.
class TStream {
public:
    TStream(TForm1& form, TServerInput& input, TClipboardOwner& clipboard, std::uint32_t seed)
        : Form(form), Input(input), Clipboard(clipboard), Random(seed),
          Display(*Control<QPlainTextEdit>(form, QStringLiteral("Edit1"))),
          Fence(input.Server(), form.winId()) {
        for (const TControlRow& row : ControlTable) {
            for (const char32_t character : row.Characters) {
                MapKeys.push_back(SymbolOf(character));
            }
        }
        Display.installEventFilter(&Ticks);
        Step.setInterval(0);
        QObject::connect(&Step, &QTimer::timeout, [this] { Next(); });
    }

    // Runs the events up to `until`, then closes every box and menu; false on a fault, which
    // `Fault` tells.
    bool RunTo(int until) {
        Until = until;
        Closing = false;
        Step.start();
        Loop.exec();
        return Fault.isEmpty();
    }

    int Event = 0;
    int Boxes = 0;             // error boxes that came up
    int SelectionsPressed = 0; // presses on a selection made before
    QString Fault;

private:
    void End() {
        Step.stop();
        Loop.quit();
    }

    int Pick(int n) { return int(Random() % unsigned(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    QPoint Around(const QWidget& widget, int slack) {
        const QRect area = widget.rect().adjusted(-slack, -slack, slack, slack);
        return widget.mapToGlobal(
            QPoint(area.left() + Pick(area.width()), area.top() + Pick(area.height())));
    }
    QPoint Centre(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }
    const QWidget& AnyControl() {
        const TControlRow& row = ControlTable[std::size_t(Pick(int(ControlTable.size())))];
        return *Control(Form, QString::fromUtf8(row.Id.Name));
    }
    QPoint DisplayText() {
        const QRect caret = Display.cursorRect();
        return Display.viewport()->mapToGlobal(
            QPoint(caret.center().x() - 1 - Pick(std::max(1, caret.center().x() / 2)),
                   caret.center().y()));
    }

    // A point on the last character of the line shown: the text is aligned right. Measured from
    // the caret's place before that character, which, unlike the place after it, cannot be the
    // start of the next line as well.
    QPoint LastCharacter() {
        const QWidget& shown = *Display.viewport();
        QTextCursor last = Display.cursorForPosition(QPoint(shown.width() - 1, shown.height() / 2));
        last.movePosition(QTextCursor::PreviousCharacter);
        const QRect caret = Display.cursorRect(last);
        return shown.mapToGlobal(
            caret.center() + QPoint(std::max(1, Display.fontMetrics().averageCharWidth() / 2), 0));
    }

    // The second half of a press on a selection: once the window has seen the double click that
    // selected, and the double-click time has passed, a press on the selected text and one motion
    // off the display. Then no input until the window has settled: with the button up, no drag may
    // be left and the display's timer must fall silent, or every later click is taken by a drag
    // that its scrolling starts. True while it is under way.
    bool PressingSelection() {
        if (Settling) {
            Settle();
            return true;
        }
        if (!Selection) {
            return false;
        }
        if (!Fence.Passed() && SinceSelecting.elapsed() < PatienceMs) {
            return true;
        }
        if (!Selected.isValid()) {
            Selected.start();
        }
        const qint64 left = QGuiApplication::styleHints()->mouseDoubleClickInterval() +
                            PastDoubleClickMs - Selected.elapsed();
        if (left > 0) {
            Step.start(int(left)); // idle meanwhile
            return true;
        }
        Step.start(0);
        Input.MoveTo(*Selection);
        Input.Button(1, true);
        Input.MoveTo(Centre(AnyControl()));
        Input.Button(1, false);
        Fence.Send();
        Selection.reset();
        Selected.invalidate();
        ++SelectionsPressed;
        Settling = true;
        SinceSettling.start();
        Ticks.Ticks = -1; // no stretch watched yet
        return true;
    }

    void Settle() {
        const bool dragging = !Display.findChildren<QDrag*>().isEmpty();
        if (Fence.Passed() && !dragging && Ticks.Ticks == 0) {
            Settling = false;
            Step.start(0);
            return;
        }
        if (SinceSettling.elapsed() > PatienceMs) {
            Fault = dragging ? QStringLiteral("a drag outlived its button")
                             : QStringLiteral("the display's timer ticks on with the button up");
            QDrag::cancel();
            End();
            return;
        }
        Ticks.Ticks = 0;
        Step.start(SilenceMs);
    }

    // Something that should go has had many turns of the event loop and a long time: a fault.
    bool GivingUp() { return ++ClosingTries > 200 && Closed.elapsed() > PatienceMs; }

    void Next() {
        if (Wait > 0) {
            --Wait;
            return;
        }
        QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            Box = nullptr; // the window shows its one box again: each showing is a box of its own
        } else {
            if (box != Box) {
                Box = box;
                ++Boxes;
                LeftOpen = Chance(25) ? 1 + Pick(20) : 0;
            }
            if (Closing || LeftOpen-- <= 0) {
                CloseBox(*box);
                return;
            }
        }
        if (Closing) {
            // A drag's own loop runs this step too; with every button up, it must end by itself.
            if (!Display.findChildren<QDrag*>().isEmpty()) {
                if (GivingUp()) {
                    Fault = QStringLiteral("a drag outlived its button");
                    QDrag::cancel();
                    End();
                }
                return;
            }
            if (QWidget* popup = QApplication::activePopupWidget()) {
                Input.Type(XK_Escape);
                if (GivingUp()) {
                    Fault = QStringLiteral("a menu would not close");
                    popup->close();
                    End();
                }
                Input.Sync();
                Fencing = false;
                Wait = 3;
                return;
            }
            // Done once the window has seen everything sent and nothing is left open.
            if (box == nullptr) {
                if (Fence.Passed()) {
                    End();
                } else if (!Fencing) {
                    Fencing = true;
                    Fence.Send();
                }
            }
            return;
        }
        if (PressingSelection()) {
            return;
        }
        if (Event >= Until) {
            Closing = true;
            Fencing = true;
            Fence.Send();
            ClosingTries = 0;
            Closed.start();
            return;
        }
        CrashEvent = Event;
        Send();
        Input.Sync();
        ++Event;
    }

    // A box goes as a person makes it go: Return, Escape, a click on OK, or the close request a
    // window manager sends. A box with no keyboard focus gets it first, as a window manager
    // gives it to a new window.
    void CloseBox(QMessageBox& box) {
        if (Closing && GivingUp()) {
            Fault = QStringLiteral("an error box would not close: %1").arg(box.text());
            box.reject();
            End();
            return;
        }
        if (!box.isActiveWindow()) {
            box.activateWindow();
            Wait = 2;
            return;
        }
        switch (Pick(4)) {
        case 0:
            Input.Type(XK_Return);
            break;
        case 1:
            Input.Type(XK_Escape);
            break;
        case 2:
            Input.MoveTo(Centre(*box.button(QMessageBox::Ok)));
            Input.Click(1);
            break;
        default: {
            ::Display* x = Input.Server();
            XEvent close{};
            close.xclient.type = ClientMessage;
            close.xclient.window = box.winId();
            close.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
            close.xclient.format = 32;
            close.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
            close.xclient.data.l[1] = CurrentTime;
            XSendEvent(x, box.winId(), False, NoEventMask, &close);
            break;
        }
        }
        Input.Sync();
        Fencing = false;
        Wait = 3;
    }

    void Send() {
        const int kind = Pick(100);
        if (kind < 30) { // a left click on a control, at its middle or near its edge
            const QWidget& control = AnyControl();
            Input.MoveTo(Chance(60) ? Centre(control) : Around(control, 4));
            Input.Click(1);
        } else if (kind < 34) { // anywhere in the window, its edge and just outside
            Input.MoveTo(Around(Form, 6));
            Input.Click(1);
        } else if (kind < 38) { // the other buttons: the display's menu, or nothing
            Input.MoveTo(Chance(60) ? Around(Display, 0) : Around(Form, 0));
            Input.Click(Chance(70) ? 3 : 2);
        } else if (kind < 46) { // double and triple clicks
            Input.MoveTo(Chance(50) ? DisplayText() : Centre(AnyControl()));
            Input.Click(1, Chance(70) ? 2 : 3);
        } else if (kind < 49) { // a drag from the display's text off the display, in one motion
            if (Chance(80)) {
                Input.MoveTo(DisplayText());
                Input.Button(1, true);
                Input.MoveTo(Centre(AnyControl()));
                Input.Button(1, false);
            } else { // from a selection a double click makes now; see PressingSelection
                Selection = LastCharacter();
                Input.MoveTo(*Selection);
                Input.Click(1, 2);
                Fence.Send();
                SinceSelecting.start();
            }
        } else if (kind < 52) { // a drag between any two places, in a few motions
            Input.MoveTo(Around(Form, 0));
            Input.Button(1, true);
            for (int i = Pick(3); i >= 0; --i) {
                Input.MoveTo(Around(Form, 20));
            }
            Input.Button(1, false);
        } else if (kind < 58) { // the wheel over the display, either way, with Ctrl or without
            Input.MoveTo(Around(Display, 0));
            const bool control = Chance(30);
            if (control) {
                Input.Modifier(XK_Control_L, true);
            }
            Input.Click(unsigned(4 + Pick(4)), 1 + Pick(3));
            if (control) {
                Input.Modifier(XK_Control_L, false);
            }
        } else if (kind < 78) { // the key map
            Input.Type(MapKeys[std::size_t(Pick(int(MapKeys.size())))]);
        } else if (kind < 87) { // keys outside the map, alone or with a modifier
            static constexpr KeySym others[] = {
                XK_q,          XK_z,        XK_space,    XK_Tab,      XK_Left,   XK_Right,   XK_Up,
                XK_Down,       XK_Home,     XK_End,      XK_Prior,    XK_Delete, XK_Insert,  XK_F1,
                XK_F5,         XK_Menu,     XK_KP_7,     XK_KP_Enter, XK_KP_Add, XK_percent, XK_a,
                XK_Cyrillic_a, XK_EuroSign, XK_multiply, XK_division, XK_exclam};
            static constexpr KeySym held[] = {XK_Shift_L, XK_Control_L, XK_Alt_L};
            const KeySym modifier = Chance(35) ? held[Pick(3)] : NoSymbol;
            if (modifier != NoSymbol) {
                Input.Modifier(modifier, true);
            }
            Input.Type(others[Pick(int(std::size(others)))]);
            if (modifier != NoSymbol) {
                Input.Modifier(modifier, false);
            }
        } else if (kind < 95) { // paste, most often of a hostile text someone else holds
            if (Chance(75) && !Clipboard.Offer(HostileText(Random))) {
                Fault = QStringLiteral("the clipboard could not be taken");
                End();
                return;
            }
            const bool shiftInsert = Chance(40);
            Input.Modifier(shiftInsert ? XK_Shift_L : XK_Control_L, true);
            Input.Type(shiftInsert ? XK_Insert : XK_v);
            Input.Modifier(shiftInsert ? XK_Shift_L : XK_Control_L, false);
        } else { // copy
            Input.Modifier(XK_Control_L, true);
            Input.Type(Chance(50) ? XK_c : XK_Insert);
            Input.Modifier(XK_Control_L, false);
        }
    }

    TForm1& Form;
    TServerInput& Input;
    TClipboardOwner& Clipboard;
    std::mt19937 Random;
    QPlainTextEdit& Display;
    std::vector<KeySym> MapKeys;
    QTimer Step;
    QEventLoop Loop;
    TFence Fence;
    int Until = 0;
    int Wait = 0; // turns to let the window see what was sent last
    bool Closing = false;
    bool Fencing = false; // a fence is on its way since the last input
    int ClosingTries = 0;
    QElapsedTimer Closed;
    QPointer<QMessageBox> Box;
    int LeftOpen = 0;
    std::optional<QPoint> Selection; // where a double click selected, to be pressed on
    QElapsedTimer SinceSelecting;
    QElapsedTimer Selected; // since the window saw that double click
    bool Settling = false;
    QElapsedTimer SinceSettling;
    TTimerCount Ticks; // the display's
};

} // namespace

class TWindowSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), "xcb");
        PrepareApplication();
    }

    void aLongStreamOfRealInputLeavesTheWindowAnswering() {
        const auto seed = std::uint32_t(FromEnvironment("QUORVEL_SOAK_SEED", int(DefaultSeed)));
        const int events = FromEnvironment("QUORVEL_SOAK_EVENTS", DefaultEvents);
        CrashSeed = seed;
        // A box asked for while one is still in its exec would not come up: a failure unseen.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive call detected")));
        qInfo("soak: %d events of seed %u (QUORVEL_SOAK_SEED, QUORVEL_SOAK_EVENTS)", events, seed);

        TServerInput input;
        QVERIFY(input.Usable());
        TClipboardOwner clipboard;
        QVERIFY(clipboard.Usable());
        TForm1 form(',');
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow(); // as a window manager would: the keys go to the window
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto& display = *Control<QPlainTextEdit>(form, QStringLiteral("Edit1"));
        TTimerCount ticks;
        display.installEventFilter(&ticks);
        // Counted from the first check after a box came up: the window makes the one error box it
        // keeps and shows again when it first needs it.
        std::optional<std::pair<qsizetype, qsizetype>> widgets;

        TStream stream(form, input, clipboard, seed);
        for (int until = CheckEvery; stream.Event < events; until += CheckEvery) {
            const bool ran = stream.RunTo(std::min(until, events));
            const QString where =
                QStringLiteral(" (before event %1 of seed %2)").arg(stream.Event).arg(seed);
            QVERIFY2(ran, qPrintable(stream.Fault + where));
            QVERIFY2(QApplication::activeModalWidget() == nullptr,
                     qPrintable("a box is still open" + where));
            QVERIFY2(Answers(form, input), qPrintable("the window stopped answering" + where));
            QToolTip::hideText();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!widgets && stream.Boxes > 0) {
                widgets = WidgetCounts();
            }
            if (widgets) {
                QCOMPARE(WidgetCounts(), *widgets);
            }
        }

        qInfo("soak: %d error boxes came up and went, %d selections were pressed on and dragged",
              stream.Boxes, stream.SelectionsPressed);

        // No input now: whatever ticks on the display stops within a few seconds.
        bool settled = false;
        for (int second = 0; second < 10 && !settled; ++second) {
            ticks.Ticks = 0;
            QTest::qWait(1000);
            settled = ticks.Ticks == 0;
        }
        QVERIFY2(settled, "the display's timer still ticks with no input");
    }

private:
    // The window's widgets, and those of them that are windows. Qt makes a widget for the screen
    // once, the first time something is placed on it: that one is the screen's, not the window's.
    static std::pair<qsizetype, qsizetype> WidgetCounts() {
        const QWidgetList all = QApplication::allWidgets();
        const auto screens = std::count_if(all.begin(), all.end(), [](const QWidget* widget) {
            return widget->windowType() == Qt::Desktop;
        });
        return {all.size() - screens, QApplication::topLevelWidgets().size()};
    }

    // AC and 7 clicked through the server show 7.
    static bool Answers(TForm1& form, TServerInput& input) {
        for (const char* token : {"AC", "7"}) {
            const QWidget& key = *Control(form, QString::fromUtf8(FindKeyControl(token)->Id.Name));
            input.MoveTo(key.mapToGlobal(key.rect().center()));
            input.Click(1);
            input.Sync();
        }
        return QTest::qWaitFor([&] { return Shown(form) == "7"; }, PatienceMs);
    }
};

} // namespace quorvel::test

int main(int argc, char** argv) {
    XInitThreads(); // the clipboard's owner talks to the server from a thread of its own
    std::signal(SIGSEGV, quorvel::test::OnFatalSignal);
    std::signal(SIGABRT, quorvel::test::OnFatalSignal);
    std::signal(SIGBUS, quorvel::test::OnFatalSignal);
    std::signal(SIGFPE, quorvel::test::OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(quorvel::test::TellWhereItCrashed);
#endif
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    quorvel::test::TWindowSoak soak;
    return QTest::qExec(&soak, argc, argv);
}

#include "WindowSoak.moc"
