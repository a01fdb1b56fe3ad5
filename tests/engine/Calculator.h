#pragma once

#include "Engine.h"
#include "EngineKeys.h"
#include "MemoryWindow.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace quorvel {

// A code prints as its text when a comparison fails.
template <typename TKind> void PrintTo(TCode<TKind> code, std::ostream* out) {
    *out << '"' << code.Text() << '"';
}

inline void PrintTo(TPasteRefusal refusal, std::ostream* out) {
    constexpr const char* Names[] = {"Empty", "TooLong", "NotANumber", "OutOfRange"};
    *out << Names[static_cast<int>(refusal)];
}

} // namespace quorvel

namespace quorvel::test {

// An engine after activation on a window held in memory; keys are pressed by their driver tokens.
struct TCalculator {
    TMemoryWindow Window;
    TCalcEngine Engine;

    explicit TCalculator(char separator = ',') : Engine(Window, separator) {
        Engine.FormActivate();
    }

    // Runs each key's handler in turn, outside the engine's catch: a failing key throws its own
    // exception and the keys after it are not pressed.
    TCalculator& Press(const std::string& keys) {
        ForEachToken(keys, [this](std::string_view token) { (Engine.*KeyOf(token).Click)(); });
        return *this;
    }

    const std::string& Display() const { return Window.Display; }
    const TEngineState& State() const { return Engine.State(); }
};

// Presses one key and checks that it changed nothing: not a state variable, not the display and
// not the lamp. Returns the failure's message, or nothing when the key ran to its end.
inline std::optional<std::string> PressChangingNothing(TCalculator& calculator,
                                                       const std::string& key) {
    const TEngineState state = calculator.State();
    const TMemoryWindow window = calculator.Window;
    std::optional<std::string> failure;
    try {
        calculator.Press(key);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    EXPECT_EQ(calculator.State(), state) << key;
    EXPECT_EQ(calculator.Display(), window.Display) << key;
    EXPECT_EQ(calculator.Window.LampLit(), window.LampLit()) << key;
    return failure;
}

// The display after the keys, or the failure's message when one of them fails.
inline std::string Outcome(const std::string& keys, char separator = ',') {
    TCalculator calculator(separator);
    try {
        calculator.Press(keys);
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return calculator.Display();
}

struct TKeysCase {
    const char* Keys;
    const char* Expected; // display text, or the failure's message
};

inline void ExpectOutcomes(std::initializer_list<TKeysCase> cases, char separator = ',') {
    for (const TKeysCase& one : cases) {
        EXPECT_EQ(Outcome(one.Keys, separator), one.Expected) << "keys: " << one.Keys;
    }
}

} // namespace quorvel::test
