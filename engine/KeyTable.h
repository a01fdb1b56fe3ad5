#pragma once

#include "Codes.h"
#include "Engine.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorvel {

// One row per key: the driver's token, its click handler and, for an angle switch, the unit it
// selects. Everything the window knows of a key (its control's name and kind, place, caption,
// font, hint, tab order, spoken names, keyboard characters) is in the window's control table,
// window/Controls.cpp, which names each key by its token and is checked against this table when
// it compiles.
struct TKeyBinding {
    std::string_view Token;
    void (TCalcEngine::*Click)();
    TAngleCode Selects = {}; // an angle switch: the AngleUnit its handler sets
};

namespace KeyRows {
using E = TCalcEngine;

inline constexpr std::array<TKeyBinding, 45> Table{{
    {"1", &E::Button1Click},
    {"2", &E::Button2Click},
    {"3", &E::Button3Click},
    {"4", &E::Button4Click},
    {"5", &E::Button5Click},
    {"6", &E::Button6Click},
    {"7", &E::Button7Click},
    {"8", &E::Button8Click},
    {"9", &E::Button9Click},
    {"0", &E::Button10Click},
    {"00", &E::Button11Click},
    {".", &E::Button12Click},
    {"+", &E::Button13Click},
    {"=", &E::Button14Click},
    {"+/-", &E::Button15Click},
    {"CE", &E::Button16Click},
    {"AC", &E::Button17Click},
    {"-", &E::Button18Click},
    {":", &E::Button19Click},
    {"x", &E::Button20Click},
    {"MC", &E::Button21Click},
    {"M+", &E::Button22Click},
    {"M-", &E::Button23Click},
    {"MR", &E::Button24Click},
    {"h!", &E::Button25Click},
    {"1/x", &E::Button26Click},
    {"ln", &E::Button27Click},
    {"%", &E::Button28Click},
    {"pi", &E::Button29Click},
    {"cos", &E::Button30Click},
    {"sin", &E::Button31Click},
    {"tg", &E::Button32Click},
    {"ctg", &E::Button33Click},
    {"arcsin", &E::Button34Click},
    {"arccos", &E::Button35Click},
    {"arctg", &E::Button36Click},
    {"arcctg", &E::Button37Click},
    {"sqrt", &E::BitBtn1Click},
    {"<-", &E::BitBtn2Click},
    {"root", &E::BitBtn3Click},
    {"pow", &E::BitBtn4Click},
    {"exp", &E::BitBtn5Click},
    {"Deg", &E::RadioButton1Click, AngleCode::Degrees},
    {"Rad", &E::RadioButton2Click, AngleCode::Radians},
    {"Grad", &E::RadioButton3Click, AngleCode::Grads},
}};
} // namespace KeyRows

inline constexpr const std::array<TKeyBinding, 45>& KeyBindings = KeyRows::Table;

inline constexpr std::size_t NoKey = KeyBindings.size();

// The row of a key by its token; NoKey when there is none. Usable at compile time, so a table
// that names a key checks the name as it compiles.
constexpr std::size_t KeyIndexOfToken(std::string_view token) {
    for (std::size_t i = 0; i < KeyBindings.size(); ++i) {
        if (KeyBindings[i].Token == token) {
            return i;
        }
    }
    return NoKey;
}

constexpr const TKeyBinding* FindKeyByToken(std::string_view token) {
    const std::size_t row = KeyIndexOfToken(token);
    return row == NoKey ? nullptr : &KeyBindings[row];
}

} // namespace quorvel
