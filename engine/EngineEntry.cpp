#include "Engine.h"
#include "NumberText.h"

#include <string_view>

namespace quorvel {

namespace {

// Longer than typing allows, so digits typed after pi append nothing; parsing keeps what fits.
constexpr std::string_view PiDigitsAfterSeparator = "1415926535897932384626433832795";

std::int32_t Length(const std::string& text) {
    return static_cast<std::int32_t>(text.size());
}

} // namespace

// Only the four operation keys make the next typed character start a new number; after "=" or a
// function, digits are appended to the result shown.
void TCalcEngine::ClearBeforeTyping() {
    if (IsArithmeticCode(LastKey)) {
        Window.SetDisplayText("");
    }
}

// A digit key: appends its digit while the number is shorter than the input limit.
void TCalcEngine::DigitKey(char digit) {
    ClearBeforeTyping();
    const std::string text = Window.DisplayText();
    if (Length(text) < InputLimit) {
        Window.SetDisplayText(text + digit);
    }
    NormalizeEntry();
    LastKey = KeyCode::Digit(digit);
}

// "00": appends two zeros while both fit.
void TCalcEngine::Button11Click() {
    ClearBeforeTyping();
    if (Length(Window.DisplayText()) < InputLimit - 1) {
        if (Window.DisplayText() != "0") {
            Window.SetDisplayText(Window.DisplayText() + "00");
        }
        if (Window.DisplayText() == "0") {
            Window.SetDisplayText(Window.DisplayText() + "0");
        }
    }
    NormalizeEntry();
    LastKey = KeyCode::DoubleZero;
}

// The decimal separator: appended once.
void TCalcEngine::Button12Click() {
    ClearBeforeTyping();
    const std::string text = Window.DisplayText();
    if (Length(text) < InputLimit + 1 && text.find(DecimalSeparator) == std::string::npos) {
        Window.SetDisplayText(text + DecimalSeparator);
    }
    NormalizeEntry();
    LastKey = KeyCode::Separator;
}

// After typing: a leading zero goes, a leading separator gets one, and the display takes the
// focus.
void TCalcEngine::NormalizeEntry() {
    const std::string text = Window.DisplayText();
    if (text.size() > 1 && text[0] == '0' && text[1] != DecimalSeparator) {
        Window.SetDisplayText(text.substr(1)); // at most one leading zero goes
    }
    const std::string again = Window.DisplayText();
    if (!again.empty() && again[0] == DecimalSeparator) {
        Window.SetDisplayText("0" + again);
    }
    Window.FocusDisplay();
}

// Backspace: deletes the last character of whatever is shown; "0" stays as it is.
void TCalcEngine::BitBtn2Click() {
    std::string text = Window.DisplayText();
    if (text == "0") {
        return;
    }
    if (!text.empty()) {
        text.pop_back();
    }
    Window.SetDisplayText(text);
    LastKey = KeyCode::Backspace;
    if (text.empty()) {
        Window.SetDisplayText("0");
    }
}

// "+/-": negates the shown number in extended, not rounded to a double.
void TCalcEngine::Button15Click() {
    if (Window.DisplayText() == "0") {
        return;
    }
    const Extended value = Shown();
    if (value != 0) {
        Show(-value);
    }
    LastKey = KeyCode::ChangeSign;
}

// Pi: shows 31 decimals, more than typing allows.
void TCalcEngine::Button29Click() {
    Window.SetDisplayText("3" + std::string(1, DecimalSeparator) +
                          std::string(PiDigitsAfterSeparator));
    LastKey = KeyCode::Pi;
}

} // namespace quorvel
