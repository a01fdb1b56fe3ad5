/*
 * Runs the function keys, with pow and root, as written key sequences and compares the display
 * text or fault message at the end of each. Most tests pass tables to ExpectOutcomes. Those about
 * state press keys on their own TCalculator, where PressChangingNothing gives no message for a key
 * that is quietly ignored and the fault's text for one that fails.
 */
#include "Calculator.h"
#include "Faults.h"

namespace quorvel::test {
namespace {

TEST(Functions, ShowTheExtendedResult) {
    // Percent is a plain division by 100, so 200 + 5 % gives 200,05 and not 210. A digit typed
    // after a result is appended to it: 9 sqrt shows 3, and 5 turns that into 35.
    ExpectOutcomes({
        {"1 6 sqrt", "4"},
        {"2 sqrt", "1,4142135623731"},
        {"4 1/x", "0,25"},
        {"3 1/x", "0,333333333333333"},
        {"1 ln", "0"},
        {"1 0 ln", "2,30258509299405"},
        {"1 exp", "2,71828182845905"},
        {"0 exp", "1"},
        {"1 0 0 0 exp", "1,97007111401705E434"},
        {"1 0 0 0 exp ln", "1000"},
        {"1 2 0 0 0 +/- exp", "0"},
        {"0 %", "0"},
        {"5 %", "0,05"},
        {"2 00 + 5 % =", "200,05"},
        {"9 + 1 6 sqrt =", "13"},
        {"9 sqrt 5", "35"},
    });
}

TEST(Functions, ExponentialReachesTheTopOfTheExtendedRange) {
    // e^11357 would be about 1,92E4932, above the largest extended value of about 1,19E4932, so
    // 11356 is the last whole exponent that works.
    EXPECT_EQ(Outcome("1 1 3 5 6 exp"), "7,04914579998567E4931");
}

// Results next to a boundary of the display's rounding: a step one unit off the correctly rounded
// value shows another last digit, as the processor's own functions did (in the comments).
TEST(Functions, ShowTheCorrectlyRoundedLastDigit) {
    // Without Rad or Grad the angle is in degrees: 4496,22 less twelve turns of 360 leaves 176,22,
    // whose sine is about 0,0659.
    ExpectOutcomes({
        {"4 4 3 . 7 1 ln", "6,09517119588162"},             // ...163
        {"3 1 9 5 . 9 exp", "9,15660994879679E1387"},       // 9,1566099487968E1387
        {"3 1 5 . 1 1 1 +/- exp", "1,40939106199897E-137"}, // ...898E-137
        {"4 4 9 6 . 2 2 sin", "0,0659255979513778"},        // ...779
        {"Rad 5 8 1 5 . 0 8 sin", "0,00800170931678085"},   // ...084
        {"Grad 1 3 9 4 . 9 4 sin", "0,0793986331941065"},   // ...064
        {"2 6 0 6 . 6 9 cos", "0,057738269599535"},         // 0,0577382695995349
        {"Rad 8 3 4 cos", "-0,0927161757483436"},           // ...435
        {"Grad 2 0 9 5 . 2 7 cos", "0,0742303267363879"},   // ...878
        {"2 2 5 3 . 3 3 arctg", "89,9745728429695"},        // ...694
        {"Rad 1 1 7 6 6 4 7 arctg", "1,57079547692234"},    // ...233
        {"Grad 1 0 6 4 1 . 2 arctg", "99,994017406209"},    // 99,9940174062089
        {"3 pow 5 3 2 =", "6,73763547702909E253"},          // 6,7376354770291E253
        {"3 pow 1 5 5 =", "8,99072018635358E73"},           // ...359E73
        {"9 8 2 . 8 root 3 =", "9,94233477806082"},         // ...081
        {"2 5 3 0 7 root 6 =", "5,41842971348294"},         // ...295
    });
}

TEST(Functions, ReportTheirFaults) {
    // Zero is a pole of ln and 1/x and counts as a division by zero, while a negative argument is
    // invalid. e^1000 can be displayed, but + overflows on it because it lies beyond the double
    // range. Deleting the 5 of -5 leaves a lone minus, which fails as a conversion.
    ExpectOutcomes({
        {"4 +/- sqrt", "Invalid floating point operation"},
        {"1/x", "Floating point division by zero"},
        {"0 . 1/x", "Floating point division by zero"},
        {"ln", "Floating point division by zero"},
        {"1 +/- ln", "Invalid floating point operation"},
        {"1 1 3 5 7 exp", "Floating point overflow"},
        {"1 0 0 0 exp +", "Floating point overflow"},
        {"5 +/- <- exp", "'-' is not a valid floating point value"},
    });
}

TEST(Functions, ZeroStopsSquareRootAndFactorialOnly) {
    TCalculator calculator;
    calculator.Press("5 + CE");
    EXPECT_EQ(PressChangingNothing(calculator, "sqrt"), std::nullopt);
    EXPECT_EQ(PressChangingNothing(calculator, "h!"), std::nullopt);
    calculator.Press("%");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::Percent);
    calculator.Press("exp");
    EXPECT_EQ(calculator.Display(), "1");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::Exponential);
}

