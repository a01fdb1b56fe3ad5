#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

// Why the paste rule refuses a clipboard's text: what a person can be told of it.
enum class TPasteRefusal {
    Empty,      // nothing, or blanks only
    TooLong,    // more than 64 characters
    NotANumber, // not UTF-8, or not one number written as the rule allows
    OutOfRange, // a number beyond the extended range
};

// The display text that pasting a text gives, or why the text is refused.
using TPasted = std::variant<std::string, TPasteRefusal>;

TPasted PastedDisplayText(std::string_view clipboard, char separator);

} // namespace quorvel
