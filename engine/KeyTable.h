#pragma once

#include "Engine.h"

#include <array>
#include <string_view>

namespace quorvel {

enum class TControlKind { PushButton, BitmapButton, RadioButton };

// One row per clickable control: the driver's token, the window's control and its handler.
struct TKeyBinding {
    std::string_view Token;
    std::string_view Control;
    TControlKind Kind;
    void (TCalcEngine::*Click)();
};

extern const std::array<TKeyBinding, 45> KeyBindings;

const TKeyBinding* FindKeyByToken(std::string_view token);
const TKeyBinding* FindKeyByControl(std::string_view control);

} // namespace quorvel
