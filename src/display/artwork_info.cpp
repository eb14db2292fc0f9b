// The picture of the info window: Ka about to push a wooden chest across a
// floor of white tiles.
#include "display/artwork_parts.h"

namespace talvenmoor {

namespace {
constexpr int kPictureSide = 121;
constexpr int kTilePitch = 30;  // 29-pixel tiles with a one-pixel joint, four to a row
}  // namespace

PixelImage drawInfoPicture() {
    Canvas canvas(kPictureSide, kPictureSide, rgb(176, 176, 184));
    const TileColours white{rgb(244, 244, 246), rgb(255, 255, 255), rgb(204, 204, 212)};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            drawTile(canvas, 1 + column * kTilePitch, 1 + row * kTilePitch, kTilePitch - 1, white);
        }
    }
    drawBox(canvas, {66, 38, 46});
    drawBall(canvas, {36, 62}, 22);
    return canvas.take();
}

}  // namespace talvenmoor
