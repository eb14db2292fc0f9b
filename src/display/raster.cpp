// The rasteriser behind the artwork: shape tests and coverage painting.
#include "display/raster.h"

#include <algorithm>
#include <cmath>

namespace talvenmoor {

namespace {
// Sixteen samples per pixel, so coverage moves in steps of 1/16, and the cost of a pixel grows
// with the square of this number.
constexpr int kSamples = 4;  // per pixel and axis

int channel(Argb colour, int shift) { return static_cast<int>((colour >> shift) & 0xFFu); }

// Projects p onto the line through a and b and clamps t to 0..1, so beyond an end the distance is
// to that end point. When a equals b, t is 0 and the distance to a is left, without dividing by
// zero.
double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Needs at least one point, since the bounds start from the first. The bounds decide which pixels
// paint visits: a margin smaller than the shape's reach beyond its points would cut it off.
Shape boundedBy(const std::vector<Point>& points, double margin, std::function<bool(Point)> contains) {
    Shape shape{points.front().x, points.front().y, points.front().x, points.front().y, std::move(contains)};
    for (const Point& p : points) {
        shape.left = std::min(shape.left, p.x);
        shape.top = std::min(shape.top, p.y);
        shape.right = std::max(shape.right, p.x);
        shape.bottom = std::max(shape.bottom, p.y);
    }
    shape.left -= margin;
    shape.top -= margin;
    shape.right += margin;
    shape.bottom += margin;
    return shape;
}
}  // namespace

// Blends the four bytes separately, alpha included. The channels are signed, so a falling one
// works too: 200 towards 100 at t 0.25 gives 175. The clamp on t keeps each result within its
// byte.
Argb mix(Argb a, Argb b, double t) {
    Argb result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double value = channel(a, shift) + (channel(b, shift) - channel(a, shift)) * std::clamp(t, 0.0, 1.0);
        result |= static_cast<Argb>(std::lround(value)) << shift;
    }
    return result;
}

// Each step can be undone (a shift folded in, or an odd factor modulo 2^32), so different values
// never collide. Zero stays zero.
std::uint32_t scatter(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352du;
    value ^= value >> 15;
    value *= 0x846ca68bu;
    value ^= value >> 16;
    return value;
}

// The right and bottom edges are left out, so two rectangles sharing an edge never both claim a
// sample on it.
Shape rectangle(Point topLeft, Point bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, [=](Point p) {
                return p.x >= topLeft.x && p.x < bottomRight.x && p.y >= topLeft.y && p.y < bottomRight.y;
            }};
}

Shape ellipse(Point centre, double radiusX, double radiusY) {
    return {centre.x - radiusX, centre.y - radiusY, centre.x + radiusX, centre.y + radiusY, [=](Point p) {
                const double dx = (p.x - centre.x) / radiusX;
                const double dy = (p.y - centre.y) / radiusY;
                return dx * dx + dy * dy <= 1.0;
            }};
}

Shape disc(Point centre, double radius) { return ellipse(centre, radius, radius); }

// The width is taken inwards: radius 10 and width 3 cover distances above 7 up to 10.
Shape ring(Point centre, double radius, double width) {
    return without(disc(centre, radius), disc(centre, radius - width));
}

Shape polygon(std::vector<Point> corners) {
    auto contains = [corners](Point p) {
        bool inside = false;
        // j trails i by one and starts at the last corner, which brings in the closing edge.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point& a = corners[i];
            const Point& b = corners[j];
            // Counts the edges crossed to the right of p; an odd count means inside. Comparing
            // with > on both ends counts a corner shared by two edges consistently and skips level
            // edges, which would divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
        }
        return inside;
    };
    return boundedBy(corners, 0, contains);
}

// The distance to the nearest segment rounds joints and ends alike. A single point has no segment
// and draws nothing.
Shape polyline(std::vector<Point> points, double width) {
    const double half = width / 2;
    auto contains = [points, half](Point p) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            if (distanceToSegment(p, points[i], points[i + 1]) <= half) return true;
        }
        return false;
    };
    return boundedBy(points, half, contains);
}

Shape outline(std::vector<Point> corners, double width) {
    // Repeating the first corner makes polyline draw the closing edge.
    corners.push_back(corners.front());
    return polyline(std::move(corners), width);
}

// The bounds of a still hold, as taking b away can only shrink it.
Shape without(Shape a, Shape b) {
    Shape result = a;
    result.contains = [a, b](Point p) { return a.contains(p) && !b.contains(p); };
    return result;
}

Canvas::Canvas(int width, int height, Argb background)
    : image_{width, height, std::vector<Argb>(static_cast<std::size_t>(width * height), background)} {}

// Unlike setPixel this does not check its range; paint clips to the image before it calls it.
Argb Canvas::pixel(int x, int y) const { return image_.argb[static_cast<std::size_t>(y * image_.width + x)]; }

void Canvas::setPixel(int x, int y, Argb colour) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    image_.argb[static_cast<std::size_t>(y * image_.width + x)] = colour;
}

void Canvas::paint(const Shape& shape, Argb colour, double opacity) {
    // Both ends of the mix share one colour and differ only in alpha, so opacity scales alpha
    // alone: 0.5 on an opaque colour gives 128.
    paint(shape, [&](Point) { return mix(colour & 0x00FFFFFFu, colour, opacity); });
}

void Canvas::paint(const Shape& shape, const std::function<Argb(Point)>& shade) {
    const int left = std::max(0, static_cast<int>(std::floor(shape.left)));
    const int top = std::max(0, static_cast<int>(std::floor(shape.top)));
    // right and bottom are exclusive. The extra pixel may lie past the shape, where it finds no
    // sample inside and is skipped.
    const int right = std::min(image_.width, static_cast<int>(std::ceil(shape.right)) + 1);
    const int bottom = std::min(image_.height, static_cast<int>(std::ceil(shape.bottom)) + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on each axis.
                    const Point p{x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples};
                    if (shape.contains(p)) ++inside;
                }
            }
            if (inside == 0) continue;
            // The shade is asked once per pixel, at its centre, which may lie just outside the
            // shape on an edge pixel.
            const Argb paint = shade({x + 0.5, y + 0.5});
            const double alpha = channel(paint, 24) / 255.0 * inside / (kSamples * kSamples);
            // The paint's own alpha is already part of the weight, so it is made opaque here;
            // otherwise it would count twice.
            setPixel(x, y, mix(pixel(x, y), paint | 0xFF000000u, alpha));
        }
    }
}

}  // namespace talvenmoor
