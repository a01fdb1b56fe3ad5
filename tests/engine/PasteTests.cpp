#include "PasteText.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace quorvel {
namespace {

using namespace std::string_view_literals;

struct TPasteCase {
    std::string_view Clipboard;
    char Separator;
    const char* Display; // nullptr: refused
};

// U+00A0 no-break space, U+2009 thin space, U+202F narrow no-break space.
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
    {"12 34", ',', nullptr},
    {"5 + 3", ',', nullptr},
    {"1  234", ',', nullptr},
    {"1234 567", ',', nullptr},
    {"1 2345", ',', nullptr},
    {"1 234 5", ',', nullptr},
    {"1 23", '.', nullptr},
    {"- 5", ',', nullptr},
    {"1 ,5", ',', nullptr},
    {"1, 5", ',', nullptr},
    {"1,234 567", ',', nullptr},
    {"1 234,567 890", ',', nullptr},
    {"1e 5", ',', nullptr},
    {"1 e5", ',', nullptr},
    // A single "." or "," is the decimal separator whatever the setting; both together are not.
    {"1,234", '.', "1.234"},
    {"1,234", ',', "1,234"},
    {"1.234", ',', "1,234"},
    {"1,234.5", '.', nullptr},
    {"1.234,5", ',', nullptr},
    {"1..2", '.', nullptr},
    {"1,,2", ',', nullptr},
    {"1.2.3", '.', nullptr},
    // A leading "+" goes, and so do leading zeros, down to one before the separator or for zero.
    {"+7", ',', "7"},
    {"+0.5", ',', "0,5"},
    {"0000", ',', "0"},
    {"-0", ',', "-0"},
    {"00,5", ',', "0,5"},
    {"-007.50", ',', "-7,50"},
    {"0 000 001", ',', "1"},
    {"000e5", '.', "0E5"},
    {",5", '.', ".5"},
    {"5,", ',', "5,"},
    {"5.", ',', "5,"},
    {"1.e5", ',', "1,E5"},
    // The exponent: "E", its sign and digits as given.
    {"1e5", ',', "1E5"},
    {"2,5e-3", '.', "2.5E-3"},
    {"1E+07", ',', "1E+07"},
    {"1e", ',', nullptr},
    {"1E+", ',', nullptr},
    {"1e5e5", ',', nullptr},
    // Something that is no number at all.
    {"", ',', nullptr},
    {" \t\r\n", ',', nullptr},
    {"\u00A0", '.', nullptr},
    {".", '.', nullptr},
    {",", ',', nullptr},
    {"-", ',', nullptr},
    {"+", ',', nullptr},
    {"-,", ',', nullptr},
    {",e5", ',', nullptr},
    {"E5", ',', nullptr},
    {"+-5", ',', nullptr},
    {"--5", ',', nullptr},
    {"0x10", ',', nullptr},
    {"INF", ',', nullptr},
    {"NaN", ',', nullptr},
    {"12'345", '.', nullptr},
    {"1_000", '.', nullptr},
    {"5%", ',', nullptr},
    {"(5)", ',', nullptr},
    {"$5", '.', nullptr},
    {"\u22125", ',', nullptr},          // minus sign
    {"\uFF11\uFF12", ',', nullptr},     // full-width digits
    {"\u0665", ',', nullptr},           // Arabic-Indic five
    {"5\0"sv, ',', nullptr},            // a NUL at the end
    {"1\0002"sv, ',', nullptr},         // and inside
    {"5\xFF", ',', nullptr},            // not UTF-8
    {"\xC0\xB5", ',', nullptr},         // "5" in overlong forms
    {"\xE0\x80\xB5", ',', nullptr},     // (three bytes)
    {"5\xE2\x80", ',', nullptr},        // a cut sequence
    {"\xED\xA0\x80", ',', nullptr},     // a surrogate
    {"\xF4\x90\x80\x80", ',', nullptr}, // beyond U+10FFFF
    // The extended range decides, as for a typed number.
    {"1E4932", ',', "1E4932"},
    {"-1,18973149535723E4932", ',', "-1,18973149535723E4932"},
    {"1E-4960", ',', "1E-4960"},
    {"1E4933", ',', nullptr},
    {"-1E4933", '.', nullptr},
    {"1,2E4932", ',', nullptr},
    {"1E5000", ',', nullptr},
    {"1E-5000", ',', nullptr},
    // Up to 23 characters the text stays as written; longer, the value is formatted.
    {"12345678901234567890123", ',', "12345678901234567890123"},
    {"123456789012345678901234", ',', "1,23456789012346E23"},
    {"-3,14159265358979323846", ',', "-3,14159265358979323846"},
    {"3,1415926535897932384626", '.', "3.14159265358979"},
    {"0,1234567890123456789012", ',', "0,123456789012346"},
    {"1 234 567 890 123 456 789 012", ',', "1234567890123456789012"},
    {"1 234 567 890 123 456 789 012 345", ',', "1,23456789012346E24"},
    {"-0,000000000000000000000000", ',', "0"},
    {"000000000000000000000000001", ',', "1"}, // counted after the zeros are gone
};

TEST(Paste, FollowsTheRuleCaseByCase) {
    for (const TPasteCase& one : PasteCases) {
        const std::optional<std::string> display = PastedDisplayText(one.Clipboard, one.Separator);
        const std::string shown =
            "'" + std::string(one.Clipboard) + "' with '" + one.Separator + "'";
        if (one.Display == nullptr) {
            EXPECT_EQ(display, std::nullopt) << shown;
        } else {
            EXPECT_EQ(display, std::optional<std::string>(one.Display)) << shown;
        }
    }
}

// The limit counts characters: three wide blanks are three of the 64, not six bytes.
TEST(Paste, TakesAtMostSixtyFourCharacters) {
    std::string wide = "1\u2009234"; // 5 characters, 7 bytes
    for (int i = 0; i < 59; ++i) {
        wide += "\u00A0";
    }
    EXPECT_EQ(PastedDisplayText(wide, ','), "1234")
        << "64 characters in " << wide.size() << " bytes";
    EXPECT_EQ(PastedDisplayText(wide + "\u00A0", ','), std::nullopt);

    const std::string ones(64, '1');
    EXPECT_EQ(PastedDisplayText(ones, ','), "1,11111111111111E63");
    EXPECT_EQ(PastedDisplayText(ones + '1', ','), std::nullopt);
    EXPECT_EQ(PastedDisplayText(" " + ones + " ", ','), std::nullopt);
    EXPECT_EQ(PastedDisplayText(std::string(1 << 20, '1'), ','), std::nullopt);
}

} // namespace
} // namespace quorvel
