// leak-check-run: one whole life of the calculator for a leak checker to watch. It starts as the
// program does (the same TStartedCalculator), clicks keys with the mouse, types some, lets a key
// fail into the real error box, and closes the window, so that the loop ends by itself and every
// destructor runs. It compares no display text: memcheck computes the 80-bit format at double
// precision.
#include "KeyTable.h"
#include "NextBox.h"
#include "StartedCalculator.h"
#include "Unit3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using quorvel::TForm1;

// Natively the run takes a fraction of a second; under memcheck it is some fifty times slower.
constexpr int ActivationWaitMs = 60'000;
constexpr int WatchdogMs = 180'000;

[[noreturn]] void GiveUp(const char* why) {
    std::fprintf(stderr, "leak-check-run: %s\n", why);
    std::fflush(stderr);
    std::_Exit(2); // the run is broken, not leaking: skip the destructors
}

// Clicks keys with the mouse, named by the driver's tokens.
bool Click(const TForm1& form, const QString& tokens) {
    for (const QString& token : tokens.split(u' ', Qt::SkipEmptyParts)) {
        const quorvel::TKeyBinding* key = quorvel::FindKeyByToken(token.toStdString());
        if (key == nullptr) {
            std::fprintf(stderr, "leak-check-run: no key '%s'\n", qPrintable(token));
            return false;
        }
        auto* control = form.findChild<QAbstractButton*>(
            QString::fromLatin1(key->Control.data(), qsizetype(key->Control.size())),
            Qt::FindDirectChildrenOnly);
        if (control == nullptr) {
            std::fprintf(stderr, "leak-check-run: no control for '%s'\n", qPrintable(token));
            return false;
        }
        QTest::mouseClick(control, Qt::LeftButton);
    }
    return true;
}

// Types characters, each to whatever has the focus when it is pressed, as a keyboard does.
bool Type(const QString& characters) {
    for (const QChar character : characters) {
        Qt::Key key = Qt::Key_unknown;
        if (character.isDigit()) {
            key = Qt::Key(Qt::Key_0 + character.digitValue());
        } else if (character == u'*') {
            key = Qt::Key_Asterisk;
        } else if (character == u'-') {
            key = Qt::Key_Minus;
        } else if (character == u'\r') {
            key = Qt::Key_Return;
        } else if (character == u'\b') {
            key = Qt::Key_Backspace;
        }
        QWidget* focused = QApplication::focusWidget();
        if (key == Qt::Key_unknown || focused == nullptr) {
            std::fprintf(stderr, "leak-check-run: cannot type U+%04X\n", character.unicode());
            return false;
        }
        QTest::sendKeyEvent(QTest::Click, focused, key, QString(character), Qt::NoModifier);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    quorvel::TStartedCalculator calculator(argc, argv);
    TForm1& form = calculator.Form();

    // Fires in the box's own loop too, so a box nobody closes ends the run as well.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { GiveUp("gave up: the run hung"); });
    watchdog.start(WatchdogMs);

    // The box is modal: it is closed from inside its own loop, with the mouse on its OK button.
    std::optional<quorvel::test::TNextBox> box;

    bool worked = false;
    QTimer::singleShot(0, &form, [&] {
        if (!QTest::qWaitForWindowActive(&form, ActivationWaitMs)) {
            GiveUp("the window never became active");
        }
        // Entry, the chain, memory, a function, an angle unit and both clears, then typing onto
        // whatever holds the focus; last a division by zero, which fails into the box, and a key
        // after it.
        worked = Click(form, "1 2 + 3 4 . 5 = M+ sqrt Rad sin pi x 2 = MR M- MC CE AC") &&
                 Type("7*6\r8\b9-1\r");
        if (worked) {
            box.emplace(quorvel::test::TNextBox::ClickOk, std::chrono::milliseconds(WatchdogMs),
                        [](const QString& why) { GiveUp(qPrintable(why)); });
            worked = Click(form, "5 : 0 =") && Click(form, "Deg 4 =");
        }
        // Closed as by the close box: with the last window gone the loop ends.
        form.close();
    });

    const int status = calculator.Exec();
    if (!worked) {
        return 1;
    }
    if (!box.has_value() || !box->Handled()) {
        std::fprintf(stderr, "leak-check-run: the failing key showed no box\n");
        return 1;
    }
    return status;
}
