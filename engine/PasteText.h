#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The display text that pasting `clipboard` gives, or nothing when the text is refused.
std::optional<std::string> PastedDisplayText(std::string_view clipboard, char separator);

} // namespace quorvel
