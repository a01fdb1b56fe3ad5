#include "NumberText.h"

#include "Faults.h"

#include <langinfo.h>
#include <locale.h>

namespace quorvel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

EConvertError InvalidFloat(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

EConvertError InvalidInteger(std::string_view text) {
    return EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace

std::string Format(Extended value, char separator) {
    if (value.IsNaN()) {
        return "NAN";
    }
    if (value.IsInfinite()) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value.IsZeroOrSubnormal()) {
        return "0"; // zero of either sign and every subnormal
    }

    // 18 correctly rounded significant digits, of the form 0.d1d2... x 10^exponent.
    TDecimalDigits decimal = DecimalDigits(value);
    char* const digits = decimal.Digits;
    int exponent = decimal.Exponent;

    // Round the 18 digits to 15, halves away from zero, then drop trailing zeros.
    int count = 15;
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9') {
            digits[i--] = '0';
        }
        if (i < 0) {
            digits[0] = '1';
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }

    std::string text;
    text.reserve(24);
    if (value < 0) {
        text += '-';
    }
    if (exponent >= -3 && exponent <= 15) {
        if (exponent >= 1) {
            for (int i = 0; i < exponent; ++i) {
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
    } else {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        text += 'E';
        const int shown = exponent - 1;
        if (shown < 0) {
            text += '-';
        }
        text += std::to_string(shown < 0 ? -shown : shown);
    }
    return text;
}

Extended Parse(std::string_view text, char separator) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    const std::size_t integerStart = i;
    while (i < size && IsDigit(text[i])) {
        ++i;
    }
    const std::string_view integerDigits = text.substr(integerStart, i - integerStart);
    std::string_view fractionDigits;
    bool hasSeparator = false;
    if (i < size && text[i] == separator) {
        hasSeparator = true;
        const std::size_t fractionStart = ++i;
        while (i < size && IsDigit(text[i])) {
            ++i;
        }
        fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    if (integerDigits.empty() && !hasSeparator) {
        throw InvalidFloat(text);
    }
    int exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i++] == '-';
        }
        // Digits are taken only while the exponent is below 500: "1E5000" stops before its
        // last "0", which then makes the text invalid.
        while (i < size && IsDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    while (i < size && text[i] == ' ') {
        ++i;
    }
    if (i != size) {
        throw InvalidFloat(text);
    }

    // The grammar is settled; the canonical form is rounded correctly.
    std::string canonical;
    canonical.reserve(integerDigits.size() + fractionDigits.size() + 16);
    if (negative) {
        canonical += '-';
    }
    canonical += integerDigits.empty() ? std::string_view("0") : integerDigits;
    canonical += '.';
    canonical += fractionDigits;
    canonical += 'e';
    canonical += std::to_string(exponent);
    const Extended value = FromDecimalText(canonical);
    if (value.IsInfinite()) {
        throw InvalidFloat(text); // beyond the extended range; too small gives 0 or a subnormal
    }
    return value;
}

std::int32_t ParseInteger(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ') {
        ++i;
    }
    std::size_t hexStart = std::string_view::npos;
    if (i < size && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hexStart = i + 1;
    } else if (i + 1 < size && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hexStart = i + 2;
    }
    if (hexStart != std::string_view::npos) {
        i = hexStart;
        std::uint32_t pattern = 0;
        int significant = 0;
        while (i < size && HexDigitValue(text[i]) >= 0) {
            if (significant > 0 || text[i] != '0') {
                if (++significant > 8) {
                    throw InvalidInteger(text);
                }
            }
            pattern = pattern << 4 | static_cast<std::uint32_t>(HexDigitValue(text[i++]));
        }
        if (i == hexStart || i != size) {
            throw InvalidInteger(text);
        }
        return static_cast<std::int32_t>(pattern);
    }

    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    const std::size_t digitsStart = i;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    while (i < size && IsDigit(text[i])) {
        magnitude = magnitude * 10 + (text[i++] - '0');
        if (magnitude > limit) {
            throw InvalidInteger(text);
        }
    }
    if (i == digitsStart || i != size) {
        throw InvalidInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

bool IsUsableSeparator(char separator) {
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
    freelocale(user);
    return separator;
}

} // namespace quorvel
