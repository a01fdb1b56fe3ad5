#pragma once

#include "Extended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// General notation with 15 significant digits, from 18 correctly rounded ones; fixed notation for
// decimal exponents from -3 to 15, scientific ("1,5E-7", "1E600") otherwise.
std::string Format(Extended value, char separator);

// Spaces, a sign, digits with at most one separator, an optional exponent, spaces. Throws
// EConvertError with the whole text in its message when the text is not a number in range.
Extended Parse(std::string_view text, char separator);

// A 32-bit signed decimal, or "$", "x" or "0x" with up to 8 significant hex digits. The
// hexadecimal forms are part of the integer conversion the factorial key relies on, but the key
// parses its text as a number first, which refuses them: only the tests reach that branch.
std::int32_t ParseInteger(std::string_view text);

// Whether a character can serve as the decimal separator without making texts ambiguous.
bool IsUsableSeparator(char separator);

// The decimal point of the user's regional settings (LC_NUMERIC), or "." when it is not one
// usable character or cannot be read. The process's own C locale is neither read nor changed.
char ReadDecimalSeparator();

} // namespace quorvel
