#ifndef TAMO_POLYGON_H
#define TAMO_POLYGON_H

#include <Tamo/Color.h>
#include <Tamo/Export.h>
#include <Tamo/Vector2DTemplate.h>

namespace Tamo {

/// A shape of up to VERTEX_COUNT_MAX_ vertices in pixels, drawn as one triangle strip. A value
/// type: it holds all its vertices in place and never allocates.
class TAMO_API Polygon {
public:
    static constexpr int VERTEX_COUNT_MAX_ = 128;

    struct Vertex {
        Vector2DTemplate<float> position;
        Color color;
        int texturePosition[2];
    };

    Polygon();
    Polygon(const Polygon& other) = default;
    Polygon& operator=(const Polygon& other);

    /// Four vertices: top-left corner (x, y), w pixels wide and h high.
    void setRectangle(float x, float y, int w, int h);
    void setRectangle(int x, int y, int w, int h);
    /// The part of the texture drawn on a rectangle, in image pixels from the image's
    /// top-left corner; a negative w or h mirrors it.
    void setRectangleTexture(int x, int y, int w, int h);
    /// `n` corners (at most VERTEX_COUNT_MAX_) on a circle of `radius` pixels, the first one
    /// to the right of the centre.
    void setRegularPolygon(int n, Vector2DTemplate<float> center, float radius);
    /// Colours every vertex; the texture's pixels are multiplied by it.
    void setColor(Color color);
    void translate(Vector2DTemplate<float> offset);
    /// `angle` in radians; positive turns clockwise on the screen.
    void rotate(Vector2DTemplate<float> center, float angle);
    void scale(Vector2DTemplate<float> center, float scaleX, float scaleY);

    int getVertexCount() const { return vertexCount_; }
    const Vertex& getVertex(int index) const { return vertices_[index]; }

private:
    Vertex vertices_[VERTEX_COUNT_MAX_];
    int vertexCount_;
};

}

#endif
