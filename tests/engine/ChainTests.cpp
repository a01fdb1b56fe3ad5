/*
 * Checks how operators chain, by what the display and the engine state hold after whole key
 * sequences. ExpectOutcomes gives each table row a fresh calculator, so no row depends on another.
 * Tests that look at state between presses, or after a throw, keep their own calculator and go on
 * pressing keys on it.
 */
#include "Calculator.h"
#include "Faults.h"

namespace quorvel::test {
namespace {

TEST(Chain, EvaluatesLeftToRightAndRepeatsEquals) {
    // In "2 + 3 x 4 = =", x first closes 2 + 3 to 5, = gives 20 and the second = repeats the times
    // 4. A digit typed after = extends the shown result: 15 becomes 154, the next = leaves it, and
    // one more adds 154 to itself.
    ExpectOutcomes({
        {"1 2 +", "12"},
        {"1 2 + 3", "3"},
        {"1 2 + 3 =", "15"},
        {"1 2 + 3 = =", "18"},
        {"1 2 + 3 = = =", "21"},
        {"2 + 3 x", "5"},
        {"2 + 3 x 4 =", "20"},
        {"2 + 3 x 4 = =", "80"},
        {"9 - 4 - 2 =", "3"},
        {"9 - 4 = =", "1"},
        {"5 =", "5"},
        {"5 = =", "5"},
        {"1 2 + 3 = 4", "154"},
        {"1 2 + 3 = 4 =", "154"},
        {"1 2 + 3 = 4 = =", "308"},
        {"1 2 + 3 = + 5 =", "20"},
        {"1 : 3 =", "0,333333333333333"},
        {"1 : 3 = =", "0,111111111111111"},
        {"5 + 3 CE 4 =", "4"},
        {"5 + 3 AC 4 =", "4"},
    });
}

TEST(Chain, RootAndPowerWaitForTheirDegree) {
    // Unlike +, root and pow put "0" in the display while they wait for the degree.
    ExpectOutcomes({
        {"8 root", "0"},
        {"8 root 3 =", "2"},
        {"2 pow 1 0 =", "1024"},
        {"2 pow 0 . 5 =", "1,4142135623731"},
        {"2 pow 1 0 + 1 =", "1025"},
        {"2 pow 1 0 = =", "1024"}, // root and power are not repeated
        {"8 root 0 =", "Floating point division by zero"},
        {"4 +/- root 2 =", "Invalid floating point operation"},
        {"8 +/- root 0 =", "Invalid floating point operation"}, // ln comes before 1 / 0
        {"0 . root 2 =", "Floating point division by zero"},
    });
}

// The seven keys that take a number from the display read "0" as the number 0.
TEST(Chain, TakesADisplayOfZeroAsTheNumberZero) {
    ExpectOutcomes({
        {"5 - 0 =", "5"},
        {"5 + 0 = + 1 =", "6"},
        {"5 : 0 =", "Floating point division by zero"},
        {"=", "0"},
        {"5 x 0 =", "0"},
        {"2 pow 0 =", "1"},
        {"0 +", "0"},
    });
    // A + on the untouched "0" is still a full operator press, recorded as last key and left
    // pending.
    TCalculator calculator;
    calculator.Press("+");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::Add);
    EXPECT_EQ(calculator.State().PendingOp, PendingCode::Add);
}

TEST(Chain, DivisionByZeroKeepsTheDisplayAndCanBeTriedAgain) {
    TCalculator calculator;
    // The trailing separator makes the display "0,", so a failing = that rewrote it as "0" would
    // show.
    calculator.Press("5 : 0 .");
    EXPECT_EQ(calculator.Display(), "0,");
    EXPECT_THROW(calculator.Press("="), EZeroDivide);
    EXPECT_EQ(calculator.Display(), "0,");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::Separator);
    EXPECT_EQ(calculator.State().Operand, 0);
    EXPECT_EQ(calculator.State().Accumulator, 5);
    EXPECT_THROW(calculator.Press("="), EZeroDivide);
    // The first backspace leaves "0", the second does nothing there, and 2 replaces it. The kept 5
    // and pending division then give 5 : 2.
    calculator.Press("<- <- 2 =");
    EXPECT_EQ(calculator.Display(), "2,5");
}

TEST(Chain, AFailureInApplyPendingKeepsOnlyTheNewOperand) {
    TCalculator calculator;
    calculator.Press("4 +/- root 2");
    const TEngineState before = calculator.State();
    EXPECT_THROW(calculator.Press("="), EInvalidOp);
    // Comparing the whole state with a copy that differs in one field also catches a change to any
    // other field.
    TEngineState expected = before;
    expected.Operand = 2;
    EXPECT_EQ(calculator.State(), expected);
    EXPECT_EQ(calculator.Display(), "2");
}

TEST(Chain, AnUnreadableDisplayChangesNothing) {
    TCalculator calculator;
    // Backspace takes the 5 out of "-5" and leaves a bare minus sign, which does not parse.
    calculator.Press("7 + 5 +/- <-");
    ASSERT_EQ(calculator.Display(), "-");
    for (const char* key : {"+", "-", "x", ":", "=", "root", "pow"}) {
        EXPECT_EQ(PressChangingNothing(calculator, key), "'-' is not a valid floating point value")
            << key;
    }
}

TEST(Chain, OverflowOfTheAccumulatorKeepsItsValue) {
    TCalculator calculator;
    // 1e300 x 1e9 is 1e309, past the largest double of about 1.8e308.
    calculator.Press("1 0 pow 3 0 0 = x 1 0 0 0 0 0 0 0 0 0");
    EXPECT_THROW(calculator.Press("="), EOverflow);
    EXPECT_EQ(calculator.State().Accumulator, 1e300);
    EXPECT_EQ(calculator.State().Operand, 1e9);
    EXPECT_EQ(calculator.Display(), "1000000000");
}

TEST(Chain, OverflowInARepeatedEqualsKeepsTheReloadedAccumulator) {
    TCalculator calculator;
    calculator.Press("1 0 pow 3 0 0 = x 1 0 0 0 0 0 0 0 =");
    ASSERT_EQ(calculator.Display(), "1E307");
    // The repeat multiplies the shown 1E307 by the kept 1e7; 1e314 does not fit a double.
    EXPECT_THROW(calculator.Press("="), EOverflow);
    EXPECT_EQ(calculator.Display(), "1E307");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::Equals);
    EXPECT_EQ(calculator.State().Operand, 1e307);
    EXPECT_EQ(calculator.State().Accumulator, 1e307);
    EXPECT_EQ(calculator.State().RepeatOperand, 1e7);
    EXPECT_EQ(calculator.State().NewChain, 1);
    EXPECT_EQ(calculator.State().EqualsDone, 1);
}

} // namespace
} // namespace quorvel::test
