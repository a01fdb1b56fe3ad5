#include "Calculator.h"
#include "PasteText.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace quorvel {
namespace {

using namespace std::string_view_literals;

constexpr auto Empty = TPasteRefusal::Empty;
constexpr auto TooLong = TPasteRefusal::TooLong;
constexpr auto NotANumber = TPasteRefusal::NotANumber;
constexpr auto OutOfRange = TPasteRefusal::OutOfRange;

struct TPasteCase {
    std::string_view Clipboard;
    char Separator;
    TPasted Expected; // the display text, or why the text is refused
};

// U+00A0 no-break space, U+2009 thin space, U+202F narrow no-break space, U+2212 minus sign.
const TPasteCase PasteCases[] = {
    {"5", ',', "5"},
    // Blanks at both ends, ASCII and wide.
    {" \t-12,5\r\n ", ',', "-12,5"},
    {"\u00A012.5\u2009\u202F", '.', "12.5"},
    // One blank between digit groups of the integer part: 1-3 digits, then groups of 3.
    {"1 234 567,89", ',', "1234567,89"},
    {"1\u2009234\u202F567.89", ',', "1234567,89"},
    {"-123\u00A0456", '.', "-123456"},
    {"1 234e5", ',', "1234E5"},
    {"1\t234", ',', "1234"},
    {"12 34", ',', NotANumber},
    {"5 + 3", ',', NotANumber},
    {"1  234", ',', NotANumber},
    {"1234 567", ',', NotANumber},
    {"1 2345", ',', NotANumber},
    {"1 234 5", ',', NotANumber},
    {"1 23", '.', NotANumber},
    {"- 5", ',', NotANumber},
    {"1 ,5", ',', NotANumber},
    {"1, 5", ',', NotANumber},
    {"1,234 567", ',', NotANumber},
    {"1 234,567 890", ',', NotANumber},
    {"1e 5", ',', NotANumber},
    {"1 e5", ',', NotANumber},
    // A single "." or "," is the decimal separator whatever the setting; both together are not.
    {"1,234", '.', "1.234"},
    {"1,234", ',', "1,234"},
    {"1.234", ',', "1,234"},
    {"1,234.5", '.', NotANumber},
    {"1.234,5", ',', NotANumber},
    {"1..2", '.', NotANumber},
    {"1,,2", ',', NotANumber},
    {"1.2.3", '.', NotANumber},
    // Written as the program writes numbers: no "+", no leading zeros but one, a "0" before a
    // leading separator, no minus on a zero.
    {"+7", ',', "7"},
    {"+0.5", ',', "0,5"},
    {"0000", ',', "0"},
    {"00,5", ',', "0,5"},
    {"-007.50", ',', "-7,50"},
    {"0 000 001", ',', "1"},
    {"000e5", '.', "0E5"},
    {",5", '.', "0.5"},
    {"-.5", ',', "-0,5"},
    {"-0", ',', "0"},
    {"-0,00", ',', "0,00"},
    {"-000.", '.', "0."},
    {"-,0", ',', "0,0"},
    {"-0e-5", ',', "0E-5"},
    {"-0,01", ',', "-0,01"},
    {"5,", ',', "5,"},
    {"5.", ',', "5,"},
    {"1.e5", ',', "1,E5"},
    // The exponent: "E", then a minus when it has one, then its digits without leading zeros.
    {"1e5", ',', "1E5"},
    {"2,5e-3", '.', "2.5E-3"},
    {"1,5E+3", ',', "1,5E3"},
    {"1E05", ',', "1E5"},
    {"1E-05", ',', "1E-5"},
    {"1E+07", ',', "1E7"},
    {"1E0", ',', "1E0"},
    {"1E-0", ',', "1E0"},
    {"1E+000", ',', "1E0"},
    {"1E0000000000000000000000000000000000000012", ',', "1E12"},
    {"1e", ',', NotANumber},
    {"1E+", ',', NotANumber},
    {"1E-", ',', NotANumber},
    {"1e5e5", ',', NotANumber},
    // The minus sign counts as "-", in front and in the exponent.
    {"\u22125", ',', "-5"},
    {"\u2212 1 234,5", ',', NotANumber},
    {"\u22121\u2009234,5", '.', "-1234.5"},
    {"2,5e\u22123", ',', "2,5E-3"},
    {"\u22120,0", ',', "0,0"},
    {"1E\u22120", ',', "1E0"},
    {"\u2212", ',', NotANumber},
    {"\u2212\u22125", ',', NotANumber},
    {"+\u22125", ',', NotANumber},
    {"\u2212+5", ',', NotANumber},
    {"5\u2212", ',', NotANumber},
    {"\u2013"
     "5",
     ',', NotANumber}, // an en dash is no minus
    // Nothing to paste, or something that is no number at all.
    {"", ',', Empty},
    {" \t\r\n", ',', Empty},
    {"\u00A0", '.', Empty},
    {".", '.', NotANumber},
    {",", ',', NotANumber},
    {"-", ',', NotANumber},
    {"+", ',', NotANumber},
    {"-,", ',', NotANumber},
    {",e5", ',', NotANumber},
    {"E5", ',', NotANumber},
    {"+-5", ',', NotANumber},
    {"--5", ',', NotANumber},
    {"0x10", ',', NotANumber},
    {"INF", ',', NotANumber},
    {"NaN", ',', NotANumber},
    {"12'345", '.', NotANumber},
    {"1_000", '.', NotANumber},
    {"5%", ',', NotANumber},
    {"(5)", ',', NotANumber},
    {"$5", '.', NotANumber},
    {"\uFF11\uFF12", ',', NotANumber},     // full-width digits
    {"\u0665", ',', NotANumber},           // Arabic-Indic five
    {"5\0"sv, ',', NotANumber},            // a NUL at the end
    {"1\0002"sv, ',', NotANumber},         // and inside
    {"5\xFF", ',', NotANumber},            // not UTF-8
    {"\xC0\xB5", ',', NotANumber},         // "5" in overlong forms
    {"\xE0\x80\xB5", ',', NotANumber},     // (three bytes)
    {"5\xE2\x80", ',', NotANumber},        // a cut sequence
    {"\xED\xA0\x80", ',', NotANumber},     // a surrogate
    {"\xF4\x90\x80\x80", ',', NotANumber}, // beyond U+10FFFF
    // The extended range decides, as for a typed number.
    {"1E4932", ',', "1E4932"},
    {"-1,18973149535723E4932", ',', "-1,18973149535723E4932"},
    {"1E-4960", ',', "1E-4960"},
    {"1E4933", ',', OutOfRange},
    {"-1E4933", '.', OutOfRange},
    {"1,2E4932", ',', OutOfRange},
    {"1E+05000", ',', OutOfRange},
    {"1E\u22125000", ',', OutOfRange},
    // Up to 23 characters the text stays as written; longer, the value is formatted.
    {"12345678901234567890123", ',', "12345678901234567890123"},
    {"123456789012345678901234", ',', "1,23456789012346E23"},
    {"-3,14159265358979323846", ',', "-3,14159265358979323846"},
    {"3,1415926535897932384626", '.', "3.14159265358979"},
    {"0,1234567890123456789012", ',', "0,123456789012346"},
    {".1234567890123456789012", ',', "0,123456789012346"}, // counted with its "0"
    {"1 234 567 890 123 456 789 012", ',', "1234567890123456789012"},
    {"1 234 567 890 123 456 789 012 345", ',', "1,23456789012346E24"},
    {"-0,000000000000000000000000", ',', "0"},
    {"000000000000000000000000001", ',', "1"},     // counted after the zeros are gone
    {"+1,5E+000000000000000000003", ',', "1,5E3"}, // and the "+" signs
};

TEST(Paste, FollowsTheRuleCaseByCase) {
    for (const TPasteCase& one : PasteCases) {
        EXPECT_EQ(PastedDisplayText(one.Clipboard, one.Separator), one.Expected)
            << "'" << one.Clipboard << "' with '" << one.Separator << "'";
    }
}

// The limit counts characters: three wide blanks are three of the 64, not six bytes.
TEST(Paste, TakesAtMostSixtyFourCharacters) {
    std::string wide = "1\u2009234"; // 5 characters, 7 bytes
    for (int i = 0; i < 59; ++i) {
        wide += "\u00A0";
    }
    EXPECT_EQ(PastedDisplayText(wide, ','), TPasted("1234"))
        << "64 characters in " << wide.size() << " bytes";
    EXPECT_EQ(PastedDisplayText(wide + "\u00A0", ','), TPasted(TooLong));

    const std::string ones(64, '1');
    EXPECT_EQ(PastedDisplayText(ones, ','), TPasted("1,11111111111111E63"));
    EXPECT_EQ(PastedDisplayText(ones + '1', ','), TPasted(TooLong));
    EXPECT_EQ(PastedDisplayText(" " + ones + " ", ','), TPasted(TooLong));
    EXPECT_EQ(PastedDisplayText(std::string(1 << 20, '1'), ','), TPasted(TooLong));
    EXPECT_EQ(PastedDisplayText(std::string(65, ' '), ','), TPasted(TooLong));
    // Bytes that are not UTF-8 within the limit make no number, whatever follows.
    EXPECT_EQ(PastedDisplayText("\xFF" + ones, ','), TPasted(NotANumber));
}

} // namespace
} // namespace quorvel
