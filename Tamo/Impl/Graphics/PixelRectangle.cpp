#include "Impl/Graphics/PixelRectangle.h"

#include <cmath>
#include <cstdint>

namespace Tamo {

namespace {

// Held drawing must paint immediate drawing's pixels byte for byte, so a polygon is drawn as
// a quad only when it is exactly a whole-pixel rectangle: these tests compare floating-point
// values for equality on purpose, where a tolerance would let a near-rectangle change pixels.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfloat-equal"

// Every float of 2^24 and more is whole; below, the integer conversion inlines where floor
// would be a call.
bool isWholePixel(double value)
{
    return std::fabs(value) < 16777216.0 ? static_cast<double>(static_cast<std::int32_t>(value)) == value
                                         : std::isfinite(value);
}

// Positions and texture positions in double, where every float and int is exact.
struct Corner {
    double x, y, u, v;
};

// A strip of four vertices is a rectangle when its first and last vertices are opposite
// corners and its middle two the other two corners.
bool isUprightRectangle(const Corner (&c)[4])
{
    if (c[0].x == c[3].x || c[0].y == c[3].y) {
        return false;
    }
    const auto isAt = [](const Corner& corner, double x, double y) { return corner.x == x && corner.y == y; };
    return (isAt(c[1], c[3].x, c[0].y) && isAt(c[2], c[0].x, c[3].y))
        || (isAt(c[1], c[0].x, c[3].y) && isAt(c[2], c[3].x, c[0].y));
}

// One texel a pixel, mirrored or not, never turned: u follows x alone and v follows y alone.
bool isTexelForTexel(const Corner (&c)[4])
{
    // +1 or -1 texel a pixel from corner to opposite corner, 0 for any other step.
    const auto stepOf = [](double texels, double pixels) {
        return texels == pixels ? 1.0 : texels == -pixels ? -1.0 : 0.0;
    };
    const double uStep = stepOf(c[3].u - c[0].u, c[3].x - c[0].x);
    const double vStep = stepOf(c[3].v - c[0].v, c[3].y - c[0].y);
    if (uStep == 0.0 || vStep == 0.0) {
        return false;
    }
    for (const Corner& corner : c) {
        if (corner.u - c[0].u != uStep * (corner.x - c[0].x) || corner.v - c[0].v != vStep * (corner.y - c[0].y)) {
            return false;
        }
    }
    return true;
}

}

bool isPixelRectangle(const VertexList& polygon, Vector2f offset, bool isTextured)
{
    if (polygon.getVertexCount() != 4) {
        return false;
    }
    Corner corners[4];
    for (int i = 0; i < 4; ++i) {
        const Polygon::Vertex& vertex = polygon.getVertex(i);
        const Vector2f position = vertex.position + offset;  // as drawn
        corners[i] = {position.x, position.y, static_cast<double>(vertex.texturePosition[0]),
                      static_cast<double>(vertex.texturePosition[1])};
    }
    // The middle corners of an upright rectangle take their places from the first and the
    // last, so those two alone decide whether all four lie on whole pixels.
    return isUprightRectangle(corners) && isWholePixel(corners[0].x) && isWholePixel(corners[0].y)
        && isWholePixel(corners[3].x) && isWholePixel(corners[3].y) && (!isTextured || isTexelForTexel(corners));
}

#pragma GCC diagnostic pop

}
