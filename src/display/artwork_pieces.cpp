// Tiles, the void, the target cross, Ka and the wooden box, drawn into any
// square area so that the board sprites and the info picture share them.
#include <algorithm>
#include <cmath>

#include "display/artwork_parts.h"

namespace talvenmoor {

namespace {
int pixelRound(double value) { return static_cast<int>(std::lround(value)); }
}  // namespace

// A thirteenth of the side, rounded: 29 pixels give 2, while 6 would round to 0 and is raised to
// 1.
int bevelWidth(int tileSize) { return std::max(1, pixelRound(tileSize / 13.0)); }

Argb tileColourAt(Point p, int tileX, int tileY, int tileSize, const TileColours& colours) {
    const int x = static_cast<int>(std::floor(p.x)) - tileX;
    const int y = static_cast<int>(std::floor(p.y)) - tileY;
    const int last = tileSize - 1;
    // Distances in whole pixels to the nearest lit edge and, below, to the nearest shaded edge; 0
    // is the border pixel itself.
    const int towardsLight = std::min(x, y);
    const int towardsDark = std::min(last - x, last - y);
    // On a 29-pixel tile, pixel (27, 0) is 0 from the light and 1 from the dark, so it is light;
    // the corner (28, 0) ties at 0 and goes dark.
    if (std::min(towardsLight, towardsDark) >= bevelWidth(tileSize)) return colours.face;
    // Where both bevels meet (top right, bottom left) they are mitred along the diagonal.
    return towardsLight < towardsDark ? colours.light : colours.dark;
}

void drawTile(Canvas& canvas, int tileX, int tileY, int tileSize, const TileColours& colours) {
    for (int y = tileY; y < tileY + tileSize; ++y) {
        for (int x = tileX; x < tileX + tileSize; ++x) {
            // Sampled at the pixel's centre, which the floor in tileColourAt turns back into the
            // same pixel.
            canvas.setPixel(x, y, tileColourAt({x + 0.5, y + 0.5}, tileX, tileY, tileSize, colours));
        }
    }
}

void drawVoid(Canvas& canvas) {
    const auto size = static_cast<std::uint32_t>(canvas.width());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // The noise depends only on the pixel's index and the canvas size, so a repaint gives
            // the same specks.
            const std::uint32_t noise = scatter((static_cast<std::uint32_t>(y) * size + static_cast<std::uint32_t>(x)) ^ (size << 20));
            // About three pixels in a hundred become specks, with greys from 50 to 94. The shift
            // leaves 24 bits, so the cast to int can't turn negative.
            const int grey = noise % 100 < 3 ? 50 + static_cast<int>(noise >> 8) % 45 : 8;
            canvas.setPixel(x, y, rgb(grey, grey, grey + 2));
        }
    }
}

void drawCross(Canvas& canvas, Area area, double reach) {
    const double width = std::max(1.8, area.part(0.11));
    // Both dark strokes go down before either red one; finishing one diagonal at a time would draw
    // a dark edge across the red where they cross.
    for (const auto& [edge, stroke] : {std::pair{rgb(120, 10, 10), width + 1.0}, std::pair{rgb(225, 35, 30), width}}) {
        canvas.paint(polyline({area.at(reach, reach), area.at(1 - reach, 1 - reach)}, stroke), edge);
        canvas.paint(polyline({area.at(1 - reach, reach), area.at(reach, 1 - reach)}, stroke), edge);
    }
}

void drawBall(Canvas& canvas, Point centre, double radius) {
    // The shadow lies down and to the right, and is painted first so that the ball covers all but
    // its rim.
    canvas.paint(ellipse({centre.x + radius * 0.12, centre.y + radius * 0.2}, radius * 1.02, radius * 0.98), rgb(0, 0, 0),
                 0.35);
    // Lit from the top left: pale where the light falls, deep amber at the far rim.
    const Point light{centre.x - radius * 0.4, centre.y - radius * 0.45};
    // The light sits about 0.6 radii from the centre, so the farthest rim point is 1.6 radii away
    // and d ends near 0.94, inside the second blend. Both blends give the same amber at 0.45,
    // which leaves no visible step.
    canvas.paint(disc(centre, radius), [&](Point p) {
        const double d = std::hypot(p.x - light.x, p.y - light.y) / (radius * 1.7);
        return d < 0.45 ? mix(rgb(255, 246, 150), rgb(250, 208, 0), d / 0.45)
                        : mix(rgb(250, 208, 0), rgb(190, 120, 0), (d - 0.45) / 0.55);
    });
    canvas.paint(ring(centre, radius, std::max(1.0, radius * 0.09)), rgb(120, 70, 0), 0.85);
    canvas.paint(disc(light, radius * 0.2), rgb(255, 255, 240), 0.9);
}

void drawBox(Canvas& canvas, Area area) {
    // Snapped to whole pixels: the crate's straight edges stay crisp at every size.
    const int left = pixelRound(area.x);
    const int top = pixelRound(area.y);
    const int side = pixelRound(area.size);
    const int frame = std::max(2, pixelRound(side * 0.13));
    // The square shrinks by the inset on all four sides. Painted from the outside in, each one
    // leaves a border of the one before.
    auto square = [&](int inset) {
        return rectangle({double(left + inset), double(top + inset)},
                         {double(left + side - inset), double(top + side - inset)});
    };
    canvas.paint(square(0), rgb(70, 40, 14));
    canvas.paint(square(1), rgb(140, 88, 36));
    canvas.paint(rectangle({double(left + 1), double(top + 1)}, {double(left + side - 1), double(top + 2)}),
                 rgb(176, 118, 58));
    // One pixel of outline plus the frame.
    const int inner = 1 + frame;
    canvas.paint(square(inner), rgb(208, 150, 80));
    const int planks = side >= 20 ? 3 : 2;
    const int innerSide = side - 2 * inner;
    for (int k = 1; k < planks; ++k) {
        // For a box at top 38 with side 46, the frame is 6, inner 7 and innerSide 32, so the seams
        // fall at 55 and 66.
        const double seam = top + inner + innerSide * k / double(planks);
        canvas.paint(rectangle({double(left + inner), std::floor(seam)}, {double(left + side - inner), std::floor(seam) + 1}),
                     rgb(150, 98, 44));
    }
    const double brace = std::max(1.6, frame * 0.9);
    const Point from{left + inner + 0.5, top + side - inner - 0.5};
    const Point to{left + side - inner - 0.5, top + inner + 0.5};
    // The brace comes after the seams to lie over them, and the stroke one pixel wider beneath it
    // shows as a dark edge.
    canvas.paint(polyline({from, to}, brace + 1.0), rgb(95, 58, 22));
    canvas.paint(polyline({from, to}, brace), rgb(160, 104, 46));
}

}  // namespace talvenmoor
