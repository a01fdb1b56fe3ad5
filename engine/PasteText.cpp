#include "PasteText.h"

#include "Faults.h"
#include "NumberScanner.h"
#include "NumberText.h"

#include <cstddef>
#include <optional>

namespace quorvel {

namespace {

// Counted in characters (code points), not bytes: the limit is about what the user copied, and
// the wide blanks allowed around and inside a number take two or three bytes each. A character
// is one code point here: nothing the rule accepts is built from several.
constexpr std::size_t MaxCharacters = 64;
// Longer texts than this are shown as their formatted value.
constexpr std::size_t MaxDisplayCharacters = 23;

// The code points of a UTF-8 text; TooLong when it holds more than `limit` characters, NotANumber
// when its bytes are not UTF-8 (cut sequences, overlong forms, surrogates, beyond U+10FFFF).
// Stops at the first character past the limit, so a huge clipboard costs no more than a short one.
std::variant<std::u32string, TPasteRefusal> DecodeUtf8(std::string_view text, std::size_t limit) {
    std::u32string decoded;
    std::size_t i = 0;
    while (i < text.size()) {
        if (decoded.size() == limit) {
            return TPasteRefusal::TooLong;
        }
        const auto lead = static_cast<unsigned char>(text[i++]);
        char32_t c = lead;
        std::size_t more = 0;
        char32_t lowest = 0;
        if (lead >= 0xF0 && lead <= 0xF4) {
            c = lead & 0x07;
            more = 3;
            lowest = 0x10000;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            c = lead & 0x0F;
            more = 2;
            lowest = 0x800;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            c = lead & 0x1F;
            more = 1;
            lowest = 0x80;
        } else if (lead >= 0x80) {
            return TPasteRefusal::NotANumber; // a continuation byte, or a lead byte no text uses
        }
        for (; more > 0; --more) {
            if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                return TPasteRefusal::NotANumber;
            }
            c = c << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
        }
        if (c < lowest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            return TPasteRefusal::NotANumber;
        }
        decoded += c;
    }
    return decoded;
}

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u00A0' ||
           c == U'\u2009' || c == U'\u202F';
}

bool IsPoint(char32_t c) {
    return c == U'.' || c == U',';
}

using TScanner = TNumberScanner<char32_t>;

// Digits are ASCII, one byte each in the display's text.
void AppendDigits(std::string& text, std::u32string_view digits) {
    for (const char32_t digit : digits) {
        text += static_cast<char>(digit);
    }
}

std::u32string_view Trimmed(std::u32string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) {
        ++first;
    }
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

// Digits without their leading zeros, but one when all are zeros.
void DropLeadingZeros(std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        digits.erase(0, digits.empty() ? 0 : digits.size() - 1);
    } else {
        digits.erase(0, first);
    }
}

bool AllZeros(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// Takes a sign if one is next: "+", "-", or U+2212 MINUS SIGN, which web pages and word processors
// copy for "-". True for a minus.
bool TakeMinus(TScanner& scan) {
    const std::optional<char32_t> sign =
        scan.TakeIf([](char32_t c) { return c == U'+' || c == U'-' || c == U'\u2212'; });
    return sign.has_value() && *sign != U'+';
}

// The integer part, without its leading zeros but one: digit groups, one blank between two, only
// as thousands are grouped ("12 345"). Nothing when blanks split the digits otherwise.
std::optional<std::string> IntegerPart(TScanner& scan) {
    std::string integer;
    std::size_t groups = 0;
    bool grouped = true;
    while (scan.NextIs(IsDecimalDigit<char32_t>)) {
        const std::u32string_view group = scan.TakeDigits();
        AppendDigits(integer, group);
        grouped = grouped && (groups == 0 ? group.size() <= 3 : group.size() == 3);
        ++groups;
        if (!scan.NextIs(IsBlank) || !scan.NextIs(IsDecimalDigit<char32_t>, 1)) {
            break;
        }
        scan.Skip();
    }
    if (groups > 1 && !grouped) {
        return std::nullopt;
    }
    DropLeadingZeros(integer);
    return integer;
}

// The exponent's digits and sign as the program writes them: no "+", no leading zeros, and no
// sign on a zero ("E+05" is "E5", "E-0" is "E0"). Nothing when it has no digits.
std::optional<std::string> Exponent(TScanner& scan) {
    const bool negative = TakeMinus(scan);
    std::string digits;
    AppendDigits(digits, scan.TakeDigits());
    if (digits.empty()) {
        return std::nullopt;
    }
    DropLeadingZeros(digits);
    return (negative && digits != "0" ? "-" : "") + digits;
}

// The number written the way the program writes one: the separator setting, a "0" before a
// leading separator, no "+" or leading zeros, no minus on a zero ("-0,00" is "0,00"), "E" for the
// exponent. Nothing when the text is not one number.
std::optional<std::string> Rewritten(std::u32string_view text, char separator) {
    TScanner scan(text);
    const bool negative = TakeMinus(scan);
    const std::optional<std::string> integer = IntegerPart(scan);
    if (!integer) {
        return std::nullopt;
    }
    const bool point = scan.TakeIf(IsPoint).has_value();
    std::string fraction;
    AppendDigits(fraction, scan.TakeDigits());
    if (integer->empty() && fraction.empty()) {
        return std::nullopt;
    }

    std::string written = negative && !(AllZeros(*integer) && AllZeros(fraction)) ? "-" : "";
    written += integer->empty() ? "0" : *integer;
    if (point) {
        written += separator;
        written += fraction;
    }
    if (scan.TakeExponentMark()) {
        const std::optional<std::string> exponent = Exponent(scan);
        if (!exponent) {
            return std::nullopt;
        }
        written += 'E';
        written += *exponent;
    }
    if (!scan.AtEnd()) {
        return std::nullopt; // a second separator, a blank out of place, any other character
    }
    return written;
}

} // namespace

TPasted PastedDisplayText(std::string_view clipboard, char separator) {
    const std::variant<std::u32string, TPasteRefusal> characters =
        DecodeUtf8(clipboard, MaxCharacters);
    if (const auto* refusal = std::get_if<TPasteRefusal>(&characters)) {
        return *refusal;
    }
    const std::u32string_view number = Trimmed(std::get<std::u32string>(characters));
    if (number.empty()) {
        return TPasteRefusal::Empty;
    }
    const std::optional<std::string> text = Rewritten(number, separator);
    if (!text) {
        return TPasteRefusal::NotANumber;
    }
    Extended value = 0;
    try {
        value = Parse(*text, separator);
    } catch (const EConvertError&) {
        return TPasteRefusal::OutOfRange;
    }
    return text->size() <= MaxDisplayCharacters ? *text : Format(value, separator);
}

} // namespace quorvel
