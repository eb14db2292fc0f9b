// The board sprites of one size as colour indices into one shared palette
// of at most 256 colours, the form a GIF frame is made of.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/picture_ids.h"

namespace talvenmoor {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
};

struct IndexedSprites {
    int side = 0;  // pixels
    std::vector<Rgb> palette;
    // Per level code, the sprite's pixels row by row as palette indices.
    std::array<std::vector<std::uint8_t>, kSpritesPerSet> pixels;
};

// The sprite set that starts at a store base (kLargeBase, kMediumBase or
// kSmallBase). When the set has more than 256 colours, giflib's quantiser
// picks the palette for all 20 sprites at once.
IndexedSprites indexSprites(int spriteBase);

}  // namespace talvenmoor
