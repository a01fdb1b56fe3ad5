/*
 * Runs a key's handler or takes in a clipboard text, and hands failures back as values: an error
 * box text from Press, a refusal from Paste.
 */
#include "Engine.h"
#include "Faults.h"
#include "KeyTable.h"

#include <exception>
#include <variant>

namespace quorvel {

std::optional<std::string> TCalcEngine::Press(const TKeyBinding& key) {
    if (!key.Selects.Empty() && AngleUnit == key.Selects) {
        return std::nullopt; // clicking the selected switch runs nothing
    }
    // A failure becomes the error box's text.
    try {
        (this->*key.Click)();
        return std::nullopt;
    } catch (const std::exception& failure) {
        return BoxText(failure.what());
    }
}

TPasteResult TCalcEngine::Paste(std::string_view clipboard) {
    const TPasted pasted = PastedDisplayText(clipboard, DecimalSeparator);
    if (const auto* refusal = std::get_if<TPasteRefusal>(&pasted)) {
        return *refusal;
    }
    // A refusal has returned by now, so a refused paste changes neither the display nor LastKey.
    Window.SetDisplayText(std::get<std::string>(pasted));
    LastKey = KeyCode::Paste;
    return TPasteTaken{};
}

} // namespace quorvel
