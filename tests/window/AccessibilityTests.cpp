// What a screen reader finds: every key named, the hints as descriptions, the window a frame, the
// display's text; and what it is told after each key.
#include "FormFixture.h"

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

// The language the program should speak: the first of the user's languages it has words for here,
// English otherwise.
QString ExpectedLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            for (const char* language : {"ru", "de", "zh"}) {
                if (value.startsWith(QLatin1String(language))) {
                    return QLatin1String(language);
                }
            }
            return QStringLiteral("en");
        }
    }
    return QStringLiteral("en");
}

// Words in each language a test is run in: what a screen reader hears.
struct TWords {
    const char* Language;
    const char* Words[4];
};

QStringList WordsIn(const TWords& words) {
    QStringList list;
    for (const char* word : words.Words) {
        if (word != nullptr) {
            list << QString::fromUtf8(word);
        }
    }
    return list;
}

// The words of `table` in the language expected; none when the table has no row for it, which
// the caller's comparison then fails.
template <std::size_t N> QStringList Expected(const TWords (&table)[N]) {
    for (const TWords& words : table) {
        if (ExpectedLanguage() == QLatin1String(words.Language)) {
            return WordsIn(words);
        }
    }
    return {};
}

struct TExpectedName {
    const char* Language;
    const char* Control;
    const char* Name;
    // "" where there is nothing to add to the name: a screen reader would say the name twice.
    const char* Description;
};

