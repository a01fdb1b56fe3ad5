#include "Accessibility.h"

#include "Translations.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <utility>

namespace quorvel {

namespace {

// Answers the control's requests for a tool tip with the hint, as QWidget does with its own.
class THint : public QObject {
public:
    THint(QWidget& control, QString text) : QObject(&control), Text(std::move(text)) {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Text,
                           static_cast<QWidget*>(watched));
        return true;
    }

private:
    QString Text;
};

class TStatusBar : public QWidget {
public:
    using QWidget::QWidget;
};

class TNotification : public QWidget {
public:
    using QWidget::QWidget;
};

QAccessibleInterface* AccessibleRole(const QString& className, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    // Qt asks once for each of the object's class names, most derived first. These two have no
    // class name of their own, and Qt may ask while they are still being made: their type tells.
    if (dynamic_cast<TStatusBar*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    if (dynamic_cast<TNotification*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    // Dialogs, boxes, menus and tool tips have classes of their own, which Qt's factory knows.
    if (className == u"QWidget" && widget->isWindow()) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void DescribeToScreenReaders(QWidget& control, const TControlRow& row) {
    const auto spoken = [](const char* text) {
        return text == nullptr ? QString() : Translated(SpokenContext, text);
    };
    const QString name = spoken(row.Spoken.Name);
    if (!name.isEmpty()) {
        control.setAccessibleName(name);
    }
    // A screen reader says the description after the name: "Add, button, Add" says nothing new.
    const QString description = spoken(row.Spoken.Description);
    if (description != name) {
        control.setAccessibleDescription(description);
    }
}

void ShowHint(QWidget& control, const QString& hint) {
    new THint(control, hint);
}

void InstallAccessibleRoles() {
    QAccessible::installFactory(AccessibleRole);
}

TAnnouncer::TAnnouncer(QWidget& window, QWidget& display, const QWidget& litLamp,
                       const QWidget& unlitLamp)
    : Window(window), Display(display), LitLamp(litLamp), UnlitLamp(unlitLamp) {
    // Every focus that comes into the window, whichever control takes it.
    QCoreApplication::instance()->installEventFilter(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    auto* bar = new TStatusBar(&window);
    bar->setObjectName(QString::fromLatin1(AnnouncerName));
    bar->setGeometry(0, 0, 0, 0);
    bar->setFocusPolicy(Qt::NoFocus);
    Line = new TNotification(bar);
    Line->setGeometry(0, 0, 0, 0);
    Line->setFocusPolicy(Qt::NoFocus);
    Line->hide();
#endif
}

bool TAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &Window) {
        const bool byMouse =
            static_cast<const QFocusEvent&>(*event).reason() == Qt::MouseFocusReason;
        FocusedByMouse = byMouse ? watched : nullptr;
    }
    return false;
}

void TAnnouncer::KeyStarts() {
    LampWasLit = !LitLamp.isHidden();
    DisplayFocused = false;
    Instead.clear();
    Before.clear();
}

void TAnnouncer::KeyOf(const QWidget& control, bool selectsUnit) {
    if (selectsUnit) {
        Instead = Translated("Announcer", "%1, selected").arg(control.accessibleName());
    } else if (FocusedByMouse == &control) {
        Before = control.accessibleName();
    }
    FocusedByMouse = nullptr; // said once: the next click on the same key moves no focus
}

void TAnnouncer::DisplayTookFocus() {
    DisplayFocused = true;
}

void TAnnouncer::MenuOpened() {
    Say(Translated("Announcer", "Menu"));
}

void TAnnouncer::Refused(const QString& reason) {
    Instead = reason;
}

void TAnnouncer::KeyEnded(const QString& shown) {
    if (!Instead.isEmpty()) {
        Say(Instead);
        return;
    }
    if (DisplayFocused) {
        return;
    }
    const bool lampLit = !LitLamp.isHidden();
    const QString said = lampLit == LampWasLit
                             ? shown
                             : Translated("Announcer", "%1. %2")
                                   .arg(shown, (lampLit ? LitLamp : UnlitLamp).accessibleName());
    Say(Before.isEmpty() ? said : Translated("Announcer", "%1. %2").arg(Before, said));
}

void TAnnouncer::Say(const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&Display, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    // Hidden first: appearing is what is spoken, with the name the line has by then.
    Line->hide();
    Line->setAccessibleName(text);
    Line->show();
#endif
}

} // namespace quorvel
