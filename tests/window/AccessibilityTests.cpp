// What a screen reader finds: every key named, the hints as descriptions, the window a frame, the
// display's text; and what it is told after each key.
#include "FormFixture.h"
#include "Language.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtPlugin>
#include <memory>

namespace quorvel::test {

namespace {

struct TExpectedName {
    const char* Control;
    const char* English;
    const char* Russian;
    // "" where there is nothing to add to the name: a screen reader would say the name twice.
    const char* EnglishDescription;
    const char* RussianDescription; // the hint
};

const TExpectedName ExpectedNames[] = {
    {"Button1", "1", "1", "", ""},
    {"Button10", "0", "0", "", ""},
    {"Button11", "Double zero", "Два нуля", "", ""},
    {"Button12", "Decimal separator", "Десятичный разделитель",
     "Separator of the integer and fractional parts", "Разделитель целой и дробной части"},
    {"Button13", "Add", "Сложить", "", ""},
    {"Button14", "Equals", "Равно", "Calculate the result", "Вычислить результат"},
    {"Button17", "All clear", "Очистить всё", "Clear the screen and the memory",
     "Очистить экран и память"},
    {"Button19", "Divide", "Разделить", "", ""},
    {"Button20", "Multiply", "Умножить", "", ""},
    {"Button29", "Pi", "Пи", "The number pi", "Число Пи"},
    {"BitBtn1", "Square root", "Квадратный корень", "Square root of the number",
     "Квадратный корень из числа"},
    {"BitBtn2", "Backspace", "Стереть последний символ", "Delete the last digit",
     "Удалить последнюю цифру"},
    {"BitBtn3", "Root of any degree", "Корень любой степени", "Root of any degree of the number",
     "Корень из числа любой степени"},
    {"BitBtn4", "Power", "Степень", "Raise the number to any power",
     "Возвести число в любую степень"},
    {"BitBtn5", "e to the power x", "e в степени x", "Raise the number e to a power",
     "Возвести число e в степень"},
    {"Button37", "Arc cotangent", "Арккотангенс", "Find the arc cotangent of the angle",
     "Найти арккотангенс угла"},
    {"RadioButton2", "Radians", "Радианы", "Radians mode", "Режим радиан"},
    {"Edit1", "Display", "Дисплей", "", ""},
    {"Image1", "Memory in use", "Память занята", "", ""},
    {"Image2", "Memory empty", "Память пуста", "Memory indicator", "Индикатор памяти"},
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

// What a screen reader is told without the focus moving: an announcement's text (Qt 6.8 and
// later), or the name of a notification that appears. Whatever a screen reader would not speak
// as it should is a fault: an announcement not sent from the display, a notification outside a
// status bar (said with the word "notification") or one that could take the focus.
struct TTold {
    QStringList Texts;
    QStringList Faults;
};
TTold Told;

void Record(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        Told.Texts.append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
        if (event->object()->objectName() != u"Edit1") {
            Told.Faults.append(QStringLiteral("announced from ") + event->object()->objectName());
        }
    }
#endif
    if (event->type() != QAccessible::ObjectShow) {
        return;
    }
    QAccessibleInterface* shown = event->accessibleInterface();
    if (shown == nullptr || shown->role() != QAccessible::Notification) {
        return;
    }
    Told.Texts.append(shown->text(QAccessible::Name));
    if (shown->parent() == nullptr || shown->parent()->role() != QAccessible::StatusBar) {
        Told.Faults.append(QStringLiteral("a notification outside a status bar"));
    }
    if (shown->state().focusable) {
        Told.Faults.append(QStringLiteral("a notification that takes the focus"));
    }
}

// Stands where a screen reader's bridge would: Qt hands each accessibility event to every bridge
// it finds, with or without a screen reader.
class TToldBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override { Record(event); }
};

} // namespace

class TAccessibilityTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    // Names in the user's language; the description is the hint in Russian and an English
    // rendering of it in English, or nothing where it would only repeat the name.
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
                     QString::fromUtf8(russian ? expected.RussianDescription
                                               : expected.EnglishDescription));
        }
        // No key is left to its caption alone: each of the 45 clickable controls has a name. No
        // control's description repeats its name, which a screen reader would say twice.
        for (const TControlRow& row : ControlTable) {
            const QString name = QString::fromUtf8(row.Id.Name);
            if (IsKey(row.Id.Kind)) {
                QVERIFY2(!Control(form, name)->accessibleName().isEmpty(), qPrintable(name));
            }
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(Control(form, name));
            QVERIFY2(accessible->text(QAccessible::Description) !=
                         accessible->text(QAccessible::Name),
                     qPrintable(name));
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

    // A refused paste is told why, in the user's language, and a screen reader says that reason
    // alone in place of the unchanged display.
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
            Told.Texts.clear();
            QVERIFY(!form.Paste(QString::fromUtf8(one.Clipboard)));
            const QString reason = QString::fromUtf8(RussianExpected() ? one.Russian : one.English);
            QCOMPARE(form.Refusals, std::vector{reason});
            QCOMPARE(Told.Texts, QStringList{reason});
        }
        QCOMPARE(Shown(form), "0");
    }

    // The window is a frame, not a filler that a screen reader takes for layout only. No control
    // has a tool tip, which Qt would hand a screen reader as the description of a control without
    // one: the hints show without being tool tips (LayoutTests).
    void theWindowIsAFrameAndNoControlHasAToolTip() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        QCOMPARE(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Window);
        for (const TControlRow& row : ControlTable) {
            const QString name = QString::fromUtf8(row.Id.Name);
            QVERIFY2(Control(form, name)->toolTip().isEmpty(), qPrintable(name));
        }
    }

    // After each key but a digit a screen reader is told the display's text once, in full, with
    // the lamp's new name when it lit or went out, and the focus stays where the key put it; the
    // mouse, the keyboard and the space bar alike. A digit moves the focus to the display, which a
    // screen reader then reads; a failed key's box is announced as an alert. An angle switch, which
    // changes no number, says its unit and its new state instead. A key that a mouse press has
    // just given the focus says its name first, once: the screen reader's reading of the focus is
    // cut short by what comes at the click's end.
    void eachKeyButADigitTellsItsResult() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        const bool russian = RussianExpected();
        const auto says = [russian](const char* english, const char* inRussian) {
            return QString::fromUtf8(russian ? inRussian : english);
        };
        const QString lit = says("Memory in use", "Память занята");
        const QString unlit = says("Memory empty", "Память пуста");
        enum class THow { Click, Type, Space };
        const struct {
            THow How;
            const char* Keys; // tokens to click, characters to type, or the control to focus
            QStringList Told;
            const char* Focus; // where the focus is afterwards
        } steps[] = {
            {THow::Click, "7", {}, "Edit1"},
            {THow::Click, "+", {says("Add. 7", "Сложить. 7")}, "Button13"},
            {THow::Click, "8", {}, "Edit1"},
            {THow::Click, "=", {says("Equals. 15", "Равно. 15")}, "Button14"},
            {THow::Click, "=", {"23"}, "Button14"}, // the focus did not move: no name again
            {THow::Click, "AC", {says("All clear. 0", "Очистить всё. 0")}, "Button17"},
            {THow::Click, "AC", {"0"}, "Button17"}, // said again though nothing changed
            {THow::Type, "7+", {"7"}, "Edit1"},     // typed: the focus stays, no name
            {THow::Type, "8\r", {"15"}, "Edit1"},
            {THow::Click,
             "pi",
             {says("Pi. ", "Пи. ") + "3,1415926535897932384626433832795"},
             "Button29"}, // longer than it shows
            {THow::Click,
             "AC 1 2 <-",
             {says("All clear. 0", "Очистить всё. 0"),
              says("Backspace. 1", "Стереть последний символ. 1")},
             "BitBtn2"},
            {THow::Click,
             "AC 5 M+",
             {says("All clear. 0", "Очистить всё. 0"),
              says("Memory add. 5. ", "Прибавить к памяти. 5. ") + lit},
             "Button22"},
            {THow::Space, "Button24", {"5"}, "Button24"},
            {THow::Click,
             "MC",
             {says("Memory clear. 5. ", "Очистить память. 5. ") + unlit},
             "Button21"},
            {THow::Click, "MC", {"5"}, "Button21"}, // on an empty memory
            {THow::Click, "Rad", {says("Radians, selected", "Радианы, выбрано")}, "RadioButton2"},
            {THow::Click, "Rad", {says("Radians, selected", "Радианы, выбрано")}, "RadioButton2"},
            {THow::Click, "Deg", {says("Degrees, selected", "Градусы, выбрано")}, "RadioButton1"},
            {THow::Space,
             "RadioButton3",
             {says("Grads, selected", "Грады, выбрано")},
             "RadioButton3"},
            {THow::Click,
             "sqrt",
             {says("Square root. ", "Квадратный корень. ") + "2,23606797749979"},
             "BitBtn1"},
            {THow::Click,
             ": 0 =",
             {says("Divide. 2,23606797749979", "Разделить. 2,23606797749979")},
             "Button14"}, // then the box
        };
        for (const auto& step : steps) {
            Told.Texts.clear();
            const QString keys = QString::fromLatin1(step.Keys);
            switch (step.How) {
            case THow::Click:
                QVERIFY(Click(form, keys));
                break;
            case THow::Type:
                QVERIFY(Type(keys));
                break;
            case THow::Space:
                Control(form, keys)->setFocus(Qt::TabFocusReason);
                QTest::keyClick(Control(form, keys), Qt::Key_Space);
                break;
            }
            QCOMPARE(Told.Texts, step.Told);
            QCOMPARE(FocusName(), step.Focus);
        }
        QCOMPARE(form.Boxes.size(), std::size_t(1));
        QCOMPARE(AngleUnit(form), "grads");
        QCOMPARE(Told.Faults, QStringList());
    }

    // The display's menu says that it opened, which Qt tells a screen reader nothing of until an
    // item is chosen. A paste from it says nothing more, as a typed digit does: the menu's closing
    // gives the display the focus back, and a screen reader reads the display then; a refused
    // one says why.
    void theDisplaysMenuSaysItOpenedAndAPasteFromItIsReadOnce() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        Click(form, "+");
        QClipboard* clipboard = QGuiApplication::clipboard();
        for (const char* text : {"2,5", "5 + 3"}) {
            clipboard->setText(QString::fromUtf8(text));
            Told.Texts.clear();
            QMenu* menu = OpenDisplayMenu(form);
            QVERIFY(menu != nullptr);
            QCOMPARE(Told.Texts, QStringList{RussianExpected() ? "Меню" : "Menu"});
            Told.Texts.clear();
            QAction* paste = menu->findChild<QAction*>("edit-paste");
            menu->close();
            paste->trigger();
            QCOMPARE(FocusName(), "Edit1");
            QCOMPARE(Told.Texts,
                     form.Refusals.empty() ? QStringList() : QStringList{form.Refusals.back()});
        }
        QCOMPARE(Shown(form), "2,5");
        QCOMPARE(form.Refusals.size(), std::size_t(1));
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

// Built into the test, so that Qt finds the bridge without a plugin folder.
class TToldBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "told-bridge.json")

public:
    // Qt keeps the bridges it loads to the end and never deletes them.
    QAccessibleBridge* create(const QString&) override {
        static quorvel::test::TToldBridge bridge;
        return &bridge;
    }
};
Q_IMPORT_PLUGIN(TToldBridgePlugin)

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TAccessibilityTests)
#include "AccessibilityTests.moc"
