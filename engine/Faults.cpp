#include "Faults.h"

#include <cstdio>

namespace quorvel {

std::string BoxText(const std::string& message) {
    // Compared by code, so a message ending in a space, "!", ")" or "," stays as it is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (std::size_t i = 0; i < text.size() && i < QuotedBytes; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte >= 0x7F || byte == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            quoted += escaped;
        } else {
            quoted += static_cast<char>(byte);
        }
    }
    quoted += text.size() > QuotedBytes ? "'..." : "'";
    return quoted;
}

} // namespace quorvel
