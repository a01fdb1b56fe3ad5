// Reads any bytes as a clipboard's text pasted into the display, and checks what the paste rule
// promises whatever it is given: it never fails, a text it writes is at most 23 characters long,
// in the program's own form, and holds the pasted number: the same value when the number's own
// text fits the display, otherwise that value formatted.
//
// Input: one byte choosing the separator ("," when even, "." when odd), then the clipboard.
#include "Extended.h"
#include "Faults.h"
#include "FuzzCheck.h"
#include "NumberText.h"
#include "PasteText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using namespace quorvel;
using namespace quorvel::fuzz;

namespace {

constexpr std::size_t DisplayCharacters = 23;

// The pasted number as a display text would hold it, written independently of the rule's own
// scanner: the three wide blanks (U+00A0, U+2009, U+202F) and the ASCII ones dropped wherever
// they are, U+2212 read as "-", either point read as the separator. Nothing when the clipboard
// holds a character the rule never accepts, so that an accepted paste of it is a fault.
std::optional<std::string> PlainNumber(std::string_view clipboard, char separator) {
    constexpr std::string_view Minus = "\xE2\x88\x92";
    constexpr std::string_view WideBlanks[] = {"\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF"};
    std::string plain;
    std::size_t i = 0;
    while (i < clipboard.size()) {
        const std::string_view rest = clipboard.substr(i);
        if (rest.starts_with(Minus)) {
            plain += '-';
            i += Minus.size();
            continue;
        }
        bool wideBlank = false;
        for (const std::string_view blank : WideBlanks) {
            if (rest.starts_with(blank)) {
                i += blank.size();
                wideBlank = true;
                break;
            }
        }
        if (wideBlank) {
            continue;
        }
        const char c = clipboard[i++];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if (c == '.' || c == ',') {
            plain += separator;
        } else if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e') {
            plain += c;
        } else {
            return std::nullopt;
        }
    }
    return plain;
}

// The program's own form: digits, one leading "-" at most and never before digits that are all
// zeros, the separator after a digit, "E" with an exponent of digits that has no "+" and no
// leading zero. (A number too small for the extended format reads as zero but keeps its sign.)
void CheckOwnForm(const std::string& written, char separator) {
    const auto broken = [&](const char* what) { Broken(Quoted(written) + ": " + what); };
    std::string_view text = written;
    if (text.starts_with('-')) {
        text.remove_prefix(1);
        if (text.substr(0, text.find('E')).find_first_not_of(std::string("0") + separator) ==
            std::string_view::npos) {
            broken("a minus on a zero");
        }
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        broken("does not start with a digit");
    }
    const std::size_t mark = text.find('E');
    if (mark != std::string_view::npos) {
        std::string_view exponent = text.substr(mark + 1);
        if (exponent.starts_with('-')) {
            exponent.remove_prefix(1);
        }
        if (exponent.empty() ||
            exponent.find_first_not_of("0123456789") != std::string_view::npos ||
            (exponent.size() > 1 && exponent.front() == '0')) {
            broken("an exponent not written as the program writes one");
        }
        text = text.substr(0, mark);
    }
    const std::string digitsAndSeparator = std::string("0123456789") + separator;
    if (text.find_first_not_of(digitsAndSeparator) != std::string_view::npos ||
        text.find(separator) != text.rfind(separator)) {
        broken("not digits with one separator at most");
    }
}

void CheckPaste(std::string_view clipboard, char separator) {
    const TPasted pasted = PastedDisplayText(clipboard, separator);
    const auto* written = std::get_if<std::string>(&pasted);
    if (written == nullptr) {
        const TPasteRefusal refusal = std::get<TPasteRefusal>(pasted);
        if (refusal == TPasteRefusal::TooLong && clipboard.size() <= 64) {
            Broken(Quoted(clipboard) + " refused as too long");
        }
        if (refusal == TPasteRefusal::Empty && PlainNumber(clipboard, separator) != "") {
            Broken(Quoted(clipboard) + " refused as empty");
        }
        return;
    }

    const auto broken = [&](const std::string& what) {
        Broken("pasting " + Quoted(clipboard) + " wrote " + Quoted(*written) + ": " + what);
    };
    if (written->size() > DisplayCharacters) {
        broken("longer than the display holds");
    }
    const std::optional<std::string> plain = PlainNumber(clipboard, separator);
    if (!plain) {
        broken("a character the rule does not accept");
    }
    Extended shown = 0;
    Extended number = 0;
    try {
        shown = Parse(*written, separator);
    } catch (const EConvertError&) {
        broken("it does not parse");
    }
    try {
        number = Parse(*plain, separator);
    } catch (const EConvertError&) {
        broken("the pasted text " + Quoted(*plain) + " does not parse");
    }
    CheckOwnForm(*written, separator);
    if (shown == number) {
        return;
    }
    // Only a number whose own text is too long for the display shows as its value formatted. The
    // own text is at most one character longer than the plain one (a "0" before a separator).
    if (plain->size() + 1 <= DisplayCharacters) {
        broken("a number that fits is not the number pasted");
    }
    if (*written != Format(number, separator)) {
        broken("neither the number pasted nor its formatted value");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = (data[0] & 1) == 0 ? ',' : '.';
    CheckPaste(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), separator);
    return 0;
}
