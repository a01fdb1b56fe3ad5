#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace quorvel {

// A picture of window/pictures/, decoded at build time (tools/embed-pictures): ARGB32 pixels,
// row by row, with straight alpha. A drawing for a finer scale ("sqrt@1.5x.png") carries the name
// of the drawing at scale 1 ("sqrt.png") and its scale (1.5).
struct TPictureData {
    const char* File;
    double Scale;
    int Width;
    int Height;
    const std::uint32_t* Pixels;
};

// Every picture, the drawings at scale 1 first.
extern const std::span<const TPictureData> PictureData;

// The linear light of each 8-bit sRGB channel value, 0 to 1, worked out at build time.
extern const std::array<double, 256> LinearLight;

} // namespace quorvel
