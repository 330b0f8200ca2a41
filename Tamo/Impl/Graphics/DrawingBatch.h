#ifndef TAMO_IMPL_GRAPHICS_DRAWINGBATCH_H
#define TAMO_IMPL_GRAPHICS_DRAWINGBATCH_H

#include <Tamo/Polygon.h>

#include "Impl/Graphics/VertexList.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tamo {

class Texture;

// Polygons gathered while drawing is held, drawn later from one interleaved client array with
// one draw call per run of consecutive polygons that share a texture, a blend state and a
// shape. The rasteriser must give every polygon the pixels of immediate drawing:
// - An upright rectangle on whole pixels, of one colour, with its texture (if any) laid on it
//   texel for texel, is a quad. Its edges run between pixel centres and every pixel centre
//   falls on a texel's centre, so no rasterising rule can change a pixel of it: llvmpipe's
//   rectangle path and its triangles agree there, and quads are the cheapest primitive.
// - Any other polygon keeps the triangles of its own strip, in the same order. A run drawn
//   with source-alpha blending is one triangle strip: its polygons' strips joined by
//   triangles of no area, each polygon starting at an even place so that every one of its
//   triangles keeps the vertex order and winding it has in a strip of its own. Any other run
//   keeps each polygon a strip of its own (glMultiDrawArrays): unblended, or under another
//   blend, llvmpipe may send a strip of four vertices that is an upright rectangle through
//   its rectangle path, which samples a pixel centre on a texel's edge from the other texel,
//   and such rectangles joined into one strip, or cut into lists of triangles or quads, come
//   out different there.
// A textured run whose vertices are all opaque white is drawn with the texture replacing the
// colour: modulating by white gives the texel's own bytes, so only the work changes. Under
// source-alpha blending a polygon whose every fragment has alpha 0 changes no pixel and is
// left out: a colour of alpha 0, or a quad over texels of alpha 0 (a space of the font).
// A quad that reaches past the screen is cut to it, and one wholly off it left out, where the
// GL's transform maps drawn pixels one for one onto the viewport's: see cutToScreen.
// The GL state these choices rest on is read when the batch's first polygon comes: a game
// releases the hold before it touches GL, and Tamo draws what is held before it does.
// A long batch is drawn in parts as it grows. The storage is kept from one batch to the next,
// so a steady frame allocates nothing.
class DrawingBatch {
public:
    // The vertices gathered before they are drawn as a part of the batch, while it is still
    // held: about 6,000 sprites. On Mesa's llvmpipe parts of 12,288 to 49,152 vertices drew
    // held sprites and text alike, 10 to 30 % faster than parts of 6,144, whose flushes left
    // its rasteriser threads waiting; this size keeps the store under 32,768 vertices.
    static constexpr std::size_t PART_VERTEX_COUNT = 24576;

    // Appends the polygon, moved by `offset`, textured with `texture` when it is not null, and
    // draws what was added once it holds PART_VERTEX_COUNT vertices. The polygon has at least
    // three vertices.
    void add(const VertexList& polygon, Vector2f offset, const Texture* texture);
    // Draws what was added and empties the batch. Afterwards the GL state is the one that
    // immediate drawing leaves: client arrays off, texturing off and no texture bound,
    // blending and the texture environment as they were, the current colour that of the last
    // vertex added.
    void draw();
    // True when a polygon waiting to be drawn samples the texture object `glName`.
    bool samples(unsigned glName) const;

    // A vertex as the GL reads it from the client arrays.
    struct Vertex {
        float x, y, u, v;
        std::uint8_t rgba[4];
    };

    // The drawn positions that the viewport shows, in whole pixels; unknown unless the GL's
    // transform maps x alone to x and y alone to y, one drawn pixel to one of the viewport's.
    struct ScreenArea {
        bool isKnown;
        float left, top, right, bottom;
    };

    // The game's GL state that decides what may be drawn otherwise than immediate drawing would.
    struct GlSetting {
        bool isBlendOn;
        bool isSourceAlphaBlending;  // a fragment of alpha 255 leaves it unchanged, one of 0 too
        bool isModulating;           // the texture environment
        ScreenArea screen;
    };

