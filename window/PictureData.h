#pragma once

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

extern const std::span<const TPictureData> PictureData;

} // namespace quorvel
