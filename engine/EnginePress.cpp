#include "Engine.h"
#include "Extended.h"
#include "Faults.h"
#include "KeyTable.h"

#include <exception>
#include <variant>

namespace quorvel {

namespace {

// Runs one action on the engine and turns its failure into the error box's text.
template <typename TAction> std::optional<std::string> Guarded(TAction&& action) {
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

TPasteResult TCalcEngine::Paste(std::string_view clipboard) {
    TPasteResult result = TPasteTaken{};
    const std::optional<std::string> failure = Guarded([this, clipboard, &result] {
        const TPasted pasted = PastedDisplayText(clipboard, DecimalSeparator);
        if (const auto* refusal = std::get_if<TPasteRefusal>(&pasted)) {
            result = *refusal;
            return;
        }
        Window.SetDisplayText(std::get<std::string>(pasted));
        LastKey = KeyCode::Paste;
    });
    if (failure) {
        return TPasteFailed{*failure};
    }
    return result;
}

} // namespace quorvel
