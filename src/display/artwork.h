// The game's pictures, drawn in code: the 60 board sprites, the 12 mini
// sprites of the level maps and the picture of the info window.
#pragma once

#include <cstdint>
#include <vector>

namespace talvenmoor {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, row by row from the top left
};

// The picture behind a picture id (see app/picture_ids.h); an empty image
// for an id that names no picture. The same id always gives the same pixels.
PixelImage renderPicture(int pictureId);

}  // namespace talvenmoor
