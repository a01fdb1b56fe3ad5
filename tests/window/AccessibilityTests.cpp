// What a screen reader finds: every key named, the hints as descriptions, the display's text.
#include "FormFixture.h"
#include "Language.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>

namespace quorvel::test {

namespace {

struct TExpectedName {
    const char* Control;
    const char* English;
    const char* Russian;
    const char* Description; // in English; in Russian it is the hint; "" for neither
};

const TExpectedName ExpectedNames[] = {
    {"Button1", "1", "1", ""},
    {"Button10", "0", "0", ""},
    {"Button11", "Double zero", "Два нуля", ""},
    {"Button12", "Decimal separator", "Десятичный разделитель",
     "Separator of the integer and fractional parts"},
    {"Button13", "Add", "Сложить", "Add"},
    {"Button14", "Equals", "Равно", "Calculate the result"},
    {"Button17", "All clear", "Очистить всё", "Clear the screen and the memory"},
    {"Button19", "Divide", "Разделить", "Divide"},
    {"Button20", "Multiply", "Умножить", "Multiply"},
    {"Button29", "Pi", "Пи", "The number pi"},
    {"BitBtn1", "Square root", "Квадратный корень", "Square root of the number"},
    {"BitBtn2", "Backspace", "Стереть последний символ", "Delete the last digit"},
    {"BitBtn3", "Root of any degree", "Корень любой степени", "Root of any degree of the number"},
    {"BitBtn4", "Power", "Степень", "Raise the number to any power"},
    {"BitBtn5", "e to the power x", "e в степени x", "Raise the number e to a power"},
    {"Button37", "Arc cotangent", "Арккотангенс", "Find the arc cotangent of the angle"},
    {"RadioButton2", "Radians", "Радианы", "Radians mode"},
    {"Edit1", "Display", "Дисплей", ""},
    {"Image1", "Memory in use", "Память занята", ""},
    {"Image2", "Memory empty", "Память пуста", "Memory indicator"},
};

// The language the program should speak: Russian when the first of the user's languages is.
bool RussianExpected() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            return value.startsWith(u"ru");
        }
    }
    return false;
}

} // namespace

class TAccessibilityTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    // Names in the user's language; the description is the hint in Russian and an English
    // rendering of it in English.
    void namesEveryControlInTheUsersLanguage() {
        const bool russian = RussianExpected();
        QCOMPARE(UserLanguage() == TLanguage::Russian, russian);
        TRecordingForm form(',');
        QVERIFY(Start(form));
        for (const TExpectedName& expected : ExpectedNames) {
            QWidget* control = Control(form, expected.Control);
            QVERIFY2(control != nullptr, expected.Control);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible != nullptr, expected.Control);
            QCOMPARE(accessible->text(QAccessible::Name),
                     QString::fromUtf8(russian ? expected.Russian : expected.English));
            QCOMPARE(accessible->text(QAccessible::Description),
                     russian ? control->toolTip() : QString::fromUtf8(expected.Description));
        }
        // No key is left to its caption alone: each of the 45 clickable controls has a name.
        for (const TControlRow& row : ControlTable) {
            if (IsKey(row.Id.Kind)) {
                const QString name = QString::fromUtf8(row.Id.Name);
                QVERIFY2(!Control(form, name)->accessibleName().isEmpty(), qPrintable(name));
            }
        }
    }

    // Qt's own texts follow the language too, where its translations are installed: the display's
    // menu takes Qt's words for its items.
    void theDisplaysMenuIsInTheUsersLanguage() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QMenu* menu = OpenDisplayMenu(form);
        QVERIFY(menu != nullptr);
        QStringList items;
        for (const QAction* item : menu->actions()) {
            if (!item->isSeparator()) {
                // The text carries its shortcut after a tab: "&Copy\tCtrl+C".
                items << item->text().section(u'\t', 0, 0);
            }
        }
        menu->close();
        QCOMPARE(items, RussianExpected()
                            ? QStringList({"&Копировать", "В&ставить", "Выделить всё"})
                            : QStringList({"&Copy", "&Paste", "Select All"}));
    }

    // A refused paste is told why, in the user's language.
    void aRefusedPasteSaysWhyInTheUsersLanguage() {
        struct TCase {
            const char* Clipboard;
            const char* English;
            const char* Russian;
        };
        const TCase cases[] = {
            {" ", "Nothing to paste", "Нечего вставить"},
            {"5 + 3", "Not a number", "Не число"},
            {"1E5000", "Out of range", "Вне диапазона"},
            {"12345678901234567890123456789012345678901234567890123456789012345", "Too long",
             "Слишком длинно"},
        };
        TRecordingForm form(',');
        QVERIFY(Start(form));
        for (const TCase& one : cases) {
            form.Refusals.clear();
            QVERIFY(!form.Paste(QString::fromUtf8(one.Clipboard)));
            QCOMPARE(form.Refusals,
                     std::vector{QString::fromUtf8(RussianExpected() ? one.Russian : one.English)});
        }
        QCOMPARE(Shown(form), "0");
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
