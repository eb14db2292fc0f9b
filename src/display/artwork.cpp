// Which picture an id stands for, and the canvas it is drawn on.
#include "display/artwork.h"

#include "app/picture_ids.h"
#include "display/artwork_parts.h"
#include "platform/geometry.h"

namespace talvenmoor {

namespace {
// Indexed by sprite set, so the order large, medium, small has to match the order of the sets in
// the picture ids.
constexpr int kSpritePixels[] = {pixels(kLargeTwips), pixels(kMediumTwips), pixels(kSmallTwips)};
}  // namespace

PixelImage renderPicture(int pictureId) {
    if (pictureId >= 0 && pictureId < kStoreSize) {
        // The quotient picks the set and the remainder the subject: with 20 sprites to a set, id
        // 25 is subject 5 at the medium size.
        const int size = kSpritePixels[pictureId / kSpritesPerSet];
        Canvas canvas(size, size, rgb(0, 0, 0));
        drawBoardSprite(canvas, pictureId % kSpritesPerSet);
        return canvas.take();
    }
    if (pictureId >= kBoxMarkBase && pictureId < kBoxMarkBase + kBoxMarkCount) {
        const int index = pictureId - kBoxMarkBase;
        // Each size holds two runs of marks, the plain box first and then the box on a target.
        const int size = kSpritePixels[index / (2 * kMarksPerBox)];
        Canvas canvas(size, size, rgb(0, 0, 0));
        drawMarkedBox(canvas, index / kMarksPerBox % 2 == 1, index % kMarksPerBox);
        return canvas.take();
    }
    // drawMiniSprite indexes its table unchecked, so this range test keeps the index valid.
    if (pictureId >= kMiniBase && pictureId < kMiniBase + kMiniCount) return drawMiniSprite(pictureId - kMiniBase);
    if (pictureId == kInfoPictureId) return drawInfoPicture();
    return {};
}

}  // namespace talvenmoor
