// Drives the engine through a key sequence from any display text and checks after every key what
// must hold whatever was pressed: the numbers kept stay finite and read back as they were written,
// the lamp follows the memory, and a failing key changes only what its failure may change.
//
// Input: one byte choosing the separator (itself when usable, else "," or "."), one byte giving
// the length of the start display text ("0" when 0), that text, then one byte per key: its row
// in KeyBindings, modulo their count.
#include "Engine.h"
#include "Extended.h"
#include "Faults.h"
#include "FuzzCheck.h"
#include "KeyTable.h"
#include "MemoryWindow.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

using namespace quorvel;
using namespace quorvel::fuzz;

namespace {

// What a failing key may have changed before its failing step.
enum class TFailureRule {
    Never,   // the key cannot fail
    Nothing, // it fails before changing anything
    Chain,   // a fault in the pending operation keeps the new Operand
    Equals,  // as Chain, and a fault in the repetition also keeps the reloaded Accumulator
};

// A key's row, named by its driver token; a token the key table lacks does not compile.
consteval std::size_t Row(std::string_view token) {
    const std::size_t row = KeyIndexOfToken(token);
    if (row == NoKey) {
        throw "no key with that token in the engine's key table";
    }
    return row;
}

// Keys named by their tokens, each checked as it compiles.
class TKeySet {
public:
    consteval TKeySet(std::initializer_list<std::string_view> tokens) {
        for (const std::string_view token : tokens) {
            Rows[Row(token)] = true;
        }
    }

