// The twelve 6 × 6 mini sprites of the level maps. At this size every pixel
// is a decision, so they are drawn as pixel maps rather than shapes.
#include <array>
#include <string_view>

#include "display/artwork_parts.h"

namespace talvenmoor {

namespace {
using PixelMap = std::array<std::string_view, 6>;

constexpr std::array<PixelMap, 12> kMinis{{
    {"KKKKKK", "KKKKKK", "KKKKKK", "KKKKKK", "KKKKKK", "KKKKKK"},  // void
    {"gggggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg"},  // floor
    {"rggggr", "grggrg", "ggrrgg", "ggrrgg", "grggrg", "rggggr"},  // target field
    {"DDDDDD", "DbbbdD", "DbbdbD", "DbdbbD", "DdbbbD", "DDDDDD"},  // box
    {"gyyyyg", "yYYyyy", "yYyyya", "yyyyya", "yyyyaa", "gaaaag"},  // Ka
    {"gKgggg", "ggKggg", "ggKKgg", "ggggKg", "gggKgg", "ggggKg"},  // crumbling floor
    {"ggBBgg", "gBBBBg", "BBBBBB", "ggBBgg", "ggBBgg", "ggBBgg"},  // one-way floor
    {"gcgggg", "cWcggg", "gcgggg", "ggggcg", "gggcWc", "ggggcg"},  // ice
    {"oooooo", "oooooo", "oooooo", "oooooo", "oooooo", "oooooo"},  // barrier
    {"GGGGGG", "GhGGGG", "GGGGhG", "GGGGGG", "GhGGGG", "GGGGGG"},  // cheese
    {"gWWWWg", "gkkkkg", "WWWWgg", "kkkkgg", "gWWWWg", "gkkkkg"},  // tile stack
    {"OKKKKO", "KOKKOK", "KKOOKK", "KKOOKK", "KOKKOK", "OKKKKO"},  // plank bridge
}};

Argb paletteColour(char key) {
    switch (key) {
    case 'K': return rgb(6, 6, 8);
    case 'g': return kFloorTile.face;
    case 'r': return rgb(225, 35, 30);
    case 'D': return rgb(90, 52, 18);
    case 'b': return rgb(196, 136, 68);
    case 'd': return rgb(150, 98, 44);
    case 'y': return rgb(255, 238, 130);
    case 'Y': return rgb(255, 255, 230);
    case 'a': return rgb(226, 188, 56);
    case 'B': return rgb(30, 110, 235);
    case 'c': return rgb(0, 210, 240);
    case 'W': return rgb(250, 250, 250);
    case 'o': return rgb(245, 140, 20);
    case 'O': return rgb(236, 146, 48);
    case 'G': return rgb(120, 196, 40);
    case 'h': return rgb(60, 120, 16);
    case 'k': return rgb(40, 40, 44);
    default: return rgb(255, 0, 255);
    }
}
}  // namespace

PixelImage drawMiniSprite(int index) {
    Canvas canvas(6, 6, 0);
    const PixelMap& map = kMinis[static_cast<std::size_t>(index)];
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) canvas.setPixel(x, y, paletteColour(map[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    }
    return canvas.take();
}

}  // namespace talvenmoor
