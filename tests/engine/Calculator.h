#pragma once

#include "Engine.h"
#include "KeyTable.h"
#include "MemoryWindow.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace quorvel::test {

// An engine after activation on a window held in memory; keys are pressed by their driver tokens.
struct TCalculator {
    TMemoryWindow Window;
    TCalcEngine Engine;

    explicit TCalculator(char separator = ',') : Engine(Window, separator) {
        Engine.FormActivate();
    }

    // Presses each key in turn; a failing key throws and the keys after it are not pressed.
    TCalculator& Press(const std::string& keys) {
        std::istringstream tokens(keys);
        for (std::string token; tokens >> token;) {
            const TKeyBinding* key = FindKeyByToken(token);
            if (key == nullptr) {
                ADD_FAILURE() << "no key '" << token << "'";
                continue;
            }
            (Engine.*key->Click)();
        }
        return *this;
    }

    const std::string& Display() const { return Window.Display; }
    const TEngineState& State() const { return Engine.State(); }
};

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
