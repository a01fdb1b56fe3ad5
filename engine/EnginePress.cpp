#include "Engine.h"
#include "Extended.h"
#include "Faults.h"
#include "KeyTable.h"
#include "PasteText.h"

#include <exception>

namespace quorvel {

namespace {

// Runs one action on the engine and turns its failure into the error box's text.
template <typename TAction> std::optional<std::string> Guarded(TAction&& action) {
    // The arithmetic's exponent range belongs to the thread, and a library loaded into the
    // process may have changed it: it is set afresh before every key.
    MakeFloatingPointSettings();
    try {
        action();
        return std::nullopt;
    } catch (const std::exception& failure) {
        return BoxText(failure.what());
    }
}

} // namespace

std::optional<std::string> TCalcEngine::Press(const TKeyBinding& key) {
    if (!key.Selects.Empty() && AngleUnit == key.Selects) {
        return std::nullopt; // clicking the selected switch runs nothing
    }
    return Guarded([this, &key] { (this->*key.Click)(); });
}

std::optional<std::string> TCalcEngine::Paste(std::string_view clipboard) {
    return Guarded([this, clipboard] {
        if (const std::optional<std::string> text =
                PastedDisplayText(clipboard, DecimalSeparator)) {
            Window.SetDisplayText(*text);
            LastKey = KeyCode::Paste;
        }
    });
}

} // namespace quorvel
