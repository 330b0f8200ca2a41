#ifndef TAMO_IMPL_DRAWINGBATCH_H
#define TAMO_IMPL_DRAWINGBATCH_H

#include <Tamo/Polygon.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tamo {

class Texture;

// Polygons gathered while drawing is held, drawn later from one interleaved client array with
// one draw call per run of consecutive polygons that share a texture and a blend state. Each
// polygon stays a triangle strip of its own (glMultiDrawArrays), so the rasteriser sets up
// the very triangles of immediate drawing, in the same order, and gives the same pixels. Lists
// of triangles or quads cut from the strips are not exact: llvmpipe sends them through its
// rectangle path, which samples a pixel centre on a texel's edge from the other texel. The
// storage is kept from one batch to the next, so a steady frame allocates nothing.
class DrawingBatch {
public:
    // Appends the polygon, moved by `offset`, textured with `texture` when it is not null.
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
    };

    static Vertex vertexOf(const Polygon::Vertex& vertex, Vector2DTemplate<float> offset, const Texture* texture);
    Run& runFor(const Texture* texture, bool isBlended);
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
