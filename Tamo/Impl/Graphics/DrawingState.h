#ifndef TAMO_IMPL_GRAPHICS_DRAWINGSTATE_H
#define TAMO_IMPL_GRAPHICS_DRAWINGSTATE_H

#include <Tamo/GraphicMgr.h>

#include "Impl/Graphics/DrawingBatch.h"

#include <array>
#include <cstdint>

namespace Tamo {

// The clips and the blend mode that the game set in the frame being drawn, made GL's scissor
// and blend as they change. The GL state is all of it, so that immediate drawing and text obey
// it as they are drawn; what is held is drawn before each change, under the state it was
// gathered in, since a batch reads the GL state it starts in. The clips are kept in a fixed
// stack, so that no frame allocates.
class DrawingState {
public:
    static constexpr int CLIP_DEPTH_MAX_ = 32;

    // Where the logical screen lies in the window, whose pixels GL's scissor counts from the
    // bottom row up; in a render texture, whose first row is the image's top, from the top.
    struct Placement {
        int width;
        int height;
        int offsetX;
        int offsetY;
        int windowHeight;
        bool isTopRowFirst;
    };

    explicit DrawingState(DrawingBatch& held) : held_(held) {}

    // No clip and alpha blending, as GlDrawing::begin2D leaves them, with the screen where
    // `placement` puts it for the frame.
    void beginFrame(const Placement& placement);
    // Draws what is held, then no clip and alpha blending, for what the library draws at the
    // frame's end.
    void endFrame();
    // Beyond CLIP_DEPTH_MAX_ clips, a precondition report, and nothing is narrowed; the pop
    // that matches such a push leaves the clip as it is.
    void pushClip(int x, int y, int width, int height);
    // With no clip pushed, a precondition report.
    void popClip();
    void setBlendMode(BlendMode mode);
    BlendMode getBlendMode() const { return layer_.blendMode; }
    // Draws what is held and keeps the clips and the blend mode for leaveTarget: the drawing
    // that follows goes to a target placed by `placement`, unclipped and alpha blended.
    void enterTarget(const Placement& placement);
    // Draws what is held and gives back the clips and the blend mode that enterTarget kept.
    void leaveTarget();

private:
    // In the window's pixels from its top-left corner; right and bottom are the first pixels
    // beyond the clip.
    struct Area {
        std::int64_t left;
        std::int64_t top;
        std::int64_t right;
        std::int64_t bottom;
    };

    Area screenArea() const;
    void applyClip() const;
    void applyBlendMode() const;

    struct Layer {
        Placement placement{};
        std::array<Area, CLIP_DEPTH_MAX_> clips{};
        int clipDepth = 0;
        int pushesBeyondDepth = 0;
        BlendMode blendMode = BlendMode::ALPHA;
    };

    DrawingBatch& held_;
    Layer layer_;
    // The screen's, while a render texture is drawn into.
    Layer saved_;
};

}

#endif
