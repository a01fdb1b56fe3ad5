#pragma once

#include "Engine.h"
#include "KeyTable.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel::test {

// Calls `use` with each driver token of a line of them, "1 2 + 3 =", in turn.
template <typename TUse> void ForEachToken(std::string_view tokens, TUse&& use) {
    constexpr std::string_view spaces = " \t\n";
    for (std::size_t start = tokens.find_first_not_of(spaces); start != std::string_view::npos;) {
        const std::size_t end = std::min(tokens.find_first_of(spaces, start), tokens.size());
        use(tokens.substr(start, end - start));
        start = tokens.find_first_not_of(spaces, end);
    }
}

// The key a driver token names. A token that names none throws, saying so: a test with a
// misspelt token stops there instead of pressing fewer keys.
inline const TKeyBinding& KeyOf(std::string_view token) {
    const TKeyBinding* key = FindKeyByToken(token);
    if (key == nullptr) {
        throw std::invalid_argument("no key '" + std::string(token) + "'");
    }
    return *key;
}

// Presses the keys of a line of driver tokens through the engine's one catch, as the window does:
// a key that fails keeps what it changed, and the keys after it still run. Returns the box text
// of the last key, or nothing when it ran to its end.
inline std::optional<std::string> PressKeys(TCalcEngine& engine, std::string_view tokens) {
    std::optional<std::string> failure;
    ForEachToken(tokens, [&](std::string_view token) { failure = engine.Press(KeyOf(token)); });
    return failure;
}

} // namespace quorvel::test
