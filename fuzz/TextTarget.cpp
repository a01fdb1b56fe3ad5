// Reads any bytes as a display text: parsing gives a finite value or an EConvertError quoting the
// whole text, and what is parsed formats and reads back as the same text. The leading bytes also
// serve as a double and as an extended value to format and read back.
#include "Extended.h"
#include "Faults.h"
#include "FuzzCheck.h"
#include "NumberText.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using namespace quorvel;
using namespace quorvel::fuzz;

namespace {

// The text of an extended value reads back as the same text, except where reading it back leaves
// the extended range: above its largest value, or below its smallest normal one, where the
// format shows subnormals as 0.
void CheckExtendedRoundTrip(Extended value, char separator) {
    const std::string text = Format(value, separator);
    try {
        const Extended parsed = Parse(text, separator);
        const std::string again = Format(parsed, separator);
        if (again != text && !parsed.IsZeroOrSubnormal()) {
            Broken(Quoted(text) + " reads back as " + Quoted(again));
        }
    } catch (const EConvertError&) {
        Broken("the text " + Quoted(text) + " of an extended value does not parse");
    }
}

void CheckParse(std::string_view text, char separator) {
    const auto broken = [text](const std::string& what) {
        Broken("parsing " + Quoted(text) + ": " + what);
    };
    Extended value = 0;
    try {
        value = Parse(text, separator);
    } catch (const EConvertError& error) {
        if (!SaysNotAFloat(BoxText(error.what()), text)) {
            broken("the message is " + Quoted(error.what()));
        }
        return;
    }
    if (!value.IsFinite()) {
        broken("a value that is not finite");
    }
    CheckExtendedRoundTrip(value, separator);
    double stored = 0;
    try {
        StoreDouble(value, stored);
    } catch (const EOverflow&) {
        if (value.Abs() <= DBL_MAX) {
            broken("overflows a double");
        }
        return;
    }
    CheckDoubleRoundTrip(stored, separator, "the stored value");
}

// Integers read as integers read the same as numbers, where the number grammar accepts the text.
void CheckParseInteger(std::string_view text) {
    std::int32_t integer = 0;
    try {
        integer = ParseInteger(text);
    } catch (const EConvertError& error) {
        if (!SaysNotAnInteger(BoxText(error.what()), text)) {
            Broken("parsing " + Quoted(text) + " as integer: the message is " +
                   Quoted(error.what()));
        }
        return;
    }
    try {
        if (Parse(text, ',') != integer) {
            Broken(Quoted(text) + " reads as two different numbers");
        }
    } catch (const EConvertError&) {
        // Hexadecimal: the number grammar has none.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckParse(text, ',');
    CheckParse(text, '.');
    CheckParseInteger(text);

    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value)) {
            CheckDoubleRoundTrip(value, ',', "a double");
        }
    }
    // Ten bytes of the 80-bit format, significand first, each field least significant byte
    // first, with the integer bit made to agree with the exponent: the other patterns are not
    // numbers that arithmetic produces.
    if (size >= 10) {
        std::uint64_t significand = 0;
        for (int i = 7; i >= 0; --i) {
            significand = significand << 8 | data[i];
        }
        const auto signAndExponent = static_cast<std::uint16_t>(data[9] << 8 | data[8]);
        const auto exponent = static_cast<std::uint16_t>(signAndExponent & 0x7FFF);
        significand = exponent == 0 ? significand & ~Extended::IntegerBit
                                    : significand | Extended::IntegerBit;
        const Extended value =
            Extended::FromFields((signAndExponent & 0x8000) != 0, exponent, significand);
        if (value.IsFinite()) {
            CheckExtendedRoundTrip(value, '.');
        }
    }
    return 0;
}
