#pragma once

#include "Application.h"
#include "NextBox.h"
#include "Unit3.h"
#include "WindowInput.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>
#include <string>
#include <vector>

namespace quorvel::test {

// The window with its error box recorded instead of shown.
class TRecordingForm : public TForm1 {
public:
    struct TBox {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon;
        QString Display; // the display while the box is up
    };

    using TForm1::TForm1;
    std::vector<TBox> Boxes;
    std::vector<QString> Refusals; // the reason of each refused paste

protected:
    void ShowErrorBox(const QString& title, const QString& text, QMessageBox::Icon icon) override {
        Boxes.push_back({title, text, icon, QString::fromStdString(DisplayText())});
        // A real box takes the focus away; the window has to give it back.
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
    }
    void RefusePaste(const QString& reason) override { Refusals.push_back(reason); }
};

// Shows the window as start-up does and waits for its first activation, which runs FormActivate.
inline bool Start(TForm1& form) {
    form.show();
    return QTest::qWaitForWindowActive(&form);
}

// Opens the display's context menu with a right click, as a person does; nullptr when none opens.
inline QMenu* OpenDisplayMenu(TForm1& form) {
    const QWidget* display = Control(form, QStringLiteral("Edit1"));
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, display->geometry().center());
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

inline QString Shown(const TForm1& form) {
    return QString::fromStdString(form.DisplayText());
}

inline QString AngleUnit(TForm1& form) {
    return QString::fromStdString(std::string(form.Calculator().State().AngleUnit.Text()));
}

inline QString FocusName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QStringLiteral("(none)") : focused->objectName();
}

} // namespace quorvel::test

// QTEST_MAIN for the window tests, on the offscreen platform unless QT_QPA_PLATFORM names another,
// so that a test binary run by hand needs no display.
#define QUORVEL_WINDOW_TEST_MAIN(TestObject)                                                       \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {                                      \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        }                                                                                          \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
