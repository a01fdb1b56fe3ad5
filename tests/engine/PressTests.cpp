// Pressing a key through the engine's one catch: what the error box would say, the angle switches,
// and the processor settings no key depends on.
#include "Calculator.h"
#include "Faults.h"

#include <cfenv>
#include <cstdint>
#include <utility>
#include <vector>
#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace quorvel::test {
namespace {

TEST(Press, ReturnsTheBoxTextOfAFailureAndNothingOtherwise) {
    TCalculator calculator;
    EXPECT_EQ(PressKeys(calculator.Engine, "5"), std::nullopt);
    EXPECT_EQ(PressKeys(calculator.Engine, ":"), std::nullopt);
    EXPECT_EQ(PressKeys(calculator.Engine, "0"), std::nullopt);
    EXPECT_EQ(PressKeys(calculator.Engine, "."), std::nullopt);
    EXPECT_EQ(PressKeys(calculator.Engine, "="), "Floating point division by zero.");
    EXPECT_EQ(calculator.Display(), "0,");
    calculator.Press("AC 5 +/- <-");
    EXPECT_EQ(PressKeys(calculator.Engine, "sqrt"), "'-' is not a valid floating point value.");
}

// The switch showing the unit in force is the selected one; the others select their unit.
TEST(Press, AnAngleSwitchSelectsItsUnitAndTheSelectedOneRunsNothing) {
    TCalculator calculator;
    int switches = 0;
    for (const TKeyBinding& key : KeyBindings) {
        if (key.Selects.Empty()) {
            continue;
        }
        ++switches;
        for (const TKeyBinding& other : KeyBindings) {
            if (!other.Selects.Empty() && &other != &key) {
                EXPECT_EQ(calculator.Engine.Press(other), std::nullopt);
                EXPECT_EQ(calculator.State().AngleUnit, other.Selects);
            }
        }
        EXPECT_EQ(calculator.Engine.Press(key), std::nullopt);
        EXPECT_EQ(calculator.State().AngleUnit, key.Selects) << key.Token;
        const TEngineState selected = calculator.State();
        EXPECT_EQ(calculator.Engine.Press(key), std::nullopt);
        EXPECT_EQ(calculator.State(), selected) << key.Token;
    }
    EXPECT_EQ(switches, 3); // Deg, Rad and Grad
}

// A pasted number stands in the display as if typed: the chain goes on with it, and nothing else
// changes. A refused text changes nothing at all, and the result says why.
TEST(Press, APastedNumberJoinsTheChain) {
    TCalculator calculator;
    calculator.Press("5 M+ +");
    const TEngineState before = calculator.State();
    EXPECT_EQ(calculator.Engine.Paste(" 3 "), TPasteResult(TPasteTaken{}));
    EXPECT_EQ(calculator.Display(), "3");
    TEngineState expected = before;
    expected.LastKey = KeyCode::Paste;
    EXPECT_EQ(calculator.State(), expected);
    EXPECT_TRUE(calculator.Window.LampLit());
    calculator.Press("=");
    EXPECT_EQ(calculator.Display(), "8");

    calculator.Press("7");
    EXPECT_EQ(calculator.Engine.Paste("1,5"), TPasteResult(TPasteTaken{})); // digits append
    calculator.Press("2");
    EXPECT_EQ(calculator.Display(), "1,52");

    const TEngineState now = calculator.State();
    const std::pair<const char*, TPasteRefusal> refused[] = {
        {"5 + 3", TPasteRefusal::NotANumber},
        {"", TPasteRefusal::Empty},
        {"1.2.3", TPasteRefusal::NotANumber},
        {"1E9999", TPasteRefusal::OutOfRange},
        {"\xFF", TPasteRefusal::NotANumber},
        {"12345678901234567890123456789012345678901234567890123456789012345",
         TPasteRefusal::TooLong},
    };
    for (const auto& [text, why] : refused) {
        EXPECT_EQ(calculator.Engine.Paste(text), TPasteResult(why)) << text;
        EXPECT_EQ(calculator.Display(), "1,52") << text;
        EXPECT_EQ(calculator.State(), now) << text;
    }
}

// What a pasted number writes is what the keys would have left, so the keys after it go on as
// after typing: "-0" then "5" is "5", as "0 5" is.
TEST(Press, KeysGoOnFromAPastedNumberAsFromATypedOne) {
    struct TCase {
        const char* Pasted;
        const char* Keys;
        const char* Display;
    };
    const TCase cases[] = {
        {"-0", "5", "5"},        {"\u22120", "5", "5"},    {"-0", "00", "0"},
        {"-0,00", "5", "0,005"}, {".5", "<-", "0,"},       {".5", "5", "0,55"},
        {"-.5", "+/-", "0,5"},   {"1,5E+3", "<-", "1,5E"}, {"1E05", "<-", "1E"},
        {"1E-05", "5", "1E-55"}, {"1E-0", "<-", "1E"},     {"\u22125", "+/-", "5"},
    };
    for (const TCase& one : cases) {
        TCalculator calculator;
        EXPECT_EQ(calculator.Engine.Paste(one.Pasted), TPasteResult(TPasteTaken{})) << one.Pasted;
        calculator.Press(one.Keys);
        EXPECT_EQ(calculator.Display(), one.Display) << one.Pasted << " then " << one.Keys;
    }
}

// Before FormActivate no unit is selected: the trigonometric keys fail instead of showing "0".
TEST(Press, TrigonometryWithoutAnAngleUnitFails) {
    TMemoryWindow window;
    TCalcEngine engine(window, ',');
    window.Display = "30";
    for (const char* token : {"sin", "cos", "tg", "ctg", "arcsin", "arccos", "arctg", "arcctg"}) {
        EXPECT_EQ(PressKeys(engine, token), "no angle unit is selected.") << token;
        EXPECT_EQ(window.Display, "30") << token;
    }
}

#if defined(__x86_64__)
// Puts back the floating-point environment a test changed, however the test ends.
class TFloatingPointGuard {
public:
    TFloatingPointGuard() { std::fegetenv(&Saved); }
    ~TFloatingPointGuard() { std::fesetenv(&Saved); }
    TFloatingPointGuard(const TFloatingPointGuard&) = delete;
    TFloatingPointGuard& operator=(const TFloatingPointGuard&) = delete;

private:
    std::fenv_t Saved;
};

// Everything as a library might leave the processor: exceptions unmasked, rounding toward zero,
// flush-to-zero and denormals-are-zero, and the x87 cut to 24 bits rounding up.
void SpoilFloatingPointSettings() {
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    _mm_setcsr(_mm_getcsr() | _MM_FLUSH_ZERO_ON | 0x0040 /* denormals are zero */ |
               _MM_ROUND_TOWARD_ZERO);
    std::uint16_t x87 = 0;
    __asm__ volatile("fnstcw %0" : "=m"(x87));
    x87 = static_cast<std::uint16_t>((x87 & ~0x0F00) | 0x0800); // 24 bits, rounding up
    __asm__ volatile("fldcw %0" : : "m"(x87));
}

// The box texts and displays after each key, with the settings spoilt before every key or not.
std::vector<std::string> Displays(const char* keys, const char* display, bool spoil) {
    TCalculator calculator;
    if (display != nullptr) {
        calculator.Window.Display = display;
    }
    std::vector<std::string> seen;
    ForEachToken(keys, [&](std::string_view token) {
        if (spoil) {
            SpoilFloatingPointSettings();
        }
        const std::optional<std::string> box = calculator.Engine.Press(KeyOf(token));
        seen.push_back(box.value_or("") + "|" + calculator.Display() +
                       (calculator.Window.LampLit() ? "|lamp" : ""));
    });
    return seen;
}

// The arithmetic is the engine's own integer code: no setting of the processor reaches a shown
// digit, a fault still comes back as a box text (never as SIGFPE), and a subnormal double stays
// one.
TEST(Press, ShowsTheSameWhateverTheProcessorSettings) {
    const TFloatingPointGuard guard;
    const std::pair<const char*, const char*> cases[] = {
        {"5 : 0 . =", nullptr},
        {"2 +/- sqrt", nullptr},
        {"1 0 pow 3 0 8 = x 1 0 =", nullptr},
        {"9 0 tg", nullptr},
        {"2 sqrt 1/x ln exp", nullptr},
        {"3 pow 5 3 2 = root 7 =", nullptr},
        {"3 0 sin cos tg ctg arcsin arccos arctg arcctg", nullptr},
        {"Rad 1 . 5 sin cos Grad 5 0 tg 1 arcctg", nullptr},
        {"1 7 0 h! : 1 0 pow 3 0 0 =", nullptr},
        {"M+ CE MR : 3 = x 3 =", "1E-310"},
        {"x 1 0 pow 1 5 +/- =", "1E-300"},
        {"sin M+ MR arctg", "1E-4940"},
        {"pi x 2 = % M- MR", nullptr},
    };
    for (const auto& [keys, display] : cases) {
        const std::vector<std::string> plain = Displays(keys, display, false);
        EXPECT_EQ(Displays(keys, display, true), plain) << keys;
    }

    // 1E-310 is a subnormal double: kept, M+ lights the lamp and MR shows it again.
    const std::vector<std::string> memory = Displays("M+ CE MR", "1E-310", true);
    EXPECT_EQ(memory.back(), "|9,99999999999997E-311|lamp");
}
#endif

} // namespace
} // namespace quorvel::test
