// What a screen reader finds: every key named, the hints as descriptions, the display's text.
#include "FormFixture.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QPlainTextEdit>

namespace quorvel::test {

namespace {

struct TExpectedName {
    const char* Control;
    const char* Name;
    const char* Description; // the control's hint; "" when it has none
};

const TExpectedName ExpectedNames[] = {
    {"Button1", "1", ""},
    {"Button10", "0", ""},
    {"Button11", "Double zero", ""},
    {"Button12", "Decimal separator", "Разделитель целой и дробной части"},
    {"Button13", "Add", "Сложить"},
    {"Button14", "Equals", "Вычислить результат"},
    {"Button19", "Divide", "Разделить"},
    {"Button20", "Multiply", "Умножить"},
    {"Button29", "Pi", "Число Пи"},
    {"BitBtn1", "Square root", "Квадратный корень из числа"},
    {"BitBtn2", "Backspace", "Удалить последнюю цифру"},
    {"BitBtn3", "Root of any degree", "Корень из числа любой степени"},
    {"BitBtn4", "Power", "Возвести число в любую степень"},
    {"BitBtn5", "e to the power x", "Возвести число e в степень"},
    {"Button37", "Arc cotangent", "Найти арккотангенс угла"},
    {"RadioButton2", "Radians", "Режим радиан"},
    {"Edit1", "Display", ""},
    {"Image2", "Memory empty", "Индикатор памяти"},
};

} // namespace

class TAccessibilityTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    void namesEveryKeyAndDescribesItByItsHint() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        for (const TExpectedName& expected : ExpectedNames) {
            QWidget* control = Control(form, QString::fromLatin1(expected.Control));
            QVERIFY2(control != nullptr, expected.Control);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible != nullptr, expected.Control);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(expected.Name));
            QCOMPARE(accessible->text(QAccessible::Description),
                     QString::fromUtf8(expected.Description));
        }
        // No key is left to its caption alone: each of the 45 clickable controls has a name.
        for (const TKeyBinding& key : KeyBindings) {
            QWidget* control = Control(
                form, QString::fromLatin1(key.Control.data(), qsizetype(key.Control.size())));
            QVERIFY2(!control->accessibleName().isEmpty(), key.Control.data());
        }
    }

    // Qt reports each change of the display's text to an active screen reader; what it reads
    // is the display's text interface, which must hold what is shown.
    void theDisplayReadsItsText() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "1 : 4 =");
        auto* display = Control<QPlainTextEdit>(form, "Edit1");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(display);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), "0,25");
        QVERIFY(accessible->state().readOnly);
        QVERIFY(accessible->state().focusable);
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TAccessibilityTests)
#include "AccessibilityTests.moc"
