// The pieces the artwork is assembled from: floor tiles, the ball Ka, the
// wooden box and the red cross of a target field, shared by the board sprites
// and the info picture, and the entry points of the three kinds of picture.
#pragma once

#include "display/raster.h"

namespace talvenmoor {

struct TileColours {
    Argb face;
    Argb light;  // bevel at the top and left
    Argb dark;   // bevel at the bottom and right
};

inline constexpr TileColours kFloorTile{rgb(150, 150, 156), rgb(205, 205, 212), rgb(88, 88, 96)};

// The bevel width that keeps a tile's edge visible without eating it: three
// pixels on the large sprites, one on the small.
int bevelWidth(int tileSize);
// The colour of a bevelled tile of the given size at a point inside it.
Argb tileColourAt(Point p, int tileX, int tileY, int tileSize, const TileColours& colours);
void drawTile(Canvas& canvas, int tileX, int tileY, int tileSize, const TileColours& colours);
// Black with a few dim grey specks, the look of the void.
void drawVoid(Canvas& canvas);
void drawCross(Canvas& canvas, Area area, double reach);
void drawBall(Canvas& canvas, Point centre, double radius);
void drawBox(Canvas& canvas, Area area);

void drawBoardSprite(Canvas& canvas, int subject);
// A box, on a target field or not, with a mark (see app/picture_ids.h).
void drawMarkedBox(Canvas& canvas, bool onTarget, int mark);
PixelImage drawMiniSprite(int index);
PixelImage drawInfoPicture();

}  // namespace talvenmoor
