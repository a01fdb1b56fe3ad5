#include "PasteText.h"

#include "Faults.h"
#include "NumberScanner.h"
#include "NumberText.h"

#include <cstddef>

namespace quorvel {

namespace {

// Counted in characters (code points), not bytes: the limit is about what the user copied, and
// the wide blanks allowed around and inside a number take two or three bytes each. A character
// is one code point here: nothing the rule accepts is built from several.
constexpr std::size_t MaxCharacters = 64;
// Longer texts than this are shown as their formatted value.
constexpr std::size_t MaxDisplayCharacters = 23;

// The code points of a UTF-8 text, or nothing when the bytes are not UTF-8 (cut sequences,
// overlong forms, surrogates, beyond U+10FFFF) or hold more than `limit` characters. Stops at
// the first character past the limit, so a huge clipboard costs no more than a short one.
std::optional<std::u32string> DecodeUtf8(std::string_view text, std::size_t limit) {
    std::u32string decoded;
    std::size_t i = 0;
    while (i < text.size()) {
        if (decoded.size() == limit) {
            return std::nullopt;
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
            return std::nullopt; // a continuation byte, or a lead byte no valid text uses
        }
        for (; more > 0; --more) {
            if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                return std::nullopt;
            }
            c = c << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
        }
        if (c < lowest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            return std::nullopt;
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
    const std::size_t zeros = integer.find_first_not_of('0');
    if (zeros == std::string::npos) {
        integer.erase(0, integer.empty() ? 0 : integer.size() - 1);
    } else {
        integer.erase(0, zeros);
    }
    return integer;
}

// The number written the calculator's way: the separator setting, no "+" in front, no leading
// zeros but one, "E" for the exponent. Nothing when the text is not one number.
std::optional<std::string> Rewritten(std::u32string_view text, char separator) {
    TScanner scan(Trimmed(text));
    std::string written;
    if (scan.TakeSign() == U'-') {
        written += '-';
    }
    const std::optional<std::string> integer = IntegerPart(scan);
    if (!integer) {
        return std::nullopt;
    }
    written += *integer;

    std::size_t fractionDigits = 0;
    if (scan.TakeIf(IsPoint)) {
        written += separator;
        const std::u32string_view digits = scan.TakeDigits();
        AppendDigits(written, digits);
        fractionDigits = digits.size();
    }
    if (integer->empty() && fractionDigits == 0) {
        return std::nullopt;
    }

    if (scan.TakeExponentMark()) {
        written += 'E';
        if (const std::optional<char32_t> sign = scan.TakeSign()) {
            written += static_cast<char>(*sign);
        }
        const std::u32string_view digits = scan.TakeDigits();
        if (digits.empty()) {
            return std::nullopt;
        }
        AppendDigits(written, digits);
    }
    if (!scan.AtEnd()) {
        return std::nullopt; // a second separator, a blank out of place, any other character
    }
    return written;
}

} // namespace

std::optional<std::string> PastedDisplayText(std::string_view clipboard, char separator) {
    const std::optional<std::u32string> characters = DecodeUtf8(clipboard, MaxCharacters);
    if (!characters) {
        return std::nullopt;
    }
    const std::optional<std::string> text = Rewritten(*characters, separator);
    if (!text) {
        return std::nullopt;
    }
    Extended value = 0;
    try {
        value = Parse(*text, separator);
    } catch (const EConvertError&) {
        return std::nullopt; // beyond the extended range
    }
    return text->size() <= MaxDisplayCharacters ? *text : Format(value, separator);
}

} // namespace quorvel
