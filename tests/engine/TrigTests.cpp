/*
 * Runs the trigonometric keys in degrees, grads and radians and checks what the display or the
 * failure says. Three tests are tables of key sequences, each paired with its expected outcome,
 * handed to ExpectOutcomes. The other two drive a TCalculator directly, because they compare its
 * state around a unit switch or a failing key. A row that names no unit counts in degrees.
 */
#include "Calculator.h"
#include "Faults.h"

namespace quorvel::test {
namespace {

// A digit typed after a result appends to it: sin 30 shows 0,5, so a following 5 gives 0,55.
TEST(Trigonometry, WorksInDegrees) {
    ExpectOutcomes({
        {"3 0 sin", "0,5"},
        {"6 0 cos", "0,5"},
        {"9 0 sin", "1"},
        {"4 5 tg", "1"},
        {"1 8 0 sin", "0"},
        {"9 0 cos", "0"},
        {"2 7 0 cos", "0"},
        {"3 6 0 sin", "0"},
        {"0 tg", "0"},
        {"9 0 ctg", "0"},
        {"1 8 0 tg", "0"},
        {"4 5 ctg", "1"},
        {"1 arcsin", "90"},
        {"1 +/- arcsin", "-90"},
        {". 5 arcsin", "30"},
        {"1 arccos", "0"},
        {"0 arccos", "90"},
        {"1 +/- arccos", "180"},
        {". 5 +/- arccos", "120"},
        {"1 arctg", "45"},
        {"1 0 pow 3 0 0 = arctg", "90"},
        {"1 arcctg", "45"},
        {"1 +/- arcctg", "-45"},
        {"2 arcctg", "26,565051177078"},
        {"1 0 pow 1 5 +/- = arcsin", "5,72957795130823E-14"},
        {"3 0 sin 5", "0,55"},
    });
}

// Some failures arise before the function itself: e^11356 is about 7E4931, and multiplying it by
// pi already leaves the range. In the backspace row only the minus sign remains to be read as a
// number.
TEST(Trigonometry, ReportsItsFaults) {
    ExpectOutcomes({
        {"9 0 tg", "Floating point division by zero"},
        {"2 7 0 tg", "Floating point division by zero"},
        {"1 8 0 ctg", "Floating point division by zero"},
        {"3 6 0 ctg", "Floating point division by zero"},
        {"0 ctg", "Floating point division by zero"},
        {"1 . 5 arcsin", "Invalid floating point operation"},
        {"1 . 5 +/- arccos", "Invalid floating point operation"},
        {"0 arcctg", "Floating point division by zero"},
        {"5 +/- <- sin", "'-' is not a valid floating point value"},
        {"1 1 3 5 6 exp sin", "Floating point overflow"},    // x times pi overflows
        {"1 0 0 0 0 exp arcsin", "Floating point overflow"}, // x times x overflows
    });
}

// Tiny results show as 0 after conversion to the unit: 1E-14 vanishes and 1,1E-14 stays. So arcsin
// of 1E-15 is 0 here but 5,7E-14 in degrees. In the last row 30 appends to 180, and 18030 degrees
// is 50 turns plus 30.
TEST(Trigonometry, WorksInGradsAndRadians) {
    ExpectOutcomes({
        {"Grad 1 00 sin", "1"},
        {"Grad 2 00 cos", "-1"},
        {"Grad 1 00 tg", "Floating point division by zero"},
        {"Grad 1 arctg", "50"},
        {"Grad 2 arcctg", "29,5167235300867"},
        {"Grad 0 ctg", "Floating point division by zero"},
        {"Rad 0 ctg", "Floating point division by zero"},
        {"Rad pi : 2 = tg", "Floating point division by zero"},
        {"Rad pi + sin", "0"},
        {"Rad 1 arcsin", "1,5707963267949"},
        {"Rad 1 0 pow 1 4 +/- = sin", "0"},
        {"Rad 1 0 pow 1 4 +/- = x 1 . 1 = sin", "1,1E-14"},
        {"Rad 1 0 pow 1 5 +/- = arcsin", "0"},
        {"Rad 1 0 pow 1 9 = cos", "0"},
        {"Rad 1 0 pow 1 9 = tg", "Invalid floating point operation"},
        {"Rad 1 8 0 Deg 3 0 sin", "0,5"},
    });
}

TEST(Trigonometry, SwitchingTheUnitKeepsTheDisplayAndKeyCode) {
    TCalculator calculator;
    calculator.Press("1 8 0");
    const TEngineState before = calculator.State();
    calculator.Engine.RadioButton2Click();
    EXPECT_EQ(calculator.Display(), "180");
    EXPECT_EQ(calculator.State().AngleUnit, AngleCode::Radians);
    EXPECT_EQ(calculator.State().LastKey, before.LastKey);
    // The kept 180 is now read as radians: less 28 full turns it leaves about 4,0708, whose sine
    // is -0,80115.
    calculator.Press("sin");
    EXPECT_EQ(calculator.Display(), "-0,80115263573383");
    calculator.Engine.RadioButton3Click();
    EXPECT_EQ(calculator.State().AngleUnit, AngleCode::Grads);
    calculator.Engine.RadioButton1Click();
    EXPECT_EQ(calculator.State().AngleUnit, AngleCode::Degrees);
}

TEST(Trigonometry, FailuresLeaveTheStateAsItWas) {
    const std::pair<const char*, const char*> cases[] = {
        {"9 0", "tg"}, {"0", "ctg"}, {"2", "arcsin"}, {"2", "arccos"}, {"0", "arcctg"},
    };
    for (const auto& [keys, key] : cases) {
        // A new calculator for each case, since digits would append to the number a failure
        // leaves: 90, then 0, would make 900.
        TCalculator calculator;
        calculator.Press(keys);
        const std::optional<std::string> failure = PressChangingNothing(calculator, key);
        // No failure at all equals neither text, so a key that succeeds fails here too.
        EXPECT_TRUE(failure == EInvalidOp().what() || failure == EZeroDivide().what()) << key;
    }
}

} // namespace
} // namespace quorvel::test
