// A small rasteriser for the artwork. Shapes are described in pixel
// coordinates as "is this point inside" tests and painted with 4 × 4 samples
// per pixel, so one geometry, scaled, stays smooth at every sprite size.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "display/artwork.h"

namespace talvenmoor {

using Argb = std::uint32_t;

constexpr Argb rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<Argb>(r) << 16) | (static_cast<Argb>(g) << 8) | static_cast<Argb>(b);
}

// The colour t of the way from a to b (t from 0 to 1).
Argb mix(Argb a, Argb b, double t);

// A well-stirred 32-bit hash: scattered detail that never changes.
std::uint32_t scatter(std::uint32_t value);

struct Point {
    double x = 0;
    double y = 0;
};

// A square part of a picture in pixels; u and v run from 0 to 1 across it,
// so a subject drawn through an Area scales with it.
struct Area {
    double x = 0;
    double y = 0;
    double size = 0;

    Point at(double u, double v) const { return {x + u * size, y + v * size}; }
    double part(double fraction) const { return fraction * size; }
};

struct Shape {
    double left = 0, top = 0, right = 0, bottom = 0;  // bounds in pixels
    std::function<bool(Point)> contains;
};

Shape rectangle(Point topLeft, Point bottomRight);
Shape disc(Point centre, double radius);
Shape ring(Point centre, double radius, double width);
Shape ellipse(Point centre, double radiusX, double radiusY);
Shape polygon(std::vector<Point> corners);
// A line of the given width through the points, with round joints.
Shape polyline(std::vector<Point> points, double width);
// The edge of a polygon, as a line of the given width around it.
Shape outline(std::vector<Point> corners, double width);
// The part of a that lies outside b.
Shape without(Shape a, Shape b);

class Canvas {
public:
    Canvas(int width, int height, Argb background);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    Argb pixel(int x, int y) const;
    void setPixel(int x, int y, Argb colour);

    // Covers each pixel by the share of it that lies inside the shape.
    void paint(const Shape& shape, Argb colour, double opacity = 1.0);
    // The same with a colour that depends on where in the shape a pixel is.
    void paint(const Shape& shape, const std::function<Argb(Point)>& shade);

    PixelImage take() { return std::move(image_); }

private:
    PixelImage image_;
};

}  // namespace talvenmoor
