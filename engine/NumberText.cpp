/*
 * Converts numbers to display text and back, with the decimal separator passed in by the caller.
 * Going out, a value becomes 18 decimal digits and an exponent, is rounded to 15 digits, and only
 * then gets fixed or scientific notation. Coming in, a scanner walks the text once from left to
 * right, and anything left at its end makes the text invalid. Bad text is reported by throwing
 * EConvertError.
 */
#include "NumberText.h"

#include "Faults.h"
#include "NumberScanner.h"

#include <algorithm>
#include <iterator>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace quorvel {

namespace {

bool IsDigit(char c) {
    return IsDecimalDigit(c);
}

bool IsSpace(char c) {
    return c == ' ';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexDigitValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    // Lower-case letters lie above upper-case ones in ASCII, so one comparison tells them apart:
    // 'F' gives 5 + 10 = 15.
    return (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

// Builds the error for the caller to throw. The message has no full stop, because BoxText adds
// one.
EConvertError InvalidFloat(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

EConvertError InvalidInteger(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// A positive number as significant digits d1 d2 ... and the exponent e of 0.d1d2... x 10^e.
struct TDecimal {
    // 123.45 is held as 12345 with Exponent 3, and 0.00123 as 123 with Exponent -2.
    char Digits[18];
    int Count = 18; // the digits that count: rounding drops the trailing zeros
    int Exponent = 0;
};

// A magnitude's first 18 significant digits, correctly rounded, and its decimal exponent; no
// digits at all for zero and the subnormal numbers, which the format shows as "0".
TDecimal SignificantDigits18(Extended magnitude) {
    TDecimal decimal;
    if (magnitude.IsZeroOrSubnormal()) {
        // Digits stays unset here, so Format has to test Count before it rounds.
        decimal.Count = 0;
        return decimal;
    }
    const TDecimalDigits digits = DecimalDigits(magnitude);
    std::copy(std::begin(digits.Digits), std::end(digits.Digits), decimal.Digits);
    decimal.Exponent = digits.Exponent;
    return decimal;
}

// Rounds the 18 digits to 15, halves away from zero, then drops trailing zeros.
void RoundTo15Digits(TDecimal& decimal) {
    auto& digits = decimal.Digits;
    // The 16th digit alone decides; the last two cannot change a rounding of halves away from
    // zero.
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9') {
            digits[i--] = '0';
        }
        if (i < 0) {
            digits[0] = '1';
            // All 15 digits were nines: 999999999999999.5 becomes 1 with Exponent 16, not 15, and
            // so is shown as "1E15".
            ++decimal.Exponent;
        } else {
            ++digits[i];
        }
    }
    decimal.Count = 15;
    // One digit is kept, since both notations need a first digit.
    while (decimal.Count > 1 && digits[decimal.Count - 1] == '0') {
        --decimal.Count;
    }
}

// Fixed notation: "123,45", "0,00123".
void AppendFixed(std::string& text, const TDecimal& decimal, char separator) {
    const char* digits = decimal.Digits;
    const int count = decimal.Count;
    const int exponent = decimal.Exponent;
    if (exponent >= 1) {
        for (int i = 0; i < exponent; ++i) {
            // Puts back trailing zeros that rounding dropped: 1200 is held as 12 with Exponent 4.
            text += i < count ? digits[i] : '0';
        }
        if (count > exponent) {
            text += separator;
            text.append(digits + exponent, static_cast<std::size_t>(count - exponent));
        }
    } else {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text.append(digits, static_cast<std::size_t>(count));
    }
}

// Scientific notation: "1,5E-7", "1E600".
void AppendScientific(std::string& text, const TDecimal& decimal, char separator) {
    text += decimal.Digits[0];
    if (decimal.Count > 1) {
        text += separator;
        text.append(decimal.Digits + 1, static_cast<std::size_t>(decimal.Count - 1));
    }
    text += 'E';
    // The digits are held as 0.d1d2..., but one digit is shown before the separator: 0.15 x 10^-6
    // is written "1,5E-7".
    const int shown = decimal.Exponent - 1;
    if (shown < 0) {
        text += '-';
    }
    text += std::to_string(shown < 0 ? -shown : shown);
}

// Digits are taken only while the exponent is below 500: "1E5000" stops before its last "0",
// which then makes the text invalid.
int ExponentAfterMark(TNumberScanner<char>& scan) {
    const bool negative = scan.TakeSign() == '-';
    int exponent = 0;
    // The last step starts from 499 at most, so the result stays within 4999. With no digits it is
    // 0, and "1E" reads as 1.
    while (exponent < 500) {
        const std::optional<char> digit = scan.TakeIf(IsDigit);
        if (!digit) {
            break;
        }
        exponent = exponent * 10 + (*digit - '0');
    }
    return negative ? -exponent : exponent;
}

// Up to 8 significant hex digits, read as the bits of a 32-bit integer.
std::int32_t HexInteger(TNumberScanner<char>& scan, std::string_view text) {
    const std::string_view digits = scan.TakeWhile(IsHexDigit);
    // Leading zeros do not count towards the 8 digits, and a text of zeros alone has no
    // significant digit.
    const std::size_t significant = digits.find_first_not_of('0');
    if (digits.empty() || !scan.AtEnd() ||
        (significant != std::string_view::npos && digits.size() - significant > 8)) {
        throw InvalidInteger(text);
    }
    std::uint32_t pattern = 0;
    for (const char digit : digits) {
        pattern = pattern << 4 | static_cast<std::uint32_t>(HexDigitValue(digit));
    }
    // The top bit becomes the sign: FFFFFFFF gives -1.
    return static_cast<std::int32_t>(pattern);
}

} // namespace

std::string Format(Extended value, char separator) {
    // NaN goes first because it compares false with everything and would pass for a positive
    // number below.
    if (value.IsNaN()) {
        return "NAN";
    }
    const bool negative = value < 0;
    const Extended magnitude = negative ? -value : value;
    if (magnitude.IsInfinite()) {
        return negative ? "-INF" : "INF";
    }
    TDecimal decimal = SignificantDigits18(magnitude);
    if (decimal.Count == 0) {
        return "0"; // zero of either sign and every subnormal
    }
    // Rounding can raise the exponent, so it must come before the choice of notation.
    RoundTo15Digits(decimal);
    std::string text;
    // The longest result has 23 characters: a sign, 15 digits, a separator and an exponent such as
    // "E-4932".
    text.reserve(24);
    if (negative) {
        text += '-';
    }
    if (decimal.Exponent >= -3 && decimal.Exponent <= 15) {
        AppendFixed(text, decimal, separator);
    } else {
        AppendScientific(text, decimal, separator);
    }
    return text;
}

Extended Parse(std::string_view text, char separator) {
    TNumberScanner<char> scan(text);
    scan.TakeWhile(IsSpace);
    TDecimalParts number;
    number.Negative = scan.TakeSign() == '-';
    // The parts are views into the caller's text, not copies.
    number.Integer = scan.TakeDigits();
    const bool hasSeparator = scan.Take(separator);
    number.Fraction = hasSeparator ? scan.TakeDigits() : std::string_view();
    // A separator can stand without digits before it, so ",5" passes.
    if (number.Integer.empty() && !hasSeparator) {
        throw InvalidFloat(text);
    }
    number.Exponent = scan.TakeExponentMark() ? ExponentAfterMark(scan) : 0;
    scan.TakeWhile(IsSpace);
    if (!scan.AtEnd()) {
        throw InvalidFloat(text);
    }
    // Too small a number gives 0 or a subnormal one; too large a one is no value.
    const Extended value = FromDecimal(number);
    if (value.IsInfinite()) {
        throw InvalidFloat(text);
    }
    return value;
}

std::int32_t ParseInteger(std::string_view text) {
    TNumberScanner<char> scan(text);
    scan.TakeWhile(IsSpace);
    if (scan.TakeIf([](char c) { return c == '$' || c == 'x' || c == 'X'; })) {
        return HexInteger(scan, text);
    }
    // Both characters are checked before either is taken, so "0" and "05" still reach the decimal
    // branch.
    if (scan.NextIs([](char c) { return c == '0'; }) &&
        scan.NextIs([](char c) { return c == 'x' || c == 'X'; }, 1)) {
        scan.Skip();
        scan.Skip();
        return HexInteger(scan, text);
    }
    const bool negative = scan.TakeSign() == '-';
    const std::string_view digits = scan.TakeDigits();
    if (digits.empty() || !scan.AtEnd()) {
        throw InvalidInteger(text);
    }
    // The negative range reaches one further, so "-2147483648" is accepted and "2147483648" is
    // not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (const char digit : digits) {
        magnitude = magnitude * 10 + (digit - '0');
        // Checked after each digit, so a long run of digits is refused well before the 64-bit
        // magnitude could overflow.
        if (magnitude > limit) {
            throw InvalidInteger(text);
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

bool IsUsableSeparator(char separator) {
    // Digits, signs and the exponent mark are ruled out because Parse gives them a meaning of
    // their own.
    return separator > ' ' && separator < 0x7F && !IsDigit(separator) && separator != '+' &&
           separator != '-' && separator != 'E' && separator != 'e';
}

char ReadDecimalSeparator() {
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{}) {
        return '.';
    }
    const char* point = nl_langinfo_l(RADIXCHAR, user);
    const char separator =
        point != nullptr && point[0] != '\0' && point[1] == '\0' && IsUsableSeparator(point[0])
            ? point[0]
            : '.';
    // The character was copied out above, because the text behind point belongs to the locale and
    // must not be read once it is freed.
    freelocale(user);
    return separator;
}

} // namespace quorvel