TEST(Functions, FailuresLeaveDisplayAndKeyCode) {
    const std::pair<const char*, const char*> cases[] = {
        {". 4 +/-", "sqrt"},  {". 4 +/-", "ln"}, {"0 .", "1/x"},     {"0 .", "ln"},
        {"1 1 3 5 7", "exp"}, {"5 +/- <-", "%"}, {"5 +/- <-", "h!"},
    };
    for (const auto& [keys, key] : cases) {
        TCalculator calculator;
        calculator.Press(keys);
        EXPECT_NE(PressChangingNothing(calculator, key), std::nullopt) << keys << " " << key;
    }
}

TEST(Factorial, MultipliesInADoubleUpTo170) {
    // 170! is the last factorial below the double limit of about 1,8E308. The operand is read as
    // 32-bit integer text, so 5,0 fails although its value is whole. 1E19 reports the rounding
    // fault instead, which shows that rounding to 64 bits comes before the text is read.
    ExpectOutcomes({
        {"5 h!", "120"},
        {"2 h!", "2"},
        {"1 0 h!", "3628800"},
        {"1 7 0 h!", "7,25741561530799E306"},
        {"1 7 1 h!", "Floating point overflow"},
        {"2 1 4 7 4 8 3 6 4 7 h!", "Floating point overflow"},
        {"2 1 4 7 4 8 3 6 4 8 h!", "'2147483648' is not a valid integer value"},
        {"5 . 0 h!", "'5,0' is not a valid integer value"},
        {"5 . h!", "'5,' is not a valid integer value"},
        {"1 0 pow 1 5 = h!", "'1E15' is not a valid integer value"},
        {"1 0 pow 1 9 = h!", "Invalid floating point operation"},
        {"1 0 pow 1 9 = +/- h!", "Invalid floating point operation"},
    });
}

TEST(Factorial, DoesNothingForOneFractionsAndNegatives) {
    for (const char* keys : {"1", "2 . 5", "3 +/-", "0 . 5"}) {
        TCalculator calculator;
        calculator.Press(keys);
        EXPECT_EQ(PressChangingNothing(calculator, "h!"), std::nullopt) << keys;
    }
    // Unlike the ignored operands above, 171 raises a fault, yet the key code must still be that
    // of the last digit.
    TCalculator calculator;
    calculator.Press("1 7 1");
    EXPECT_THROW(calculator.Press("h!"), EOverflow);
    EXPECT_EQ(calculator.State().LastKey, KeyCode::Digit('1'));
    EXPECT_EQ(calculator.Display(), "171");
}

} // namespace
} // namespace quorvel::test
