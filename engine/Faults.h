#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// The error kinds a key's action can end with. Each carries the box's text without its closing
// full stop; nothing in the program tells the kinds apart except by their messages.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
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
