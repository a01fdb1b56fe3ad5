/*
 * Checks how the entry keys edit the display: digits, separator, backspace, sign change and pi.
 * The display is text that later keys extend, cut or parse, so expected values are compared as
 * strings and a trailing separator counts. The tables use a fresh calculator for each row; the
 * other checks follow the last key code and the focus.
 */
#include "Calculator.h"
#include "Faults.h"

namespace quorvel::test {
namespace {

TEST(Entry, BuildsTheNumberInTheDisplay) {
    // A result can be typed on, as 3 from sqrt becomes 35, but after + or root a digit starts a
    // new number. A lone 0 is replaced, not extended.
    ExpectOutcomes({
        {"0", "0"},
        {"5", "5"},
        {".", "0,"},
        {"00", "0"},
        {"0 0 7", "7"},
        {". 0 5", "0,05"},
        {"1 . 5 .", "1,5"},
        {"1 00", "100"},
        {"5 + 0", "0"},
        {"5 + 0 5", "5"},
        {"5 + .", "0,"},
        {"5 + 00", "0"},
        {"5 + 7", "7"},
        {"1 2 + 3 = 7", "157"},
        {"9 sqrt 5", "35"},
        {"8 root 3", "3"},
        {"5 + 3 CE 0 0 1", "1"},
    });
}

TEST(Entry, StopsAtTheInputLimit) {
    // Digits stop at 15 characters, yet a separator is still taken there as a sixteenth. The 00
    // key adds both zeros or none.
    ExpectOutcomes({
        {"1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7", "123456789123456"},
        {"1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 .", "123456789123456,"},
        {"1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 . 7", "123456789123456,"},
        {"1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 . 00", "123456789123456,"},
        {"1 2 3 4 5 6 7 8 9 1 2 3 4 00", "123456789123400"},    // 13 characters take both zeros
        {"1 2 3 4 5 6 7 8 9 1 2 3 4 5 00", "12345678912345"},   // 14 take none
        {"1 2 3 4 5 6 7 8 9 1 2 3 4 . 5 6", "1234567891234,5"}, // "," counts too
        {"pi 5 00 .", "3,1415926535897932384626433832795"},
    });
}

TEST(Entry, SetsTheKeyCodeEvenWhenNothingIsAppended) {
    TCalculator calculator;
    calculator.Press("1 . 5 + 2");
    EXPECT_EQ(calculator.State().LastKey.Text(), "2"); // a digit key's code is its digit
    calculator.Press(".");
    calculator.Press(".");
    EXPECT_EQ(calculator.Display(), "2,");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::Separator);
}

TEST(Entry, TypingMovesTheFocusToTheDisplay) {
    // Each key needs a fresh calculator, since focus moved by an earlier key would hide one that
    // fails to move it.
    for (const char* key : {"1", "0", "00", "."}) {
        TCalculator calculator;
        ASSERT_EQ(calculator.Window.Focus, TMemoryWindow::TFocus::EqualsKey);
        calculator.Press(key);
        EXPECT_EQ(calculator.Window.Focus, TMemoryWindow::TFocus::Display) << key;
    }
    TCalculator calculator;
    calculator.Press("+ +/- <- pi CE AC =");
    EXPECT_EQ(calculator.Window.Focus, TMemoryWindow::TFocus::EqualsKey);
}

TEST(Backspace, DeletesTheLastCharacterOfWhateverIsShown) {
    // Backspace cuts text, not value: 15 decimals become 12, and "1,5" passes through "1," to "1".
    // A single remaining character becomes "0".
    ExpectOutcomes({
        {"5 <-", "0"},
        {"1 2 <-", "1"},
        {"1 . 5 <- <-", "1"},
        {"5 +/- <-", "-"},
        {"1 : 3 = <- <- <-", "0,333333333333"},
        {"pi <-", "3,141592653589793238462643383279"},
        {"5 +/- <- +", "'-' is not a valid floating point value"},
    });
    TCalculator calculator;
    calculator.Press("5 + <- <-");
    EXPECT_EQ(calculator.Display(), "0");
    calculator.Press("<-");
    EXPECT_EQ(calculator.State().LastKey,
              KeyCode::Backspace); // set by the first; the one on "0" did nothing
    // Here the last key is the digit 0, so a backspace on "0" that recorded itself would show.
    calculator.Press("5 + 0");
    calculator.Press("<-");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::Digit('0'));
}

TEST(ChangeSign, NegatesTheShownNumber) {
    // Negating pi formats it anew with 15 significant digits, while a zero value keeps its text
    // "0,". The minus sign brings 15 digits to 16 characters, so a further 7 is refused.
    ExpectOutcomes({
        {"5 +/-", "-5"},
        {"5 +/- +/-", "5"},
        {"0 . +/-", "0,"},
        {"1 . 5 +/-", "-1,5"},
        {"pi +/-", "-3,14159265358979"},
        {"1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 +/-", "-123456789123456"},
        {"1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 +/- 7", "-123456789123456"},
    });
    TCalculator calculator;
    // On "0," the key changes no text but is still recorded; on a plain "0" it is not, so ClearAll
    // stays the last key below.
    calculator.Press("0 . +/-");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::ChangeSign);
    calculator.Press("AC +/-");
    EXPECT_EQ(calculator.State().LastKey, KeyCode::ClearAll);
    calculator.Press("5 +/- <-");
    EXPECT_EQ(PressChangingNothing(calculator, "+/-"), "'-' is not a valid floating point value");
}

TEST(Pi, ShowsThirtyOneDecimalsAndParsesToExtended) {
    // The long text lasts only until an operator parses it and shows the value with 15 digits.
    ExpectOutcomes({
        {"pi", "3,1415926535897932384626433832795"},
        {"pi +", "3,14159265358979"},
        {"5 + pi =", "8,14159265358979"},
    });
}

// The program's own texts follow the separator setting, so a typed decimal parses under ".".
TEST(Entry, UsesThePointWhenThatIsTheSeparator) {
    // The token "." presses the separator key under either setting; only the character it adds
    // differs.
    ExpectOutcomes(
        {
            {".", "0."},
            {"1 . 5 + 1 =", "2.5"},
            {"pi", "3.1415926535897932384626433832795"},
            {"pi + 1 =", "4.14159265358979"},
            {". 5 +/-", "-0.5"},
        },
        '.');
}

} // namespace
} // namespace quorvel::test
