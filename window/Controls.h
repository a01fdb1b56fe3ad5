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

// What a control of the window is; the keys are the last three kinds.
enum class TControlKind { Picture, Notice, Display, PushButton, BitmapButton, RadioButton };

constexpr bool IsKey(TControlKind kind) {
    return kind == TControlKind::PushButton || kind == TControlKind::BitmapButton ||
           kind == TControlKind::RadioButton;
}

// Which control a row is: its name in the layout, its kind and, for a key, the engine's key it
// presses, by the driver's token and by its row in KeyBindings.
struct TControlId {
    std::string_view Name;
    TControlKind Kind;
    std::string_view Token = {};
    std::size_t Key = NoKey;
};

// What a screen reader says of a control, in English, translated in the context "Controls": its
// name, and as its description a rendering of its hint (which Russian takes word for word).
// nullptr: nothing to say.
struct TSpoken {
    const char* Name = nullptr;
    const char* Description = nullptr;
};

inline constexpr const char* SpokenContext = "Controls";

inline constexpr int NoTabStop = -1;

// How a control is when the window is first shown.
enum class TAtStart {
    Shown,
    Hidden,
    Selected, // the radio button selected in the stored layout
};

// One row per control of the stored layout, in the layout's order, which is also the stacking
// order: a later row lies above an earlier one.
struct TControlRow {
    TControlId Id;
    int Left, Top, Width, Height;
    const char* Caption; // the text (UTF-8), or the picture's file in window/pictures/
    TFontStyle Font;
    const char* Hint; // nullptr: the control shows no hint
    int TabOrder;     // NoTabStop: the control never takes the focus
    TSpoken Spoken;
    std::u32string_view Characters = {}; // typed characters that click this key
    TAtStart AtStart = TAtStart::Shown;
};

extern const TFontStyle WindowFont;
inline constexpr std::size_t ControlCount = 49;
extern const std::array<TControlRow, ControlCount> ControlTable;

// The rows of the controls that the window operations reach, found as the table compiles.
extern const std::size_t DisplayRow;   // Edit1
extern const std::size_t LitLampRow;   // Image1
extern const std::size_t UnlitLampRow; // Image2
extern const std::size_t EqualsRow;    // Button14

// The row of a control by its name, and of a key's control by the key's token; nullptr when the
// table has none.
const TControlRow* FindControl(std::string_view name);
const TControlRow* FindKeyControl(std::string_view token);

} // namespace quorvel
