// Indexing the sprites: their own colours when there are few enough, else
// one palette quantised from the whole set laid side by side.
#include "animation/sprite_palette.h"

#include <gif_lib.h>

#include <new>
#include <unordered_map>

#include "display/artwork.h"

namespace talvenmoor {

namespace {
constexpr int kMostColours = 256;

Rgb rgbOf(std::uint32_t argb) {
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb)};
}

// All sprites' pixels one after another: sprite k's pixels start at k × side².
std::vector<std::uint32_t> allPixels(int spriteBase, int& side) {
    std::vector<std::uint32_t> pixels;
    for (int code = 0; code < kSpritesPerSet; ++code) {
        const PixelImage sprite = renderPicture(spriteBase + code);
        side = sprite.width;
        pixels.insert(pixels.end(), sprite.argb.begin(), sprite.argb.end());
    }
    return pixels;
}

// Each colour its own index; false when there are too many.
bool indexExactly(const std::vector<std::uint32_t>& pixels, std::vector<Rgb>& palette,
                  std::vector<std::uint8_t>& indices) {
    std::unordered_map<std::uint32_t, std::uint8_t> known;
    indices.reserve(pixels.size());
    for (std::uint32_t argb : pixels) {
        const std::uint32_t colour = argb & 0xFFFFFFu;
        auto found = known.find(colour);
        if (found == known.end()) {
            if (known.size() == kMostColours) return false;
            found = known.emplace(colour, static_cast<std::uint8_t>(known.size())).first;
            palette.push_back(rgbOf(colour));
        }
        indices.push_back(found->second);
    }
    return true;
}

void quantise(const std::vector<std::uint32_t>& pixels, std::vector<Rgb>& palette,
              std::vector<std::uint8_t>& indices) {
    std::vector<GifByteType> red, green, blue;
    for (std::uint32_t argb : pixels) {
        const Rgb colour = rgbOf(argb);
        red.push_back(colour.red);
        green.push_back(colour.green);
        blue.push_back(colour.blue);
    }
    indices.assign(pixels.size(), 0);
    std::array<GifColorType, kMostColours> map{};
    int size = kMostColours;
    // The quantiser takes the pixels as one row. It fails only when it
    // cannot allocate its working memory.
    if (GifQuantizeBuffer(static_cast<unsigned>(pixels.size()), 1, &size, red.data(), green.data(), blue.data(),
                          indices.data(), map.data()) == GIF_ERROR) {
        throw std::bad_alloc();
    }
    palette.clear();
    for (int k = 0; k < size; ++k) palette.push_back({map[k].Red, map[k].Green, map[k].Blue});
}
}  // namespace

IndexedSprites indexSprites(int spriteBase) {
    IndexedSprites sprites;
    const std::vector<std::uint32_t> pixels = allPixels(spriteBase, sprites.side);
    std::vector<std::uint8_t> indices;
    if (!indexExactly(pixels, sprites.palette, indices)) {
        sprites.palette.clear();
        quantise(pixels, sprites.palette, indices);
    }
    const auto area = static_cast<std::ptrdiff_t>(sprites.side) * sprites.side;
    for (std::size_t code = 0; code < sprites.pixels.size(); ++code) {
        const auto start = indices.begin() + static_cast<std::ptrdiff_t>(code) * area;
        sprites.pixels[code].assign(start, start + area);
    }
    return sprites;
}

}  // namespace talvenmoor
