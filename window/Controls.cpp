/*
 * Holds the window's layout as one constant table, a row per control, and checks it while
 * compiling. Key and Other build each row's identity and reject a wrong name, kind or token on the
 * spot; the consteval checks below the table then compare the rows with each other and with the
 * engine's KeyBindings, and static_assert stops the build when one fails. At run time only the
 * lookups are left: FindControl and FindKeyControl search the table by name or token and return a
 * pointer into it. The rows used by the window's operations are found by name during compilation,
 * so moving a row needs no other edit here.
 */
#include "Controls.h"

#include <QtGlobal>

namespace quorvel {

namespace {

// Short names for the kinds, so that a row of the table stays readable; they are visible in this
// file only.
constexpr auto Picture = TControlKind::Picture;
constexpr auto Notice = TControlKind::Notice;
constexpr auto Display = TControlKind::Display;
constexpr auto Push = TControlKind::PushButton;
constexpr auto Bitmap = TControlKind::BitmapButton;
constexpr auto Radio = TControlKind::RadioButton;

constexpr auto Hidden = TAtStart::Hidden;
constexpr auto Selected = TAtStart::Selected;
// Rows are filled by position, so a row that sets AtStart must first give something for
// Characters. This empty view fills that place, as in the rows of Image1 and RadioButton1.
constexpr std::u32string_view NoCharacters;

// The values are face, height and bold: Digits is bold Arial with characters 24 pixels high. A row
// whose font fits none of these styles spells its own out in place.
constexpr TFontStyle Digits{"Arial", -24, true};
constexpr TFontStyle Keys{"Arial", -19, true};
constexpr TFontStyle Trig{"Arial", -16, true};
constexpr TFontStyle ArcTrig{"Arial", -9, true};
// Has no face, so a control with this style takes the window font.
constexpr TFontStyle Plain{};

// A control's name as the layout gives it: the prefix of its kind and a number.
consteval bool NamedAsItsKind(std::string_view name, TControlKind kind) {
    // The last branch takes whatever kind is left, so a kind added to TControlKind would be held
    // to the prefix "RadioButton" until it gets a branch of its own.
    const std::string_view prefix = kind == Picture   ? "Image"
                                    : kind == Notice  ? "Label"
                                    : kind == Display ? "Edit"
                                    : kind == Push    ? "Button"
                                    : kind == Bitmap  ? "BitBtn"
                                                      : "RadioButton";
    // At least one character must follow the prefix, so "Edit" alone fails. "Button10" given as a
    // Bitmap fails too, since its first six characters are not "BitBtn".
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    for (const char digit : name.substr(prefix.size())) {
        if (digit < '0' || digit > '9') {
            return false;
        }
    }
    return true;
}

// A key: its control and the engine's key it presses, by the driver's token. A token the engine's
// key table lacks does not compile, nor does a name that is not its kind's, nor an angle switch
// on a key that selects no unit or a key that selects one on any other control.
consteval TControlId Key(std::string_view name, TControlKind kind, std::string_view token) {
    // The search runs during compilation and its result is kept in the row, so a row leads
    // straight to its entry in KeyBindings.
    const std::size_t key = KeyIndexOfToken(token);
    if (key == NoKey) {
        // A throw reached in a consteval function is no constant expression, so it ends the build
        // at the row that caused it; nothing is thrown at run time.
        throw "no key of that token in the engine's key table";
    }
    if (!IsKey(kind) || !NamedAsItsKind(name, kind)) {
        throw "a key's name and kind do not agree";
    }
    // Both sides are bools, and unequal means a mismatch. "Deg" selects a unit, so as a Push it
    // would give false != true and be refused. The NoKey test above has to come first, because key
    // indexes KeyBindings here.
    if ((kind == Radio) != !KeyBindings[key].Selects.Empty()) {
        throw "an angle switch is a key that selects a unit, and only such a key is one";
    }
    return {name, kind, token, key};
}

// For the controls that press no key. Token stays empty and Key stays NoKey by the defaults of
// TControlId, and IndexOf never matches an empty token, so FindKeyControl cannot return such a
// row.
consteval TControlId Other(std::string_view name, TControlKind kind) {
    if (IsKey(kind) || !NamedAsItsKind(name, kind)) {
        throw "a control's name and kind do not agree";
    }
    return {name, kind};
}

} // namespace

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this file. The row of Label1 writes out the same face and height itself, so a
// change here does not reach that row.
const TFontStyle WindowFont{"MS Sans Serif", -11};

// clang-format off
constexpr std::array<TControlRow, ControlCount> ControlTable = {{
    {Other("Image1", Picture), 256, 56, 17, 17, "lamp-lit.xpm", Plain, nullptr, NoTabStop,
     {QT_TRANSLATE_NOOP("Controls", "Memory in use"), nullptr}, NoCharacters, Hidden},
    {Other("Image2", Picture), 256, 56, 17, 17, "lamp-unlit.xpm", Plain, "Индикатор памяти", NoTabStop,
     {QT_TRANSLATE_NOOP("Controls", "Memory empty"), QT_TRANSLATE_NOOP("Controls", "Memory indicator")}},
    {Other("Label1", Notice), 34, 324, 230, 13, "Quorvel Calculator v1.1 © Quorvel", {"MS Sans Serif", -11}, nullptr, NoTabStop,
     {nullptr, nullptr}},
    {Key("Button1", Push, "1"), 8, 240, 33, 33, "1", Digits, nullptr, 0,
     {"1", nullptr}, U"1"},
    {Key("Button2", Push, "2"), 48, 240, 33, 33, "2", Digits, nullptr, 1,
     {"2", nullptr}, U"2"},
    {Key("Button3", Push, "3"), 88, 240, 33, 33, "3", Digits, nullptr, 2,
     {"3", nullptr}, U"3"},
    {Key("Button4", Push, "4"), 8, 200, 33, 33, "4", Digits, nullptr, 3,
     {"4", nullptr}, U"4"},
    {Key("Button5", Push, "5"), 48, 200, 33, 33, "5", Digits, nullptr, 4,
     {"5", nullptr}, U"5"},
    {Key("Button6", Push, "6"), 88, 200, 33, 33, "6", Digits, nullptr, 5,
     {"6", nullptr}, U"6"},
    {Key("Button7", Push, "7"), 8, 160, 33, 33, "7", Digits, nullptr, 6,
     {"7", nullptr}, U"7"},
    {Key("Button8", Push, "8"), 48, 160, 33, 33, "8", Digits, nullptr, 7,
     {"8", nullptr}, U"8"},
    {Key("Button9", Push, "9"), 88, 160, 33, 33, "9", Digits, nullptr, 8,
     {"9", nullptr}, U"9"},
    {Key("Button10", Push, "0"), 8, 280, 33, 33, "0", Digits, nullptr, 9,
     {"0", nullptr}, U"0"},
    {Key("Button11", Push, "00"), 48, 280, 33, 33, "00", Digits, nullptr, 10,
     {QT_TRANSLATE_NOOP("Controls", "Double zero"), nullptr}},
    {Key("Button12", Push, "."), 88, 280, 33, 33, ".", Digits, "Разделитель целой и дробной части", 11,
     {QT_TRANSLATE_NOOP("Controls", "Decimal separator"), QT_TRANSLATE_NOOP("Controls", "Separator of the integer and fractional parts")}, U".,"},
    {Key("Button13", Push, "+"), 128, 240, 33, 33, "+", Digits, "Сложить", 12,
     {QT_TRANSLATE_NOOP("Controls", "Add"), QT_TRANSLATE_NOOP("Controls", "Add")}, U"+"},
    {Key("Button14", Push, "="), 168, 280, 33, 33, "=", Digits, "Вычислить результат", 13,
     {QT_TRANSLATE_NOOP("Controls", "Equals"), QT_TRANSLATE_NOOP("Controls", "Calculate the result")}, U"\r"},
    {Key("Button15", Push, "+/-"), 88, 80, 33, 33, "+/-", {"Arial", -20, true}, "Отрицательные/положительные числа", 14,
     {QT_TRANSLATE_NOOP("Controls", "Change sign"), QT_TRANSLATE_NOOP("Controls", "Negative/positive numbers")}},
    {Key("Button16", Push, "CE"), 8, 120, 33, 33, "CE", Keys, "Очистить экран", 15,
     {QT_TRANSLATE_NOOP("Controls", "Clear entry"), QT_TRANSLATE_NOOP("Controls", "Clear the screen")}, U"\u0432"},
    {Key("Button17", Push, "AC"), 8, 80, 33, 33, "AC", Keys, "Очистить экран и память", 16,
     {QT_TRANSLATE_NOOP("Controls", "All clear"), QT_TRANSLATE_NOOP("Controls", "Clear the screen and the memory")}, U"\x1b"},
    {Key("Button18", Push, "-"), 128, 280, 33, 33, "-", Digits, "Вычесть", 17,
     {QT_TRANSLATE_NOOP("Controls", "Subtract"), QT_TRANSLATE_NOOP("Controls", "Subtract")}, U"-"},
    {Key("Button19", Push, ":"), 128, 200, 33, 33, ":", {"Arial", -24, true, false, true}, "Разделить", 18,
     {QT_TRANSLATE_NOOP("Controls", "Divide"), QT_TRANSLATE_NOOP("Controls", "Divide")}, U"/"},
    {Key("Button20", Push, "x"), 128, 160, 33, 33, "x", {"Franklin Gothic Medium", -24, true}, "Умножить", 19,
     {QT_TRANSLATE_NOOP("Controls", "Multiply"), QT_TRANSLATE_NOOP("Controls", "Multiply")}, U"*"},
    {Key("Button21", Push, "MC"), 48, 120, 33, 33, "MC", Keys, "Очистить память", 20,
     {QT_TRANSLATE_NOOP("Controls", "Memory clear"), QT_TRANSLATE_NOOP("Controls", "Clear the memory")}},
    {Key("Button22", Push, "M+"), 168, 120, 33, 33, "M+", Keys, "Добавить в память", 21,
     {QT_TRANSLATE_NOOP("Controls", "Memory add"), QT_TRANSLATE_NOOP("Controls", "Add to the memory")}},
    {Key("Button23", Push, "M-"), 128, 120, 33, 33, "M-", Keys, "Вычесть из памяти", 22,
     {QT_TRANSLATE_NOOP("Controls", "Memory subtract"), QT_TRANSLATE_NOOP("Controls", "Subtract from the memory")}},
    {Key("Button24", Push, "MR"), 88, 120, 33, 33, "MR", Keys, "Вывести содержимое памяти", 23,
     {QT_TRANSLATE_NOOP("Controls", "Memory recall"), QT_TRANSLATE_NOOP("Controls", "Show what the memory holds")}},
    {Key("BitBtn1", Bitmap, "sqrt"), 168, 160, 33, 33, "sqrt.png", Plain, "Квадратный корень из числа", 24,
     {QT_TRANSLATE_NOOP("Controls", "Square root"), QT_TRANSLATE_NOOP("Controls", "Square root of the number")}},
    {Key("BitBtn2", Bitmap, "<-"), 48, 80, 33, 33, "backspace.png", Keys, "Удалить последнюю цифру", 25,
     {QT_TRANSLATE_NOOP("Controls", "Backspace"), QT_TRANSLATE_NOOP("Controls", "Delete the last digit")}, U"\b"},
    {Key("Button25", Push, "h!"), 168, 200, 33, 33, "h!", Keys, "Факториал числа", 26,
     {QT_TRANSLATE_NOOP("Controls", "Factorial"), QT_TRANSLATE_NOOP("Controls", "Factorial of the number")}},
    {Key("Button26", Push, "1/x"), 168, 240, 33, 33, "1/x", Keys, "Деление единицы на число", 27,
     {QT_TRANSLATE_NOOP("Controls", "Reciprocal"), QT_TRANSLATE_NOOP("Controls", "One divided by the number")}},
    {Key("BitBtn3", Bitmap, "root"), 168, 80, 33, 33, "root.png", Plain, "Корень из числа любой степени", 28,
     {QT_TRANSLATE_NOOP("Controls", "Root of any degree"), QT_TRANSLATE_NOOP("Controls", "Root of any degree of the number")}},
    {Other("Edit1", Display), 16, 8, 257, 41, "", {"Garamond", -25}, nullptr, 29,
     {QT_TRANSLATE_NOOP("Controls", "Display"), nullptr}},
    {Key("BitBtn4", Bitmap, "pow"), 208, 80, 33, 33, "power.png", Plain, "Возвести число в любую степень", 30,
     {QT_TRANSLATE_NOOP("Controls", "Power"), QT_TRANSLATE_NOOP("Controls", "Raise the number to any power")}},
    {Key("Button27", Push, "ln"), 248, 80, 33, 33, "ln", Keys, "Натуральный логарифм числа (по основанию e)", 31,
     {QT_TRANSLATE_NOOP("Controls", "Natural logarithm"), QT_TRANSLATE_NOOP("Controls", "Natural logarithm of the number (to the base e)")}},
    {Key("BitBtn5", Bitmap, "exp"), 208, 120, 33, 33, "exp.png", Plain, "Возвести число e в степень", 32,
     {QT_TRANSLATE_NOOP("Controls", "e to the power x"), QT_TRANSLATE_NOOP("Controls", "Raise the number e to a power")}},
    {Key("Button28", Push, "%"), 248, 120, 33, 33, "%", Keys, "Выразить в процентах", 33,
     {QT_TRANSLATE_NOOP("Controls", "Percent"), QT_TRANSLATE_NOOP("Controls", "Express as a percentage")}},
    {Key("Button29", Push, "pi"), 128, 80, 33, 33, "П", {"Monotype Corsiva", -19, true, true}, "Число Пи", 34,
     {QT_TRANSLATE_NOOP("Controls", "Pi"), QT_TRANSLATE_NOOP("Controls", "The number pi")}},
    {Key("Button30", Push, "cos"), 208, 200, 33, 33, "cos", Trig, "Найти косинус угла", 35,
     {QT_TRANSLATE_NOOP("Controls", "Cosine"), QT_TRANSLATE_NOOP("Controls", "Find the cosine of the angle")}},
    {Key("Button31", Push, "sin"), 208, 160, 33, 33, "sin", Trig, "Найти синус угла", 36,
     {QT_TRANSLATE_NOOP("Controls", "Sine"), QT_TRANSLATE_NOOP("Controls", "Find the sine of the angle")}},
    {Key("Button32", Push, "tg"), 208, 240, 33, 33, "tg", Trig, "Найти тангенс угла", 37,
     {QT_TRANSLATE_NOOP("Controls", "Tangent"), QT_TRANSLATE_NOOP("Controls", "Find the tangent of the angle")}},
    {Key("Button33", Push, "ctg"), 208, 280, 33, 33, "ctg", Trig, "Найти котангенс угла", 38,
     {QT_TRANSLATE_NOOP("Controls", "Cotangent"), QT_TRANSLATE_NOOP("Controls", "Find the cotangent of the angle")}},
    {Key("Button34", Push, "arcsin"), 248, 160, 33, 33, "arcsin", ArcTrig, "Найти арксинус угла", 39,
     {QT_TRANSLATE_NOOP("Controls", "Arc sine"), QT_TRANSLATE_NOOP("Controls", "Find the arc sine of the angle")}},
    {Key("Button35", Push, "arccos"), 248, 200, 33, 33, "arccos", ArcTrig, "Найти арккосинус угла", 40,
     {QT_TRANSLATE_NOOP("Controls", "Arc cosine"), QT_TRANSLATE_NOOP("Controls", "Find the arc cosine of the angle")}},
    {Key("Button36", Push, "arctg"), 248, 240, 33, 33, "arctg", ArcTrig, "Найти арктангенс угла", 41,
     {QT_TRANSLATE_NOOP("Controls", "Arc tangent"), QT_TRANSLATE_NOOP("Controls", "Find the arc tangent of the angle")}},
    {Key("Button37", Push, "arcctg"), 248, 280, 33, 33, "arcctg", ArcTrig, "Найти арккотангенс угла", 42,
     {QT_TRANSLATE_NOOP("Controls", "Arc cotangent"), QT_TRANSLATE_NOOP("Controls", "Find the arc cotangent of the angle")}},
    {Key("RadioButton1", Radio, "Deg"), 16, 56, 49, 17, "Deg", Plain, "Режим градусов", 43,
     {QT_TRANSLATE_NOOP("Controls", "Degrees"), QT_TRANSLATE_NOOP("Controls", "Degrees mode")}, NoCharacters, Selected},
    {Key("RadioButton2", Radio, "Rad"), 56, 56, 49, 17, "Rad", Plain, "Режим радиан", 44,
     {QT_TRANSLATE_NOOP("Controls", "Radians"), QT_TRANSLATE_NOOP("Controls", "Radians mode")}},
    {Key("RadioButton3", Radio, "Grad"), 96, 56, 49, 17, "Grad", Plain, "Режим град", 45,
     {QT_TRANSLATE_NOOP("Controls", "Grads"), QT_TRANSLATE_NOOP("Controls", "Grads mode")}},
}};
// clang-format on

namespace {

// Each key of the engine in exactly one row, every name once, every tab order once, and every
// typed character on one key only, so the order of the rows never decides what a key does.
consteval bool EachKeyHasOneRow() {
    for (std::size_t key = 0; key < KeyBindings.size(); ++key) {
        // Counting, rather than stopping at the first match, catches both faults: 0 for a key with
        // no control and 2 for a key placed twice.
        int rows = 0;
        for (const TControlRow& row : ControlTable) {
            rows += row.Id.Key == key ? 1 : 0;
        }
        if (rows != 1) {
            return false;
        }
    }
    return true;
}

// Compares each pair of rows once. Names have to differ because IndexOf returns the first match,
// which would leave a second row of the same name out of reach. Gaps in the tab order are
// accepted.
consteval bool NamesAndTabOrdersDiffer() {
    for (std::size_t i = 0; i < ControlTable.size(); ++i) {
        for (std::size_t j = i + 1; j < ControlTable.size(); ++j) {
            const TControlRow& a = ControlTable[i];
            const TControlRow& b = ControlTable[j];
            // NoTabStop is exempt, since both pictures and the notice share it. The test also
            // notices a ControlCount that is too large: the array's unfilled last row would have
            // tab order 0, which Button1 already has.
            if (a.Id.Name == b.Id.Name || (a.TabOrder != NoTabStop && a.TabOrder == b.TabOrder)) {
                return false;
            }
        }
    }
    return true;
}

// A screen reader describes a control by its hint, through the hint's English rendering, which the
// Russian catalogue translates back to the hint itself.
consteval bool EveryHintIsSpoken() {
    for (const TControlRow& row : ControlTable) {
        // Both must be given or both be nullptr: Image1 has neither, Button13 has both. Only their
        // presence is compared, not their words, and a missing spoken name, as in Label1, is not
        // looked at.
        if ((row.Hint == nullptr) != (row.Spoken.Description == nullptr)) {
            return false;
        }
    }
    return true;
}

consteval bool CharactersClickOneKey() {
    for (std::size_t i = 0; i < ControlTable.size(); ++i) {
        const TControlRow& row = ControlTable[i];
        // A character on a control that presses no key would have nothing to click.
        if (!row.Characters.empty() && row.Id.Key == NoKey) {
            return false;
        }
        // Looking only at later rows is enough, as earlier ones have already been compared with
        // this one. For Button12 first '.' and then ',' is sought in the rows after it. A
        // character repeated within one row passes, as it still clicks the same key.
        for (const char32_t character : row.Characters) {
            for (std::size_t j = i + 1; j < ControlTable.size(); ++j) {
                if (ControlTable[j].Characters.find(character) != std::u32string_view::npos) {
                    return false;
                }
            }
        }
    }
    return true;
}

// The row of a control, ControlCount when none: by name, or by the token of the key it presses.
constexpr std::size_t IndexOf(std::string_view TControlId::*field, std::string_view value) {
    // The member pointer picks the column to search, Name or Token. Being constexpr and not
    // consteval, the function serves RowOf during compilation and the Find functions at run time.
    for (std::size_t i = 0; i < ControlTable.size(); ++i) {
        // An empty value must match nothing. Without this test an empty token would find Image1,
        // the first row, whose own token is empty.
        if (!value.empty() && ControlTable[i].Id.*field == value) {
            return i;
        }
    }
    return ControlTable.size();
}

// The row of a control by its name and kind; a control the table lacks does not compile.
consteval std::size_t RowOf(std::string_view name, TControlKind kind) {
    const std::size_t row = IndexOf(&TControlId::Name, name);
    // The range test comes first, because the index that means "none" is one past the last row and
    // must not be used on the table.
    if (row == ControlTable.size() || ControlTable[row].Id.Kind != kind) {
        throw "no control of that name and kind in the control table";
    }
    return row;
}

// Turns the "none" index, 49, into nullptr. Any other result points into the table itself, so it
// stays valid for the whole run and the caller must not delete it.
const TControlRow* Found(std::size_t row) {
    return row == ControlTable.size() ? nullptr : &ControlTable[row];
}

} // namespace

// With the present order this is 32, counting from 0: three rows from Image1 to Label1, 24
// buttons, two bitmap buttons, two more buttons and one more bitmap button come before it.
constexpr std::size_t DisplayRow = RowOf("Edit1", Display);
// Both lamps occupy the same 17 by 17 pixels at 256, 56. The unlit one is the later row and lies
// on top, so it would cover the lit one if both were shown; at the start the lit one is hidden.
constexpr std::size_t LitLampRow = RowOf("Image1", Picture);
constexpr std::size_t UnlitLampRow = RowOf("Image2", Picture);
// Found by name and kind alone: if the "=" key moved to another button, this name would have to
// follow it.
constexpr std::size_t EqualsRow = RowOf("Button14", Push);

// These stand after the table because a constant expression can read it only once it is defined. A
// broken rule thus stops the build and never reaches a running window.
static_assert(EachKeyHasOneRow(), "every key of the engine's key table needs exactly one row");
static_assert(NamesAndTabOrdersDiffer(), "two rows share a name or a tab order");
static_assert(CharactersClickOneKey(), "a typed character clicks more than one key, or no key");
static_assert(EveryHintIsSpoken(),
              "a hint without its English rendering, or a rendering without a hint");

// "Edit1" gives the address of row 32; "Edit2" matches no row and gives nullptr, so the result
// needs a test before use. Case counts in the comparison.
const TControlRow* FindControl(std::string_view name) {
    return Found(IndexOf(&TControlId::Name, name));
}

// Searches by token, which need not be the caption: "pi" finds Button29, though its face shows
// another text, and "sqrt" finds BitBtn1, whose caption is a picture's file. At most one row can
// match, since a token leads to one key and each key has exactly one row.
const TControlRow* FindKeyControl(std::string_view token) {
    return Found(IndexOf(&TControlId::Token, token));
}

} // namespace quorvel
