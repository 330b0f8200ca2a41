#ifndef TAMO_IMPL_DRAWINGBATCH_H
#define TAMO_IMPL_DRAWINGBATCH_H

#include <Tamo/Polygon.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tamo {

class Texture;

// Polygons gathered while drawing is held, drawn later from one interleaved client array with
// one draw call per run of consecutive polygons that share a texture and a blend state. The
// rasteriser must set up the very triangles of immediate drawing, in the same order, to give
// the same pixels. A blended run is drawn as one triangle strip: its polygons' own strips
// joined by triangles of no area, each polygon starting at an even place so that every one of
// its triangles keeps the vertex order and winding it has in a strip of its own. A run drawn
// without blending keeps each polygon a strip of its own (glMultiDrawArrays): unblended,
// llvmpipe may send a strip of four vertices that is an upright rectangle through its
// rectangle path, which samples a pixel centre on a texel's edge from the other texel, and
// upright tiles joined into one strip, or cut into lists of triangles or quads, come out
// different there.
// The storage is kept from one batch to the next, so a steady frame allocates nothing.
class DrawingBatch {
public:
    // Appends the polygon, moved by `offset`, textured with `texture` when it is not null. The
    // polygon has at least three vertices.
    void add(const Polygon& polygon, Vector2DTemplate<float> offset, const Texture* texture);
    // Draws what was added and empties the batch. Afterwards the GL state is the one that
    // immediate drawing leaves: client arrays off, texturing off and no texture bound,
    // blending as it was, the current colour that of the last vertex.
    void draw();
    // True when a polygon waiting to be drawn samples the texture object `glName`.
    bool samples(unsigned glName) const;

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t rgba[4];
    };

    struct Run {
        bool isTextured;
        unsigned glName;
        bool isBlended;
        std::size_t firstStrip;
        int stripCount;
        int firstVertex;
        int vertexCount;  // the polygons and the vertices that join them
    };

    static Vertex vertexOf(const Polygon::Vertex& vertex, Vector2DTemplate<float> offset, const Texture* texture);
    Run& runFor(const Texture* texture, bool isBlended);
    void joinTo(Run& run, const Vertex& next);
    void drawRun(const Run& run, bool isBlending);
    void applyTexture(const Run& run, const Run* previous);
    void restoreImmediateState(bool isBlendToRestore, bool hasTextures);

    std::vector<Vertex> vertices_;
    // Where each polygon's strip starts in vertices_ and how many vertices it has.
    std::vector<int> stripFirsts_;
    std::vector<int> stripCounts_;
    std::vector<Run> runs_;
};

}

#endif