    bool Holds(std::size_t row) const { return Rows[row]; }

private:
    std::array<bool, NoKey> Rows{};
};

constexpr TKeySet NeverFail{"0", "1",  "2",  "3",  "4",  "5",  "6",  "7",   "8",   "9",   "00",
                            ".", "<-", "pi", "CE", "AC", "MC", "MR", "Deg", "Rad", "Grad"};
constexpr TKeySet FailInTheChain{"+", "-", "x", ":", "root", "pow"};
constexpr TKeySet ChangeTheMemory{"MC", "M+", "M-", "AC"};
// Keys that do not write a formatted number into the display when they succeed.
constexpr TKeySet ShowNoFormattedNumber{"0",  "1",   "2",   "3",    "4",    "5",   "6",  "7",
                                        "8",  "9",   "00",  ".",    "<-",   "pi",  "CE", "AC",
                                        "MC", "Deg", "Rad", "Grad", "root", "pow", "M+", "M-"};

TFailureRule RuleFor(std::size_t row) {
    if (NeverFail.Holds(row)) {
        return TFailureRule::Never;
    }
    if (FailInTheChain.Holds(row)) {
        return TFailureRule::Chain;
    }
    return row == Row("=") ? TFailureRule::Equals : TFailureRule::Nothing;
}

bool IsPendingCode(TPendingCode code) {
    return code.Empty() || IsArithmeticCode(code) || code == PendingCode::Root ||
           code == PendingCode::Power;
}

// Aborts naming the key and what broke; the message is built only then, the checks run per key.
void Require(bool holds, std::size_t row, const char* what) {
    if (!holds) {
        Broken("'" + std::string(KeyBindings[row].Token) + "': " + what);
    }
}

struct TSnapshot {
    TEngineState State;
    std::string Display;
    bool Image1Visible;
    bool Image2Visible;
};

TSnapshot Take(const TCalcEngine& engine, const TMemoryWindow& window) {
    return {engine.State(), window.Display, window.Image1Visible, window.Image2Visible};
}

// The display text read as a number and stored into a double, as the chain keys do first.
std::optional<double> StoredDisplay(const std::string& display, char separator) {
    try {
        double value = 0;
        StoreDouble(Parse(display, separator), value);
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void CheckFailure(std::size_t row, const TSnapshot& before, const TSnapshot& after,
                  char separator) {
    const TFailureRule rule = RuleFor(row);
    Require(rule != TFailureRule::Never, row, "failed");
    Require(after.Display == before.Display, row, "failed and changed the display");
    Require(after.Image1Visible == before.Image1Visible &&
                after.Image2Visible == before.Image2Visible,
            row, "failed and changed the lamp");
    // The chain keys and "=" first store the display into Operand; only that step can fail
    // before anything has changed.
    const std::optional<double> operand =
        rule == TFailureRule::Nothing ? std::nullopt : StoredDisplay(before.Display, separator);
    if (!operand.has_value()) {
        Require(after.State == before.State, row, "failed and changed the engine's state");
        return;
    }
    // Then the pending operation failed, or a repeated "=" after reloading the Accumulator.
    const bool pendingApplied = before.State.NewChain == 0 && before.State.EqualsDone == 0 &&
                                !before.State.PendingOp.Empty();
    const bool repeated = rule == TFailureRule::Equals && before.State.LastKey == KeyCode::Equals &&
                          IsArithmeticCode(before.State.PendingOp);
    TEngineState expected = before.State;
    expected.Operand = *operand;
    if (pendingApplied || !repeated) {
        Require(pendingApplied && after.State == expected, row,
                "failed and kept other than the new Operand");
        return;
    }
    expected.Accumulator = *operand;
    expected.NewChain = 1;
    expected.EqualsDone = 1;
    Require(after.State == expected, row,
            "failed in its repetition and kept other than Operand and the reloaded Accumulator");
}

void CheckState(std::size_t row, const TSnapshot& before, const TSnapshot& after,
                std::size_t longestDisplay, char separator) {
    const TEngineState& state = after.State;
    // A number the key left alone was checked when it was set (they all start as 0).
    const auto checkIfChanged = [separator](double now, double was, const char* name) {
        if (std::bit_cast<std::uint64_t>(now) != std::bit_cast<std::uint64_t>(was)) {
            CheckDoubleRoundTrip(now, separator, name);
        }
    };
    const TEngineState& was = before.State;
    checkIfChanged(state.Accumulator, was.Accumulator, "Accumulator");
    checkIfChanged(state.Operand, was.Operand, "Operand");
    checkIfChanged(state.RepeatOperand, was.RepeatOperand, "RepeatOperand");
    checkIfChanged(state.MemoryValue, was.MemoryValue, "MemoryValue");

    Require(after.Image1Visible != after.Image2Visible, row, "the lamp is half lit");
    Require(after.Image1Visible == (state.MemoryValue != 0), row,
            "the lamp does not follow the memory");
    if (!ChangeTheMemory.Holds(row)) {
        Require(state.MemoryValue == before.State.MemoryValue &&
                    std::signbit(state.MemoryValue) == std::signbit(before.State.MemoryValue),
                row, "the memory changed");
        Require(after.Image1Visible == before.Image1Visible, row, "the lamp changed");
    }

    Require(state.InputLimit == 15, row, "InputLimit changed");
    Require(state.NewChain == 0 || state.NewChain == 1, row, "NewChain is not 0 or 1");
    Require(state.EqualsDone == 0 || state.NewChain == 1, row, "EqualsDone without NewChain");
    Require(state.EqualsDone == 0 || state.EqualsDone == 1, row, "EqualsDone is not 0 or 1");
    Require(IsPendingCode(state.PendingOp), row, "unknown PendingOp");
    Require(state.AngleUnit == AngleCode::Degrees || state.AngleUnit == AngleCode::Radians ||
                state.AngleUnit == AngleCode::Grads,
            row, "unknown AngleUnit");
    Require(after.Display.size() <= longestDisplay, row, "the display grew past its bound");
}

// A formatted result reads back as the same text, except at the bottom of the extended range:
// there the text rounds to a subnormal value, which the format shows as 0.
void CheckShownNumber(std::size_t row, const std::string& display, char separator) {
    const auto broken = [&](const std::string& what) {
        Broken("after '" + std::string(KeyBindings[row].Token) + "': the result " +
               Quoted(display) + " " + what);
    };
    try {
        const Extended value = Parse(display, separator);
        const std::string again = Format(value, separator);
        if (again != display && !value.IsZeroOrSubnormal()) {
            broken("reads back as " + Quoted(again));
        }
    } catch (const EConvertError&) {
        broken("does not parse");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const char choice = static_cast<char>(data[0]);
    const char separator = IsUsableSeparator(choice) ? choice : (data[0] & 1 ? ',' : '.');
    const std::size_t startLength = std::min<std::size_t>(data[1], size - 2);
    const std::string start(reinterpret_cast<const char*>(data + 2), startLength);

    TMemoryWindow window;
    TCalcEngine engine(window, separator);
    engine.FormActivate();
    if (!start.empty()) {
        window.Display = start;
    }
    // Typing stops at 17 characters ("0" and 16), formatted numbers at 23, pi has 33; a start
    // text that begins with the separator gains a "0".
    const std::size_t longestDisplay = std::max<std::size_t>(start.size() + 1, 33);

    for (std::size_t i = 2 + startLength; i < size; ++i) {
        const std::size_t row = data[i] % KeyBindings.size();
        const TKeyBinding& key = KeyBindings[row];
        const TSnapshot before = Take(engine, window);
        const std::optional<std::string> failure = engine.Press(key);
        // Every number a key reads comes from the display; an invalid-number message quotes it.
        if (failure.has_value() && !IsFaultText(*failure) &&
            !SaysNotAFloat(*failure, before.Display) &&
            !(row == Row("h!") && SaysNotAnInteger(*failure, before.Display))) {
            Broken("'" + std::string(key.Token) + "': unexpected message " + Quoted(*failure));
        }
        const TSnapshot after = Take(engine, window);
        if (failure.has_value()) {
            CheckFailure(row, before, after, separator);
        } else if (!ShowNoFormattedNumber.Holds(row) && after.Display != before.Display) {
            CheckShownNumber(row, after.Display, separator);
        }
        CheckState(row, before, after, longestDisplay, separator);
    }
    return 0;
}
