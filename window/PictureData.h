#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorvel {

// A picture of window/pictures/, decoded at build time (tools/embed-pictures): ARGB32 pixels,
// row by row, with straight alpha.
struct TPictureData {
    const char* File;
    int Width;
    int Height;
    const std::uint32_t* Pixels;
};

inline constexpr std::size_t PictureCount = 8;
extern const std::array<TPictureData, PictureCount> PictureData;

} // namespace quorvel
