#pragma once

#include <array>

namespace quorvel {

enum class TControlType { Picture, Notice, PushButton, BitmapButton, Display, RadioButton };

// A face as the layout names it and a height as it stores it: negative is the character height in
// pixels. No face means the window font.
struct TFontStyle {
    const char* Face = nullptr;
    int Height = 0;
    bool Bold = false;
    bool Italic = false;
    bool StrikeOut = false;
};

inline constexpr int NoTabStop = -1;

// One row per control of the stored layout, in the layout's order, which is also the stacking
// order: a later row lies above an earlier one.
struct TControlRow {
    const char* Name;
    TControlType Type;
    int Left, Top, Width, Height;
    const char*
        Caption; // the text (UTF-8), or the picture's resource for pictures and bitmap buttons
    TFontStyle Font;
    const char* Hint; // nullptr: the control shows no hint
    int TabOrder;     // NoTabStop: the control never takes the focus
    bool Visible = true;
    bool Checked = false; // the radio button selected in the stored layout
};

extern const TFontStyle WindowFont;
extern const std::array<TControlRow, 49> ControlTable;

// Registers the pictures the table names, which are resources of this static library.
void LoadPictureResources();

} // namespace quorvel
