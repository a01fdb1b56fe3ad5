/*
 * Ties each calculator key's token and control name to the engine method that handles its click.
 * Both lookups scan the same constant table from the top and return a pointer to the matching row,
 * or null when none matches. A caller tests that pointer, then invokes the row's Click member on a
 * TCalcEngine object of its own, since the table holds no engine.
 */
#include "KeyTable.h"

#include <algorithm>

namespace quorvel {

namespace {
// Short names for the table's kind column; the unnamed namespace keeps such general words local to
// this source.
constexpr auto Push = TControlKind::PushButton;
constexpr auto Bitmap = TControlKind::BitmapButton;
constexpr auto Radio = TControlKind::RadioButton;
} // namespace

// The declared size must follow the rows: one too many fails to compile, while a missing one
// leaves an empty token and a null handler at the end. Control numbers don't follow the digits:
// "0" is Button10 and "00" is Button11.
const std::array<TKeyBinding, 45> KeyBindings = {{
    {"1", "Button1", Push, &TCalcEngine::Button1Click},
    {"2", "Button2", Push, &TCalcEngine::Button2Click},
    {"3", "Button3", Push, &TCalcEngine::Button3Click},
    {"4", "Button4", Push, &TCalcEngine::Button4Click},
    {"5", "Button5", Push, &TCalcEngine::Button5Click},
    {"6", "Button6", Push, &TCalcEngine::Button6Click},
    {"7", "Button7", Push, &TCalcEngine::Button7Click},
    {"8", "Button8", Push, &TCalcEngine::Button8Click},
    {"9", "Button9", Push, &TCalcEngine::Button9Click},
    {"0", "Button10", Push, &TCalcEngine::Button10Click},
    {"00", "Button11", Push, &TCalcEngine::Button11Click},
    {".", "Button12", Push, &TCalcEngine::Button12Click},
    {"+", "Button13", Push, &TCalcEngine::Button13Click},
    {"=", "Button14", Push, &TCalcEngine::Button14Click},
    {"+/-", "Button15", Push, &TCalcEngine::Button15Click},
    {"CE", "Button16", Push, &TCalcEngine::Button16Click},
    {"AC", "Button17", Push, &TCalcEngine::Button17Click},
    {"-", "Button18", Push, &TCalcEngine::Button18Click},
    {":", "Button19", Push, &TCalcEngine::Button19Click},
    {"x", "Button20", Push, &TCalcEngine::Button20Click},
    {"MC", "Button21", Push, &TCalcEngine::Button21Click},
    {"M+", "Button22", Push, &TCalcEngine::Button22Click},
    {"M-", "Button23", Push, &TCalcEngine::Button23Click},
    {"MR", "Button24", Push, &TCalcEngine::Button24Click},
    {"h!", "Button25", Push, &TCalcEngine::Button25Click},
    {"1/x", "Button26", Push, &TCalcEngine::Button26Click},
    {"ln", "Button27", Push, &TCalcEngine::Button27Click},
    {"%", "Button28", Push, &TCalcEngine::Button28Click},
    {"pi", "Button29", Push, &TCalcEngine::Button29Click},
    {"cos", "Button30", Push, &TCalcEngine::Button30Click},
    {"sin", "Button31", Push, &TCalcEngine::Button31Click},
    {"tg", "Button32", Push, &TCalcEngine::Button32Click},
    {"ctg", "Button33", Push, &TCalcEngine::Button33Click},
    {"arcsin", "Button34", Push, &TCalcEngine::Button34Click},
    {"arccos", "Button35", Push, &TCalcEngine::Button35Click},
    {"arctg", "Button36", Push, &TCalcEngine::Button36Click},
    {"arcctg", "Button37", Push, &TCalcEngine::Button37Click},
    {"sqrt", "BitBtn1", Bitmap, &TCalcEngine::BitBtn1Click},
    {"<-", "BitBtn2", Bitmap, &TCalcEngine::BitBtn2Click},
    {"root", "BitBtn3", Bitmap, &TCalcEngine::BitBtn3Click},
    {"pow", "BitBtn4", Bitmap, &TCalcEngine::BitBtn4Click},
    {"exp", "BitBtn5", Bitmap, &TCalcEngine::BitBtn5Click},
    {"Deg", "RadioButton1", Radio, &TCalcEngine::RadioButton1Click},
    {"Rad", "RadioButton2", Radio, &TCalcEngine::RadioButton2Click},
    {"Grad", "RadioButton3", Radio, &TCalcEngine::RadioButton3Click},
}};

// Compares whole tokens, case included: "0" never finds the "00" row, and "deg" gives null
// although "Deg" exists.
const TKeyBinding* FindKeyByToken(std::string_view token) {
    const auto found = std::find_if(KeyBindings.begin(), KeyBindings.end(),
                                    [token](const TKeyBinding& key) { return key.Token == token; });
    // The end test comes first because the end iterator must not be dereferenced; the address
    // stays valid as long as the table does.
    return found == KeyBindings.end() ? nullptr : &*found;
}

// Control names are unique across the rows, so "BitBtn1" leads only to "sqrt".
const TKeyBinding* FindKeyByControl(std::string_view control) {
    const auto found =
        std::find_if(KeyBindings.begin(), KeyBindings.end(),
                     [control](const TKeyBinding& key) { return key.Control == control; });
    return found == KeyBindings.end() ? nullptr : &*found;
}

} // namespace quorvel
