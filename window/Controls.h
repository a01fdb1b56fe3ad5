#pragma once

#include "KeyTable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorvel {

// A face as the layout names it and a height as it stores it: negative is the character height in
// pixels. No face means the window font.
struct TFontStyle {
    const char* Face = nullptr;
    int Height = 0;
    bool Bold = false;
    bool Italic = false;
    bool StrikeOut = false;
};

// Which control a row is. A key takes its name and kind from the engine's key table
// (engine/KeyTable.h) and keeps its row there; the other controls are the window's own.
struct TControlId {
    std::string_view Name;
    TControlKind Kind;
    std::size_t Key = NoKey; // the key's row in KeyBindings
};

// What a screen reader says of a control: its name in each language, and an English rendering
// of its hint (the Russian description is the hint itself). nullptr: nothing to say.
struct TSpoken {
    const char* English = nullptr;
    const char* Russian = nullptr;
    const char* Description = nullptr;
};

inline constexpr int NoTabStop = -1;

// One row per control of the stored layout, in the layout's order, which is also the stacking
// order: a later row lies above an earlier one.
struct TControlRow {
    TControlId Id;
    int Left, Top, Width, Height;
    const char* Caption; // the text (UTF-8), or the picture's resource for pictures and bitmap keys
    TFontStyle Font;
    const char* Hint; // nullptr: the control shows no hint
    int TabOrder;     // NoTabStop: the control never takes the focus
    TSpoken Spoken;
    std::u32string_view Characters = {}; // typed characters that click this key
    bool Visible = true;
    bool Checked = false; // the radio button selected in the stored layout
};

extern const TFontStyle WindowFont;
inline constexpr std::size_t ControlCount = 49;
extern const std::array<TControlRow, ControlCount> ControlTable;

// The rows of the controls that the window operations reach, found as the table compiles.
extern const std::size_t DisplayRow;   // Edit1
extern const std::size_t LitLampRow;   // Image1
extern const std::size_t UnlitLampRow; // Image2

} // namespace quorvel
