#include "MouseButtons.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace quorvel {

namespace {

// Qt gives the focus on a press of any button before the pressed widget or its filters see it,
// so the presses are held back where they arrive: on the window's platform window, which exists
// from the first show on.
class TLeftButtonOnly : public QObject {
public:
    explicit TLeftButtonOnly(QWidget& form) : QObject(&form), Form(form) {
        form.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == &Form && Form.windowHandle() != nullptr) {
                Form.windowHandle()->installEventFilter(this); // once: a second install moves it
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return watched == Form.windowHandle() && HoldBack(static_cast<QMouseEvent&>(*event));
        default:
            return false;
        }
    }

private:
    bool HoldBack(const QMouseEvent& mouse) {
        const Qt::MouseButton button = mouse.button();
        if (button == Qt::LeftButton) {
            return false;
        }
        if (mouse.type() == QEvent::MouseButtonRelease) {
            // Only the releases of presses held back: any other ends a press a widget has seen.
            const bool held = Held.testFlag(button);
            Held.setFlag(button, false);
            return held;
        }
        if (qobject_cast<QAbstractButton*>(Form.childAt(mouse.position().toPoint())) == nullptr) {
            return false;
        }
        Held.setFlag(button);
        return true;
    }

    QWidget& Form;
    Qt::MouseButtons Held;
};

} // namespace

void LeftButtonOnly(QWidget& form) {
    new TLeftButtonOnly(form); // the window's child
}

} // namespace quorvel
