#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// A text that is no number, the one error kind of a key's action besides the numeric faults
// (EMathError and its kinds, Extended.h). Each carries the box's text without its closing full
// stop; nothing in the program tells the kinds apart except by their messages.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error box's text: a message ending in a character above "." gets a closing full stop.
std::string BoxText(const std::string& message);

// Bytes of a text that a message quotes: more than any key or option has.
constexpr std::size_t QuotedBytes = 64;

// A text as a one-line message quotes it, between single quotes: control characters, the
// backslash and every byte from 0x7F up as \xNN, so the message is one line of plain ASCII
// whatever the text held; past QuotedBytes the text is cut and "..." follows the closing quote.
std::string Quoted(std::string_view text);

} // namespace quorvel
