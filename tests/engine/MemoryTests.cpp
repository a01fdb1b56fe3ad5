/*
 * Checks the memory keys through the stored value, the lamp and the display. The memory is a
 * double while the display works at extended precision, and several expected values come from that
 * difference. The lamp has to agree with whether the memory is zero, also after a key that failed.
 */
#include "Calculator.h"
#include "Faults.h"

namespace quorvel::test {
namespace {

TEST(Memory, AddsSubtractsRecallsAndClears) {
    TCalculator calculator;
    calculator.Press("5 M-");
    EXPECT_EQ(calculator.State().MemoryValue, -5);
    EXPECT_TRUE(calculator.Window.LampLit());
    EXPECT_EQ(calculator.Display(), "5");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::MemorySubtract);

    calculator.Press("MR");
    EXPECT_EQ(calculator.Display(), "-5");
    calculator.Press("3"); // appended to the recalled text
    EXPECT_EQ(calculator.Display(), "-53");
    // The memory still holds -5 from M-, so adding the displayed -53 gives -58.
    calculator.Press("M+ MR");
    EXPECT_EQ(calculator.Display(), "-58");

    calculator.Press("MC");
    EXPECT_EQ(calculator.State().MemoryValue, 0);
    EXPECT_FALSE(calculator.Window.LampLit());
    EXPECT_EQ(calculator.Display(), "-58"); // MC neither reads nor changes the display
    EXPECT_EQ(calculator.State().LastKey, KeyCode::MemoryClear);
}

TEST(Memory, LampFollowsTheValue) {
    TCalculator calculator;
    calculator.Press(". 5 M+");
    EXPECT_TRUE(calculator.Window.LampLit());
    calculator.Press("M-");
    EXPECT_EQ(calculator.State().MemoryValue, 0);
    EXPECT_FALSE(calculator.Window.LampLit());
    EXPECT_TRUE(calculator.Window.Image2Visible);

    // 0,1 is rounded to a double in memory but subtracted at extended precision.
    calculator.Press("AC . 1 M+ M-");
    // The double nearest 0,1 is about 5,55E-18 too large. Subtracting the closer extended 0,1
    // leaves that error behind, so the lamp stays lit, whereas 0,5 is exact in binary and cancels
    // to zero.
    EXPECT_NE(calculator.State().MemoryValue, 0);
    EXPECT_TRUE(calculator.Window.LampLit());
    calculator.Press("MR");
    EXPECT_EQ(calculator.Display(), "5,54975987041018E-18");

    calculator.Press("5 M+ CE");
    EXPECT_TRUE(calculator.Window.LampLit()); // CE leaves the memory alone
    calculator.Press("AC");
    EXPECT_EQ(calculator.State().MemoryValue, 0);
    EXPECT_FALSE(calculator.Window.LampLit());
}

TEST(Memory, ZeroDisplayStopsAddAndSubtractButNotRecall) {
    TCalculator calculator;
    // CE zeroes the display but keeps the 7, so MR can show that neither ignored key touched it.
    calculator.Press("7 M+ CE");
    EXPECT_EQ(PressChangingNothing(calculator, "M+"), std::nullopt);
    EXPECT_EQ(PressChangingNothing(calculator, "M-"), std::nullopt);
    calculator.Press("MR");
    EXPECT_EQ(calculator.Display(), "7");
    calculator.Press("AC MR");
    EXPECT_EQ(calculator.Display(), "0");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::MemoryRecall);
    EXPECT_FALSE(calculator.Window.LampLit());
}

TEST(Memory, FailuresChangeNothing) {
    TCalculator calculator;
    calculator.Press("1 0 pow 3 0 8 = x 1 . 5 =");
    ASSERT_EQ(calculator.Display(), "1,5E308");
    // The first M+ fits, the second would reach 3E308. The two sign changes restore the display
    // and make ChangeSign the last key, so a failing M+ that recorded its own key would be
    // noticed.
    calculator.Press("M+ +/- +/-");
    EXPECT_EQ(PressChangingNothing(calculator, "M+"), "Floating point overflow");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::ChangeSign);
    EXPECT_TRUE(calculator.Window.LampLit());

    calculator.Press("AC 1 0 0 0 exp"); // beyond the double range
    const TEngineState beyond = calculator.State();
    // The memory is zero here, so the operand alone, about 1,97E434, is what cannot be stored.
    EXPECT_THROW(calculator.Press("M-"), EOverflow);
    EXPECT_EQ(calculator.State(), beyond);
    EXPECT_FALSE(calculator.Window.LampLit());

    calculator.Press("AC 5 +/- <-");
    EXPECT_THROW(calculator.Press("M+"), EConvertError);
    EXPECT_EQ(calculator.State().MemoryValue, 0);
}

} // namespace
} // namespace quorvel::test
