#pragma once

#include "Failure.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <functional>

namespace quorvel::test {

// Handles the next message box from inside its own loop, once it is up and has the keyboard
// focus (or, where nothing ever gets the focus, as under a compositor without a keyboard, once it
// is shown): `handle` looks at it and closes it (by default with a click on OK). A watchdog stops a
// test from hanging on a box: if no box was handled within the limit, or one is still open then,
// it reports the failure through `fail` and closes whatever modal window is up, so that the loop
// waiting for it ends.
class TNextBox {
public:
    using THandle = std::function<void(QMessageBox&)>;
    enum class TReady { Focused, Shown };

    static void ClickOk(QMessageBox& box) {
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    }

    explicit TNextBox(THandle handle = ClickOk,
                      std::chrono::milliseconds limit = std::chrono::seconds(10),
                      TFail fail = FailTheTest, TReady ready = TReady::Focused)
        : Handle(std::move(handle)), Fail(std::move(fail)), Ready(ready) {
        Look.setInterval(10);
        QObject::connect(&Look, &QTimer::timeout, [this] { LookForTheBox(); });
        Look.start();
        Watchdog.setSingleShot(true);
        QObject::connect(&Watchdog, &QTimer::timeout, [this, limit] { GiveUp(limit); });
        Watchdog.start(limit);
    }

    bool Handled() const { return Seen; }

private:
    void LookForTheBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const QWidget* focused = QApplication::focusWidget();
        if (box == nullptr || !box->isVisible() ||
            (Ready == TReady::Focused && (focused == nullptr || focused->window() != box))) {
            return;
        }
        Look.stop();
        Seen = true;
        Handle(*box);
    }

    void GiveUp(std::chrono::milliseconds limit) {
        Look.stop();
        const QString after = QStringLiteral(" after %1 ms").arg(limit.count());
        QWidget* open = QApplication::activeModalWidget();
        if (open != nullptr) {
            Fail(QStringLiteral("a box stayed open%1: %2").arg(after, open->windowTitle()));
            if (auto* dialog = qobject_cast<QDialog*>(open)) {
                dialog->reject(); // ends its exec() whatever buttons it has
            } else {
                open->close();
            }
        } else if (!Seen) {
            Fail(QStringLiteral("no message box came up%1").arg(after));
        }
    }

    THandle Handle;
    TFail Fail;
    TReady Ready;
    QTimer Look;
    QTimer Watchdog;
    bool Seen = false;
};

} // namespace quorvel::test
