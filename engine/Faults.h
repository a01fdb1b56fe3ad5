#pragma once

#include <stdexcept>
#include <string>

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

} // namespace quorvel
