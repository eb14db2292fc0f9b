// The 20 board subjects, one per level code, drawn to fill a square sprite of
// any size. Geometry is given in fractions of the sprite so that the three
// sets show the same picture; line widths have a floor of about a pixel so
// the small set keeps every detail.
#include <algorithm>
#include <cmath>

#include "display/artwork_parts.h"

namespace talvenmoor {

namespace {
enum Subject {
    kVoid, kFloor, kTarget, kBox, kBoxOnTarget, kKa, kKaOnTarget, kCrack1, kCrack2, kCrack3, kCrack4,
    kBridge, kUp, kRight, kDown, kLeft, kIce, kCheese, kTileStack, kBarrier
};

constexpr Argb kCrackColour = rgb(30, 30, 34);
constexpr Argb kHoleColour = rgb(6, 6, 8);

struct Sprite {
    Canvas& canvas;
    int size;
    Area area() const { return {0, 0, double(size)}; }
    Point at(double u, double v) const { return area().at(u, v); }
    double part(double fraction) const { return fraction * size; }
    double lineWidth(double fraction) const { return std::max(1.1, fraction * size); }

    std::vector<Point> points(std::initializer_list<Point> uv) const {
        std::vector<Point> result;
        for (const Point& p : uv) result.push_back(at(p.x, p.y));
        return result;
    }
    void floor() const { drawTile(canvas, 0, 0, size, kFloorTile); }
    void crack(std::initializer_list<Point> uv) const { canvas.paint(polyline(points(uv), lineWidth(0.05)), kCrackColour); }
    // A piece of floor tile that keeps the bevel of the tile it broke from: its
    // broken edge runs from the tile's border into the hole and back, and the
    // corners close it along the border. The broken edge shows the tile's thickness.
    void fragment(std::initializer_list<Point> brokenEdge, std::initializer_list<Point> borderCorners) const {
        std::vector<Point> shape = points(brokenEdge);
        const std::vector<Point> corners = points(borderCorners);
        shape.insert(shape.end(), corners.begin(), corners.end());
        canvas.paint(polygon(shape), [this](Point p) { return tileColourAt(p, 0, 0, size, kFloorTile); });
        canvas.paint(polyline(points(brokenEdge), lineWidth(0.05)), rgb(72, 72, 80));
    }
};

void drawArrow(const Sprite& sprite, int quarterTurns, Argb fill = rgb(30, 110, 235), Argb edge = rgb(10, 30, 110)) {
    // Pointing up; each quarter turn clockwise maps (u, v) to (1 - v, u).
    std::vector<Point> corners{{0.5, 0.12}, {0.87, 0.5}, {0.65, 0.5}, {0.65, 0.87},
                               {0.35, 0.87}, {0.35, 0.5}, {0.13, 0.5}};
    for (Point& p : corners) {
        for (int turn = 0; turn < quarterTurns; ++turn) p = {1 - p.y, p.x};
        p = sprite.at(p.x, p.y);
    }
    sprite.canvas.paint(polygon(corners), fill);
    sprite.canvas.paint(outline(corners, sprite.lineWidth(0.045)), edge);
}

void drawSparkle(const Sprite& sprite, double u, double v, double reach) {
    const Point c = sprite.at(u, v);
    const double r = std::max(1.5, sprite.size * reach);
    const double w = std::max(0.9, r * 0.28);
    sprite.canvas.paint(polygon({{c.x, c.y - r}, {c.x + w, c.y - w}, {c.x + r, c.y}, {c.x + w, c.y + w},
                                 {c.x, c.y + r}, {c.x - w, c.y + w}, {c.x - r, c.y}, {c.x - w, c.y - w}}),
                        rgb(0, 190, 235));
    sprite.canvas.paint(disc(c, w), rgb(255, 255, 255));
}

void drawCheese(const Sprite& sprite) {
    drawTile(sprite.canvas, 0, 0, sprite.size, {rgb(120, 196, 40), rgb(176, 228, 96), rgb(62, 124, 18)});
    struct Hole { double u, v, r; };
    for (const Hole& hole : {Hole{0.3, 0.3, 0.14}, Hole{0.72, 0.36, 0.1}, Hole{0.44, 0.72, 0.12}, Hole{0.8, 0.78, 0.07},
                             Hole{0.17, 0.66, 0.06}}) {
        const Point c = sprite.at(hole.u, hole.v);
        const double r = std::max(1.3, sprite.size * hole.r);
        sprite.canvas.paint(disc(c, r), rgb(48, 96, 12));
        // The hole's lower wall catches the light.
        sprite.canvas.paint(without(disc(c, r), disc({c.x - r * 0.35, c.y - r * 0.45}, r)), rgb(96, 160, 30));
    }
}

void drawBridge(const Sprite& sprite) {
    drawVoid(sprite.canvas);
    const double half = 0.14;
    auto plank = [&](Point a, Point b) {
        // A plank of width 2 × half along a to b, with square ends.
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        const double nx = -dy / len * half, ny = dx / len * half;
        const std::vector<Point> corners = sprite.points({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny},
                                                          {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
        sprite.canvas.paint(polygon(corners), rgb(196, 132, 60));
        sprite.canvas.paint(polyline({sprite.at(a.x + nx * 0.2, a.y + ny * 0.2), sprite.at(b.x + nx * 0.2, b.y + ny * 0.2)},
                                     sprite.lineWidth(0.03)),
                            rgb(150, 95, 40));
        sprite.canvas.paint(outline(corners, sprite.lineWidth(0.045)), rgb(80, 46, 16));
    };
    plank({0.9, 0.1}, {0.1, 0.9});
    plank({0.1, 0.1}, {0.9, 0.9});
}

void drawTileStack(const Sprite& sprite) {
    sprite.floor();
    const TileColours white{rgb(228, 228, 232), rgb(255, 255, 255), rgb(160, 160, 170)};
    const int side = static_cast<int>(std::lround(sprite.size * 0.56));
    const int step = std::max(2, static_cast<int>(std::lround(sprite.size * 0.1)));
    // Three tiles, each one step up and left of the one below; a tile's top left
    // corner lies on the diagonal.
    for (int k = 2; k >= 0; --k) {
        const int corner = static_cast<int>(std::lround(sprite.size * 0.14)) + k * step;
        // Outlined, with the tile's thickness showing below and to the right of its face.
        const double near = corner;
        const double far = corner + side + step;
        sprite.canvas.paint(rectangle({near - 1, near - 1}, {far - 1, far - 1}), rgb(50, 50, 56));
        sprite.canvas.paint(rectangle({near + 1, near + 1}, {far - 2, far - 2}), rgb(120, 120, 128));
        drawTile(sprite.canvas, corner, corner, side, white);
    }
}
}  // namespace

void drawBoardSprite(Canvas& canvas, int subject) {
    const Sprite sprite{canvas, canvas.width()};
    switch (subject) {
    case kVoid:
        drawVoid(canvas);
        return;
    case kFloor:
        sprite.floor();
        return;
    case kTarget:
        sprite.floor();
        drawCross(canvas, sprite.area(), 0.22);
        return;
    case kBox:
        sprite.floor();
        drawBox(canvas, {sprite.part(0.06), sprite.part(0.06), sprite.part(0.88)});
        return;
    case kBoxOnTarget:
        sprite.floor();
        drawCross(canvas, sprite.area(), 0.1);
        drawBox(canvas, {sprite.part(0.21), sprite.part(0.21), sprite.part(0.58)});
        return;
    case kKa:
        sprite.floor();
        drawBall(canvas, sprite.at(0.48, 0.47), sprite.part(0.36));
        return;
    case kKaOnTarget:
        sprite.floor();
        drawCross(canvas, sprite.area(), 0.12);
        drawBall(canvas, sprite.at(0.48, 0.47), sprite.part(0.3));
        return;
    case kCrack1:
        sprite.floor();
        sprite.crack({{0.32, 0.26}, {0.44, 0.42}, {0.38, 0.55}, {0.52, 0.68}});
        return;
    case kCrack2:
        sprite.floor();
        sprite.crack({{0.12, 0.16}, {0.3, 0.34}, {0.27, 0.5}, {0.5, 0.62}, {0.6, 0.8}, {0.8, 0.9}});
        sprite.crack({{0.27, 0.5}, {0.12, 0.68}});
        sprite.crack({{0.5, 0.62}, {0.7, 0.5}, {0.86, 0.4}});
        return;
    case kCrack3:
        sprite.floor();
        for (const Point& end : {Point{0.1, 0.12}, Point{0.9, 0.18}, Point{0.86, 0.88}, Point{0.14, 0.86}}) {
            sprite.crack({{0.5, 0.5}, {(0.5 + end.x) / 2 + 0.05, (0.5 + end.y) / 2 - 0.04}, end});
        }
        sprite.canvas.paint(polygon(sprite.points({{0.34, 0.3}, {0.56, 0.26}, {0.7, 0.42}, {0.66, 0.64}, {0.48, 0.72},
                                                   {0.3, 0.62}, {0.26, 0.44}})),
                            rgb(70, 70, 76));
        sprite.canvas.paint(polygon(sprite.points({{0.38, 0.34}, {0.55, 0.31}, {0.65, 0.43}, {0.62, 0.6}, {0.48, 0.66},
                                                   {0.34, 0.58}, {0.31, 0.45}})),
                            kHoleColour);
        return;
    case kCrack4:
        drawVoid(canvas);
        sprite.fragment({{0.5, 0}, {0.36, 0.16}, {0.16, 0.3}, {0, 0.46}}, {{0, 0}});
        sprite.fragment({{1, 0.72}, {0.8, 0.6}, {0.84, 0.4}, {1, 0.22}}, {});
        sprite.fragment({{0.44, 1}, {0.26, 0.66}, {0, 0.74}}, {{0, 1}});
        sprite.fragment({{0.9, 1}, {0.92, 0.9}, {0.74, 0.86}, {0.62, 1}}, {});
        return;
    case kBridge:
        drawBridge(sprite);
        return;
    case kUp:
    case kRight:
    case kDown:
    case kLeft:
        sprite.floor();
        drawArrow(sprite, subject - kUp);
        return;
    case kIce:
        sprite.floor();
        drawSparkle(sprite, 0.33, 0.35, 0.22);
        drawSparkle(sprite, 0.7, 0.68, 0.16);
        drawSparkle(sprite, 0.74, 0.24, 0.09);
        return;
    case kCheese:
        drawCheese(sprite);
        return;
    case kTileStack:
        drawTileStack(sprite);
        return;
    case kBarrier:
        drawTile(canvas, 0, 0, sprite.size, {rgb(245, 140, 20), rgb(255, 196, 104), rgb(178, 84, 0)});
        return;
    default:
        return;
    }
}

// The chosen box wears a bright frame along the sprite's edge, where the
// box's own wood does not reach; a hint's arrow is yellow, unlike the blue
// arrows of one-way floors, and covers the box so it reads at every size.
void drawMarkedBox(Canvas& canvas, bool onTarget, int mark) {
    const Sprite sprite{canvas, canvas.width()};
    drawBoardSprite(canvas, onTarget ? kBoxOnTarget : kBox);
    if (mark == 0) {
        const double width = sprite.lineWidth(0.08);
        const double near = width / 2, far = sprite.size - width / 2;
        canvas.paint(outline({{near, near}, {far, near}, {far, far}, {near, far}}, width), rgb(255, 220, 0));
        return;
    }
    drawArrow(sprite, mark - 1, rgb(255, 214, 0), rgb(90, 50, 0));
}

}  // namespace talvenmoor
