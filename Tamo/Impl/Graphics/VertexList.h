#ifndef TAMO_IMPL_GRAPHICS_VERTEXLIST_H
#define TAMO_IMPL_GRAPHICS_VERTEXLIST_H

#include <Tamo/Polygon.h>

namespace Tamo {

// The vertices of one strip, read in place: a polygon's, or a sprite's four corners, which are
// drawn without building a Polygon around them.
class VertexList {
public:
    // The polygon must outlive the list.
    VertexList(const Polygon& polygon)  // NOLINT(google-explicit-constructor): a polygon is drawn as its vertices
        : vertices_(&polygon.getVertex(0)), count_(polygon.getVertexCount())
    {
    }
    VertexList(const Polygon::Vertex* vertices, int count) : vertices_(vertices), count_(count) {}

    int getVertexCount() const { return count_; }
    const Polygon::Vertex& getVertex(int index) const { return vertices_[index]; }

private:
    const Polygon::Vertex* vertices_;
    int count_;
};

}

#endif
