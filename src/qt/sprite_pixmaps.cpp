// Turning the drawn artwork into Qt images and keeping the pixmaps.
#include "qt/sprite_pixmaps.h"

#include <cstring>
#include <unordered_map>

#include "display/artwork.h"

namespace talvenmoor {

QImage imageFor(int pictureId) {
    const PixelImage picture = renderPicture(pictureId);
    if (picture.argb.empty()) return {};
    // Format_ARGB32 stores each pixel as a native 0xAARRGGBB word, the artwork's own layout.
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    const auto rowBytes = static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(image.scanLine(y), picture.argb.data() + static_cast<std::size_t>(y * picture.width), rowBytes);
    }
    return image;
}

const QPixmap& pixmapFor(int pictureId) {
    static std::unordered_map<int, QPixmap> made;
    auto found = made.find(pictureId);
    if (found == made.end()) found = made.emplace(pictureId, QPixmap::fromImage(imageFor(pictureId))).first;
    return found->second;
}

}  // namespace talvenmoor
