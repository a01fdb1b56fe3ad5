#include "Calculator.h"
#include "Faults.h"

namespace quorvel::test {
namespace {

TEST(Functions, ShowTheExtendedResult) {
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

// The last digit of e to a large power depends on how it is computed; the magnitude does not.
TEST(Functions, ExponentialReachesTheTopOfTheExtendedRange) {
    const std::string shown = Outcome("1 1 3 5 6 exp");
    EXPECT_EQ(shown.substr(0, 15), "7,0491457999856") << shown;
    EXPECT_EQ(shown.substr(shown.size() - 5), "E4931") << shown;
}

TEST(Functions, ReportTheirFaults) {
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
    TCalculator calculator;
    calculator.Press("1 7 1");
    EXPECT_THROW(calculator.Press("h!"), EOverflow);
    EXPECT_EQ(calculator.State().LastKey, KeyCode::Digit('1'));
    EXPECT_EQ(calculator.Display(), "171");
}

} // namespace
} // namespace quorvel::test
