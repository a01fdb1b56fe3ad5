#pragma once

#include "Codes.h"
#include "Engine.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorvel {

// What a control of the window is; the keys are the last three kinds.
enum class TControlKind { Picture, Notice, Display, PushButton, BitmapButton, RadioButton };

constexpr bool IsKey(TControlKind kind) {
    return kind == TControlKind::PushButton || kind == TControlKind::BitmapButton ||
           kind == TControlKind::RadioButton;
}

// One row per key: the driver's token, the window's control, its kind and its click handler.
// Everything else known of a control (place, caption, font, hint, tab order, spoken names,
// keyboard characters) is in the window's control table, window/Controls.cpp, which is checked
// against this one when it compiles.
struct TKeyBinding {
    std::string_view Token;
    std::string_view Control;
    TControlKind Kind;
    void (TCalcEngine::*Click)();
    std::string_view Selects = {}; // an angle switch: the AngleUnit its handler sets
};

namespace KeyRows {
inline constexpr auto Push = TControlKind::PushButton;
inline constexpr auto Bitmap = TControlKind::BitmapButton;
inline constexpr auto Radio = TControlKind::RadioButton;
using E = TCalcEngine;

inline constexpr std::array<TKeyBinding, 45> Table{{
    {"1", "Button1", Push, &E::Button1Click},
    {"2", "Button2", Push, &E::Button2Click},
    {"3", "Button3", Push, &E::Button3Click},
    {"4", "Button4", Push, &E::Button4Click},
    {"5", "Button5", Push, &E::Button5Click},
    {"6", "Button6", Push, &E::Button6Click},
    {"7", "Button7", Push, &E::Button7Click},
    {"8", "Button8", Push, &E::Button8Click},
    {"9", "Button9", Push, &E::Button9Click},
    {"0", "Button10", Push, &E::Button10Click},
    {"00", "Button11", Push, &E::Button11Click},
    {".", "Button12", Push, &E::Button12Click},
    {"+", "Button13", Push, &E::Button13Click},
    {"=", "Button14", Push, &E::Button14Click},
    {"+/-", "Button15", Push, &E::Button15Click},
    {"CE", "Button16", Push, &E::Button16Click},
    {"AC", "Button17", Push, &E::Button17Click},
    {"-", "Button18", Push, &E::Button18Click},
    {":", "Button19", Push, &E::Button19Click},
    {"x", "Button20", Push, &E::Button20Click},
    {"MC", "Button21", Push, &E::Button21Click},
    {"M+", "Button22", Push, &E::Button22Click},
    {"M-", "Button23", Push, &E::Button23Click},
    {"MR", "Button24", Push, &E::Button24Click},
    {"h!", "Button25", Push, &E::Button25Click},
    {"1/x", "Button26", Push, &E::Button26Click},
    {"ln", "Button27", Push, &E::Button27Click},
    {"%", "Button28", Push, &E::Button28Click},
    {"pi", "Button29", Push, &E::Button29Click},
    {"cos", "Button30", Push, &E::Button30Click},
    {"sin", "Button31", Push, &E::Button31Click},
    {"tg", "Button32", Push, &E::Button32Click},
    {"ctg", "Button33", Push, &E::Button33Click},
    {"arcsin", "Button34", Push, &E::Button34Click},
    {"arccos", "Button35", Push, &E::Button35Click},
    {"arctg", "Button36", Push, &E::Button36Click},
    {"arcctg", "Button37", Push, &E::Button37Click},
    {"sqrt", "BitBtn1", Bitmap, &E::BitBtn1Click},
    {"<-", "BitBtn2", Bitmap, &E::BitBtn2Click},
    {"root", "BitBtn3", Bitmap, &E::BitBtn3Click},
    {"pow", "BitBtn4", Bitmap, &E::BitBtn4Click},
    {"exp", "BitBtn5", Bitmap, &E::BitBtn5Click},
    {"Deg", "RadioButton1", Radio, &E::RadioButton1Click, AngleCode::Degrees},
    {"Rad", "RadioButton2", Radio, &E::RadioButton2Click, AngleCode::Radians},
    {"Grad", "RadioButton3", Radio, &E::RadioButton3Click, AngleCode::Grads},
}};
} // namespace KeyRows

inline constexpr const std::array<TKeyBinding, 45>& KeyBindings = KeyRows::Table;

inline constexpr std::size_t NoKey = KeyBindings.size();

// The row of a key by one of its names; NoKey when there is none. Usable at compile time, so a
// table that names a key checks the name as it compiles.
constexpr std::size_t KeyIndex(std::string_view TKeyBinding::*name, std::string_view value) {
    for (std::size_t i = 0; i < KeyBindings.size(); ++i) {
        if (KeyBindings[i].*name == value) {
            return i;
        }
    }
    return NoKey;
}

constexpr std::size_t KeyIndexOfControl(std::string_view control) {
    return KeyIndex(&TKeyBinding::Control, control);
}

constexpr std::size_t KeyIndexOfToken(std::string_view token) {
    return KeyIndex(&TKeyBinding::Token, token);
}

constexpr const TKeyBinding* FindKeyByToken(std::string_view token) {
    const std::size_t row = KeyIndexOfToken(token);
    return row == NoKey ? nullptr : &KeyBindings[row];
}

constexpr const TKeyBinding* FindKeyByControl(std::string_view control) {
    const std::size_t row = KeyIndexOfControl(control);
    return row == NoKey ? nullptr : &KeyBindings[row];
}

} // namespace quorvel
