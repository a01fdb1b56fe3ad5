#include "Faults.h"

namespace quorvel {

std::string BoxText(const std::string& message) {
    // Compared by code, so a message ending in a space, "!", ")" or "," stays as it is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

} // namespace quorvel
