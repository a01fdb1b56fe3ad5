/*
 * Checks the conversions between numbers and text, and the arithmetic steps that raise faults.
 * Format writes an extended value with at most 15 significant digits, Parse reads such text back,
 * and both take the decimal separator as an argument instead of asking the C locale. ParseInteger,
 * RoundToInteger and StoreDouble guard the narrower 32-bit, 64-bit and double ranges. The last
 * tests cover fault messages, the text of message boxes and the choice of separator.
 */
#include "Extended.h"
#include "Faults.h"
#include "NumberText.h"
#include "ScopedEnvironment.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace quorvel {
namespace {

using test::TScopedEnvironment;
using test::TScopedLocale;

struct TFormatCase {
    Extended Value;
    const char* Text;
};

// FromBits takes a 64-bit significand and a power of two, for values that a double literal cannot
// hold exactly. Notation is chosen after rounding: 999999999999999,5 becomes 1E15, and the double
// just below 0,0001 still prints as 0,0001. Plain notation ends at 15 integer digits and at
// 0,0001. 1E-310 is subnormal as a double and has fewer bits, hence its inexact digits.
const TFormatCase FormatCases[] = {
    {15, "15"},
    {-2.5, "-2,5"},
    {1.0 / 3, "0,333333333333333"},
    {2.0 / 3, "0,666666666666667"},
    {1.0 / 7, "0,142857142857143"},
    {0.1 + 0.2, "0,3"},
    {3.141592653589793, "3,14159265358979"},
    {123456789012344.5, "123456789012345"},
    {123456789012345.5, "123456789012346"},
    {-123456789012345.5, "-123456789012346"},
    {999999999999999.0, "999999999999999"},
    {999999999999999.5, "1E15"},
    {1e15, "1E15"},
    {1234567890123456.0, "1,23456789012346E15"},
    {1e16, "1E16"},
    {0x1p63, "9,22337203685478E18"},
    {0.0001, "0,0001"},
    {0.000123, "0,000123"},
    {std::nextafter(0.0001, 0.0), "0,0001"},
    {0.00001, "1E-5"},
    {0.0000123, "1,23E-5"},
    {0.000001, "1E-6"},
    {DBL_MAX, "1,79769313486232E308"},
    {DBL_MIN, "2,2250738585072E-308"},
    {1e-310, "9,99999999999997E-311"},
    {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    {FromBits(0x8EB39714297EFB28ULL, 1930), "1E600"},
    {Extended::Largest(), "1,18973149535723E4932"},
    {0.0, "0"},
    {-0.0, "0"},
    // Two roundings: 18 digits give ...000500, which then rounds up; the exact value would not.
    {0.2500000000000005, "0,250000000000001"},
    {Extended::FromFields(false, 0, 3), "0"}, // the subnormal value nearest 1E-4950
    {Extended::SmallestNormal(), "3,36210314311209E-4932"},
    {Extended::Infinity(), "INF"},
    {-Extended::Infinity(), "-INF"},
    {Extended::NaN(), "NAN"},
    {100, "100"},
    {-FromBits(0x83126E978D4FDF3BULL, -73), "-0,001"},
    {FromBits(0xF12064FDF3B645A2ULL, -47), "123456,789"},
};

TEST(Format, WritesGeneralNotationWithFifteenDigits) {
    for (const TFormatCase& one : FormatCases) {
        EXPECT_EQ(Format(one.Value, ','), one.Text) << one.Text;
    }
}

TEST(Format, UsesTheSeparatorGiven) {
    EXPECT_EQ(Format(-2.5, '.'), "-2.5");
    EXPECT_EQ(Format(1.0 / 3, '.'), "0.333333333333333");
    EXPECT_EQ(Format(1234567890123456.0, '.'), "1.23456789012346E15");
}

struct TParseCase {
    const char* Text;
    Extended Value;
};

TEST(Parse, ReadsTheGrammarExactly) {
    // A separator without digits reads as zero, and an exponent mark without digits counts as
    // exponent zero. Leading zeros in the exponent do not matter. Values too small for the
    // extended range, such as 1E-4960, become zero, and surplus digits round to the nearest 64-bit
    // significand.
    const TParseCase cases[] = {
        {",", 0},
        {"12,", 12},
        {",5", 0.5},
        {" 12 ", 12},
        {"+7", 7},
        {"1E", 1},
        {"1E-", 1},
        {"1e-5", FromBits(0xA7C5AC471B478423ULL, -80)},
        {"1E400", FromBits(0xDA763FC8CB9FF9E6ULL, 1265)},
        {"-1,5e+3", -1500},
        {"1,97007111401705E", FromBits(0xFC2B4A4EBFAEA28EULL, -63)},
        {"00012,50", 12.5},
        {"1E000000000000000007", 1e7},
        {"1E-4960", 0},
        {"3,1415926535897932384626433832795", FromBits(0xC90FDAA22168C235ULL, -62)},
        {"1,1E4932", FromBits(0xECB12AED7F5875E1ULL, 16320)},
    };
    for (const TParseCase& one : cases) {
        EXPECT_EQ(Parse(one.Text, ','), one.Value) << one.Text;
    }
    // The sign of a zero survives parsing, although Format writes it as a plain 0.
    EXPECT_TRUE(Parse("-0", ',').IsNegative());
    EXPECT_EQ(Parse("1.5", '.'), 1.5);
}

TEST(Parse, RejectsTextsThatAreNotNumbersWithTheWholeText) {
    // A tab is not accepted as a blank. Exponents out of range are conversion errors here, not
    // overflows, and 1E-5000 is refused although 1E-4960 reads as zero.
    const char* const texts[] = {"E5",  "-",    "",       "1 2",  "1E5000",  "1E4999",
                                 "1.5", "+",    "  ",     "1,,2", "\t1",     "1e5e5",
                                 "INF", "0x10", "1E4933", "--1",  "1E-5000", "1 E5"};
    for (const char* text : texts) {
        // The message has to quote the input unchanged, blanks included, so the exception is
        // caught and its text compared. ADD_FAILURE is reached only when Parse returns, and the
        // loop goes on with the next text.
        try {
            Parse(text, ',');
            ADD_FAILURE() << "parsed '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
    EXPECT_THROW(Parse("1,5", '.'), EConvertError);
}

TEST(Parse, GivesTheFormattedValueBackWithinTheDoubleRange) {
    const double values[] = {1.0 / 3, 0.1, 123456.789, 1e-300, 9.87654321e200, DBL_MIN};
    for (const double value : values) {
        const std::string text = Format(value, ',');
        // The texts are compared, not the values: fifteen digits do not identify a number, and
        // 0,333333333333333 parses to something slightly below 1/3.
        EXPECT_EQ(Format(Parse(text, ','), ','), text);
    }
}

TEST(ParseInteger, ReadsDecimalAndHexadecimal) {
    // Hexadecimal digits fill the 32 bits directly, so $FFFFFFFF is -1. Leading zeros are free,
    // which lets the nine digits of $000000001 pass while $123456789 does not fit.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"170", 170},
        {" 5", 5},
        {"+5", 5},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$1F", 31},
        {"0x1f", 31},
        {"X1f", 31},
        {"$FFFFFFFF", -1},
        {"$000000001", 1},
        {"007", 7},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseInteger(text), value) << text;
    }
    // Blanks are accepted in front but not behind, and a sign cannot be combined with a
    // hexadecimal prefix.
    const char* const invalid[] = {"5 ",         "5,0",  "1E16", "2147483648", "-2147483649",
                                   "$123456789", "$",    "0x",   "",           "-$1",
                                   "$-1",        "0x 1", "+"};
    for (const char* text : invalid) {
        try {
            ParseInteger(text);
            ADD_FAILURE() << "parsed '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(RoundToInteger, RoundsHalvesToEvenWithinSixtyFourBits) {
    EXPECT_EQ(RoundToInteger(2.5), 2);
    EXPECT_EQ(RoundToInteger(3.5), 4);
    EXPECT_EQ(RoundToInteger(-2.5), -2);
    EXPECT_EQ(RoundToInteger(-0x1p63), std::numeric_limits<std::int64_t>::min());
    // 2^63 - 1 needs 63 bits and is exact in the extended significand. A double would round it up
    // to 2^63, which is already out of range.
    EXPECT_EQ(RoundToInteger(std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::max());
    // This is how 2^63 is displayed; rounding to 15 digits lifted it 4192 above the true value.
    EXPECT_THROW(RoundToInteger(Parse("9,22337203685478E18", ',')), EInvalidOp);
    EXPECT_THROW(RoundToInteger(0x1p63), EInvalidOp);
}

TEST(StoreDouble, OverflowLeavesTheVariableAndUnderflowIsNoFault) {
    double target = 7;
    // The product 1E309 is a valid extended value, so the fault arises in the store and not in
    // Mul.
    EXPECT_THROW(StoreDouble(Mul(1e308, 10), target), EOverflow);
    EXPECT_EQ(target, 7);
    EXPECT_EQ(Format(Mul(1e308, 10), ','), "1E309");

    // Fifteen digits round DBL_MAX up to 1,79769313486232E308, so its own display text no longer
    // fits into a double.
    EXPECT_THROW(StoreDouble(Parse(Format(DBL_MAX, ','), ','), target), EOverflow);
    EXPECT_EQ(target, 7);

    StoreDouble(Mul(1e-300, 1e-300), target);
    EXPECT_EQ(target, 0);
    StoreDouble(Parse("1E-310", ','), target);
    EXPECT_EQ(Format(target, ','), "9,99999999999997E-311");
    StoreDouble(Parse("2E-324", ','), target); // below half the smallest subnormal
    EXPECT_EQ(target, 0);
}

TEST(CheckedSteps, RaiseTheFaultWhereItArises) {
    // A nonzero number over zero is a division by zero, but 0/0 has no defined value and is an
    // invalid operation. Ln makes the same distinction between its pole at zero and negative
    // arguments.
    EXPECT_THROW(Div(5, 0), EZeroDivide);
    EXPECT_THROW(Div(0, 0), EInvalidOp);
    EXPECT_THROW(Sqrt(-4), EInvalidOp);
    EXPECT_THROW(Ln(0), EZeroDivide);
    EXPECT_THROW(Ln(-1), EInvalidOp);
    EXPECT_THROW(Mul(Extended::Largest(), 2), EOverflow);
    EXPECT_THROW(Add(Extended::Largest(), Extended::Largest()), EOverflow);
    EXPECT_THROW(Exp(11357), EOverflow);
    EXPECT_EQ(Exp(-12000), 0); // underflow is no fault
    EXPECT_EQ(Sqrt(-0.0), 0);
}

TEST(Faults, CarryTheirMessagesAndShareTheMathBase) {
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
    EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
    EXPECT_THROW(throw EZeroDivide(), EMathError);
}

TEST(BoxText, AddsAFullStopAfterCharactersAboveThePoint) {
    // The last byte decides: anything above "." in character order gets a full stop. So "/" (0x2F)
    // gets one, while "-" (0x2D) and the quote (0x27) do not. The Cyrillic word ends in a byte
    // above 0x7F, which must compare as unsigned to count as above the point.
    const std::pair<const char*, const char*> cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'-' is not a valid floating point value", "'-' is not a valid floating point value."},
        {"ends.", "ends."},
        {"", ""},
        {"space ", "space "},
        {"bang!", "bang!"},
        {"paren)", "paren)"},
        {"comma,", "comma,"},
        {"dash-", "dash-"},
        {"slash/", "slash/."},
        {"quote'", "quote'"},
        {"Ошибка", "Ошибка."},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(BoxText(message), shown);
    }
}

// The build makes a locale whose decimal point is "," (tests/CMakeLists.txt); the tests read it
// from there, not from the system's locales.
constexpr const char* TestLocales = QUORVEL_TEST_LOCALES;

// Qt adopts the user's LC_NUMERIC; the calculator's texts must not follow the C locale.
TEST(NumberText, IgnoresTheProcessLocale) {
    // LOCPATH has to be set first, because glibc consults it when the locale is looked up.
    const TScopedEnvironment locales("LOCPATH", TestLocales);
    const TScopedLocale russian("ru_RU.UTF-8");
    ASSERT_TRUE(russian.Applied) << "no ru_RU.UTF-8 locale in " << TestLocales;
    // Unless a comma is really in force, the checks below would pass without proving anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(Format(2.0 / 3, '.'), "0.666666666666667");
    EXPECT_EQ(Format(1e-310, '.'), "9.99999999999997E-311");
    EXPECT_EQ(Parse("1.5", '.'), 1.5);
    EXPECT_EQ(Parse(" 2.5E-3 ", '.'), FromBits(0xA3D70A3D70A3D70AULL, -72));
    EXPECT_THROW(Parse("1,5", '.'), EConvertError);
}

TEST(DecimalSeparator, ComesFromTheUserLocaleOrIsAPoint) {
    const TScopedEnvironment locales("LOCPATH", TestLocales);
    // LC_ALL overrides the other locale variables, so it alone decides the result. The variable is
    // still set while ReadDecimalSeparator runs, since chosen lives until the lambda returns.
    const auto separatorUnder = [](const char* locale) {
        const TScopedEnvironment chosen("LC_ALL", locale);
        return ReadDecimalSeparator();
    };
    EXPECT_EQ(separatorUnder("ru_RU.UTF-8"), ',');
    EXPECT_EQ(separatorUnder("C"), '.');
    // A locale that cannot be found falls back to the point and raises no error.
    EXPECT_EQ(separatorUnder("xx_NOWHERE.UTF-8"), '.');
    // Digits, the exponent mark and blanks already have a meaning in number text, so as separators
    // they would make it ambiguous.
    EXPECT_FALSE(IsUsableSeparator('5'));
    EXPECT_FALSE(IsUsableSeparator('E'));
    EXPECT_FALSE(IsUsableSeparator(' '));
    EXPECT_TRUE(IsUsableSeparator(','));
}

} // namespace
} // namespace quorvel