    // What a polygon's colours allow.
    struct Colours {
        bool areOpaque;
        bool areClear;  // alpha 0
        bool areWhite;  // opaque white
        bool areOne;
    };

    // Quads that their owner keeps from one draw to the next, each four vertices in the order
    // that writeQuad gives, drawn as one run: every quad a pixel rectangle of one colour that
    // cutToScreen would leave as it is and isInvisible would keep, blended or not alike, and
    // all white when `isWhite`. `lastColour` is the last quad's.
    struct KeptRun {
        const Vertex* vertices;
        int quadCount;
        const Texture* texture;
        bool isBlended;
        bool isWhite;
        Color lastColour;
    };

    // The setting that a polygon added now is drawn under: the held polygons', or the GL's.
    GlSetting settingNow() const { return hasPolygons_ ? setting_ : readGlSetting(); }
    // Draws what was added, then the kept run under `setting`, which must be settingNow()'s,
    // leaving the GL state that draw leaves. The run keeps its place after what was held and
    // gives the pixels of its quads added one by one.
    void drawKept(const KeptRun& run, const GlSetting& setting);
    static Colours coloursOf(const VertexList& polygon);
    // A pixel rectangle from `first` to `last`, its opposite corners as drawn, that cutToScreen
    // keeps as it is: wholly on `screen`, or where the screen is unknown.
    static bool isUncut(const ScreenArea& screen, Vector2f first, Vector2f last);
    // A quad whose every texel of `texture` has alpha 0.
    static bool isOverClearTexels(const VertexList& quad, const Texture& texture);
    // The quad's four vertices moved by `offset`, in the order a run of quads draws them.
    static void writeQuad(const VertexList& quad, Vector2f offset, const Texture* texture, Vertex* vertices);
    // The positions alone, the rest written before.
    static void writeQuadPositions(const VertexList& quad, Vector2f offset, Vertex* vertices);

private:
    // How a run reaches GL: quads, one strip joining its polygons, or a strip per polygon.
    enum class Shape { QUADS, JOINED_STRIP, SEPARATE_STRIPS };

    struct Run {
        bool isTextured;
        unsigned glName;
        bool isBlended;
        Shape shape;
        bool isWhite;  // every vertex opaque white
        std::size_t firstStrip;
        int stripCount;
        int firstVertex;
        int vertexCount;  // the polygons and the vertices that join them
    };

    static GlSetting readGlSetting();
    static ScreenArea readScreenArea();
    void rememberWhatImmediateDrawingLeaves(Color lastColour, const Texture* texture);
    bool isInvisible(const VertexList& polygon, const Colours& colours, bool isQuad, const Texture* texture) const;
    // A texture's size in the float that texture positions are divided by, taken once a polygon.
    struct TextureSize {
        bool isTextured;
        float width;
        float height;
    };

    static TextureSize sizeOf(const Texture* texture);
    static Vertex vertexOf(const Polygon::Vertex& vertex, Vector2f offset, const TextureSize& size);
    Run& runFor(const Texture* texture, bool isBlended, Shape shape);
    void alignQuadRun();
    bool cutToScreen(const VertexList& polygon, Vector2f offset, const Texture* texture,
                     Polygon::Vertex (&corners)[4]) const;
    void addQuad(const VertexList& corners, const Texture* texture);
    void addStrip(Run& run, const VertexList& polygon, Vector2f offset, const Texture* texture);
    void joinTo(Run& run, const Vertex& next);
    void drawPartWhenFull();
    void drawRuns(const Vertex* base);
    static void bindArrays(const Vertex* base);
    void drawRun(const Run& run);
    void applyTexture(const Run& run, const Run* previous);
    void restoreImmediateState(bool isBlendToRestore);
    void clear();

    std::vector<Vertex> vertices_;
    // Where each polygon's strip starts in vertices_ and how many vertices it has.
    std::vector<int> stripFirsts_;
    std::vector<int> stripCounts_;
    std::vector<Run> runs_;
    GlSetting setting_{};
    // What immediate drawing of every polygon added, drawn or left out, leaves behind.
    bool hasPolygons_ = false;
    bool hasTextured_ = false;
    std::uint8_t lastColour_[4] = {};
};

}

#endif