// clang-format off
const TExpectedName ExpectedNames[] = {
    {"en", "Button1", "1", ""},
    {"en", "Button10", "0", ""},
    {"en", "Button11", "Double zero", ""},
    {"en", "Button12", "Decimal separator", "Separator of the integer and fractional parts"},
    {"en", "Button13", "Add", ""},
    {"en", "Button14", "Equals", "Calculate the result"},
    {"en", "Button17", "All clear", "Clear the screen and the memory"},
    {"en", "Button19", "Divide", ""},
    {"en", "Button20", "Multiply", ""},
    {"en", "Button29", "Pi", "The number pi"},
    {"en", "BitBtn1", "Square root", "Square root of the number"},
    {"en", "BitBtn2", "Backspace", "Delete the last digit"},
    {"en", "BitBtn3", "Root of any degree", "Root of any degree of the number"},
    {"en", "BitBtn4", "Power", "Raise the number to any power"},
    {"en", "BitBtn5", "e to the power x", "Raise the number e to a power"},
    {"en", "Button37", "Arc cotangent", "Find the arc cotangent of the angle"},
    {"en", "RadioButton2", "Radians", "Radians mode"},
    {"en", "Edit1", "Display", ""},
    {"en", "Image1", "Memory in use", ""},
    {"en", "Image2", "Memory empty", "Memory indicator"},
    // Russian: the program's own words, the hints as descriptions (checked for every control below).
    {"ru", "Button1", "1", ""},
    {"ru", "Button11", "Два нуля", ""},
    {"ru", "Button12", "Десятичный разделитель", "Разделитель целой и дробной части"},
    {"ru", "Button13", "Сложить", ""},
    {"ru", "Button14", "Равно", "Вычислить результат"},
    {"ru", "Button17", "Очистить всё", "Очистить экран и память"},
    {"ru", "Button21", "Очистить память", ""},
    {"ru", "Button29", "Пи", "Число Пи"},
    {"ru", "BitBtn1", "Квадратный корень", "Квадратный корень из числа"},
    {"ru", "BitBtn2", "Стереть последний символ", "Удалить последнюю цифру"},
    {"ru", "BitBtn5", "e в степени x", "Возвести число e в степень"},
    {"ru", "Button37", "Арккотангенс", "Найти арккотангенс угла"},
    {"ru", "RadioButton2", "Радианы", "Режим радиан"},
    {"ru", "Edit1", "Дисплей", ""},
    {"ru", "Image1", "Память занята", ""},
    {"ru", "Image2", "Память пуста", "Индикатор памяти"},
    {"de", "Button1", "1", ""},
    {"de", "Button12", "Dezimaltrennzeichen", "Trennzeichen zwischen ganzzahligem Teil und Nachkommastellen"},
    {"de", "Button13", "Addieren", ""},
    {"de", "Button14", "Gleich", "Ergebnis berechnen"},
    {"de", "Button21", "Speicher löschen", ""},
    {"de", "Button29", "Pi", "Die Zahl Pi"},
    {"de", "BitBtn1", "Quadratwurzel", "Quadratwurzel der Zahl"},
    {"de", "BitBtn2", "Rücktaste", "Letzte Ziffer löschen"},
    {"de", "Button26", "Kehrwert", "Eins geteilt durch die Zahl"},
    {"de", "RadioButton3", "Gon", "Modus Gon"},
    {"de", "Edit1", "Anzeige", ""},
    {"de", "Image1", "Speicher belegt", ""},
    {"de", "Image2", "Speicher leer", "Speicheranzeige"},
    {"zh", "Button1", "1", ""},
    {"zh", "Button12", "小数点", "整数部分与小数部分的分隔符"},
    {"zh", "Button13", "加法", ""},
    {"zh", "Button14", "等于", "计算结果"},
    {"zh", "Button21", "清除记忆", ""},
    {"zh", "Button29", "圆周率", "圆周率 π"},
    {"zh", "BitBtn1", "平方根", "数的平方根"},
    {"zh", "BitBtn2", "退格", "删除最后一位数字"},
    {"zh", "RadioButton1", "角度", "角度模式"},
    {"zh", "Edit1", "显示屏", ""},
    {"zh", "Image1", "记忆已占用", ""},
    {"zh", "Image2", "记忆为空", "记忆指示灯"},
};
// clang-format on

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

    // Names in the user's language; the description is a rendering of the hint in it (in Russian
    // the hint itself), or nothing where it would only repeat the name.
    void namesEveryControlInTheUsersLanguage() {
        TRecordingForm form(',');
        QVERIFY(Start(form));
        int named = 0;
        for (const TExpectedName& expected : ExpectedNames) {
            if (ExpectedLanguage() != QLatin1String(expected.Language)) {
                continue;
            }
            ++named;
            QWidget* control = Control(form, expected.Control);
            QVERIFY2(control != nullptr, expected.Control);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible != nullptr, expected.Control);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(expected.Name));
            QCOMPARE(accessible->text(QAccessible::Description),
                     QString::fromUtf8(expected.Description));
        }
        QVERIFY2(named > 0, "no names expected in this language");
        // No key is left to its caption alone: each of the 45 clickable controls has a name. No
        // control's description repeats its name, which a screen reader would say twice. In
        // Russian each description is the control's hint, word for word.
        for (const TControlRow& row : ControlTable) {
            const QString name = QString::fromUtf8(row.Id.Name);
            if (IsKey(row.Id.Kind)) {
                QVERIFY2(!Control(form, name)->accessibleName().isEmpty(), qPrintable(name));
            }
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(Control(form, name));
            const QString description = accessible->text(QAccessible::Description);
            QVERIFY2(description != accessible->text(QAccessible::Name), qPrintable(name));
            if (ExpectedLanguage() == u"ru" && row.Hint != nullptr &&
                accessible->text(QAccessible::Name) != QString::fromUtf8(row.Hint)) {
                QCOMPARE(description, QString::fromUtf8(row.Hint));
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
        const TWords words[] = {
            {"en", {"&Copy", "&Paste", "Select All"}},
            {"ru", {"&Копировать", "В&ставить", "Выделить всё"}},
            {"de", {"&Kopieren", "Einf&ügen", "Alles auswählen"}},
            {"zh", {"复制(&C)", "粘贴(&P)", "全选"}},
        };
        QCOMPARE(items, Expected(words));
    }

    // A refused paste is told why, in the user's language, and a screen reader says that reason
    // alone in place of the unchanged display.
    void aRefusedPasteSaysWhyInTheUsersLanguage() {
        // The clipboards: blank, not a number, out of range, too long.
        const char* const clipboards[] = {
            " ", "5 + 3", "1E5000",
            "12345678901234567890123456789012345678901234567890123456789012345"};
        const TWords reasons[] = {
            {"en", {"Nothing to paste", "Not a number", "Out of range", "Too long"}},
            {"ru", {"Нечего вставить", "Не число", "Вне диапазона", "Слишком длинно"}},
            {"de", {"Nichts zum Einfügen", "Keine Zahl", "Außerhalb des Wertebereichs", "Zu lang"}},
            {"zh", {"没有可粘贴的内容", "不是数字", "超出范围", "太长"}},
        };
        const QStringList expected = Expected(reasons);
        QCOMPARE(expected.size(), qsizetype(std::size(clipboards)));
        TRecordingForm form(',');
        QVERIFY(Start(form));
        for (std::size_t i = 0; i < std::size(clipboards); ++i) {
            form.Refusals.clear();
            Told.Texts.clear();
            QVERIFY(!form.Paste(QString::fromUtf8(clipboards[i])));
            const QString& reason = expected[qsizetype(i)];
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
        // How the announcer joins a name to what follows it, and what an angle switch says after
        // its name; the lamp's two names.
        const TWords joins[] = {
            {"en", {". ", ", selected"}},
            {"ru", {". ", ", выбрано"}},
            {"de", {". ", ", ausgewählt"}},
            {"zh", {"。", "，已选中"}},
        };
        const TWords lamps[] = {
            {"en", {"Memory in use", "Memory empty"}},
            {"ru", {"Память занята", "Память пуста"}},
            {"de", {"Speicher belegt", "Speicher leer"}},
            {"zh", {"记忆已占用", "记忆为空"}},
        };
        const QStringList join = Expected(joins);
        const QStringList lamp = Expected(lamps);
        QCOMPARE(join.size(), 2);
        QCOMPARE(lamp.size(), 2);
        // A control's spoken name (which ExpectedNames checks), then what is said after it.
        const auto named = [&form, &join](const char* control, const QString& after) {
            return Control(form, QLatin1String(control))->accessibleName() + join[0] + after;
        };
        const auto selected = [&form, &join](const char* control) {
            return Control(form, QLatin1String(control))->accessibleName() + join[1];
        };
        enum class THow { Click, Type, Space };
        const struct {
            THow How;
            const char* Keys; // tokens to click, characters to type, or the control to focus
            QStringList Told;
            const char* Focus; // where the focus is afterwards
        } steps[] = {
            {THow::Click, "7", {}, "Edit1"},
            {THow::Click, "+", {named("Button13", "7")}, "Button13"},
            {THow::Click, "8", {}, "Edit1"},
            {THow::Click, "=", {named("Button14", "15")}, "Button14"},
            {THow::Click, "=", {"23"}, "Button14"}, // the focus did not move: no name again
            {THow::Click, "AC", {named("Button17", "0")}, "Button17"},
            {THow::Click, "AC", {"0"}, "Button17"}, // said again though nothing changed
            {THow::Type, "7+", {"7"}, "Edit1"},     // typed: the focus stays, no name
            {THow::Type, "8\r", {"15"}, "Edit1"},
            {THow::Click,
             "pi",
             {named("Button29", "3,1415926535897932384626433832795")},
             "Button29"}, // longer than it shows
            {THow::Click, "AC 1 2 <-", {named("Button17", "0"), named("BitBtn2", "1")}, "BitBtn2"},
            {THow::Click,
             "AC 5 M+",
             {named("Button17", "0"), named("Button22", "5" + join[0] + lamp[0])},
             "Button22"},
            {THow::Space, "Button24", {"5"}, "Button24"},
            {THow::Click, "MC", {named("Button21", "5" + join[0] + lamp[1])}, "Button21"},
            {THow::Click, "MC", {"5"}, "Button21"}, // on an empty memory
            {THow::Click, "Rad", {selected("RadioButton2")}, "RadioButton2"},
            {THow::Click, "Rad", {selected("RadioButton2")}, "RadioButton2"},
            {THow::Click, "Deg", {selected("RadioButton1")}, "RadioButton1"},
            {THow::Space, "RadioButton3", {selected("RadioButton3")}, "RadioButton3"},
            {THow::Click, "sqrt", {named("BitBtn1", "2,23606797749979")}, "BitBtn1"},
            {THow::Click,
             ": 0 =",
             {named("Button19", "2,23606797749979")},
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
            const TWords opened[] = {
                {"en", {"Menu"}}, {"ru", {"Меню"}}, {"de", {"Menü"}}, {"zh", {"菜单"}}};
            QCOMPARE(Told.Texts, Expected(opened));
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
