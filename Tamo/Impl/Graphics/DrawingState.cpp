#include "Impl/Graphics/DrawingState.h"

#include "Impl/Base/Precondition.h"

#include <GL/gl.h>
#include <algorithm>

namespace Tamo {

// begin2D has just set alpha blending, and the frame before ended its clips.
void DrawingState::beginFrame(const Placement& placement)
{
    layer_.placement = placement;
    layer_.clipDepth = 0;
    layer_.pushesBeyondDepth = 0;
    layer_.blendMode = BlendMode::ALPHA;
}

// Only what the game changed is set back, so that a frame that used neither makes no GL call.
void DrawingState::endFrame()
{
    held_.draw();
    layer_.pushesBeyondDepth = 0;
    if (layer_.clipDepth > 0) {
        layer_.clipDepth = 0;
        applyClip();
    }
    setBlendMode(BlendMode::ALPHA);
}

DrawingState::Area DrawingState::screenArea() const
{
    return Area{layer_.placement.offsetX, layer_.placement.offsetY,
                std::int64_t{layer_.placement.offsetX} + layer_.placement.width,
                std::int64_t{layer_.placement.offsetY} + layer_.placement.height};
}

// Sums in 64 bits, so that no corner far off the screen wraps an int.
void DrawingState::pushClip(int x, int y, int width, int height)
{
    if (!TAMO_CHECK(layer_.clipDepth < CLIP_DEPTH_MAX_,
                    u"clipDepth_ < CLIP_DEPTH_MAX_ && \"クリップの入れ子が深すぎます。\"",
                    "32 clips are pushed already")) {
        ++layer_.pushesBeyondDepth;
        return;
    }
    held_.draw();
    const Area within =
        layer_.clipDepth > 0 ? layer_.clips[static_cast<std::size_t>(layer_.clipDepth - 1)] : screenArea();
    const std::int64_t left = std::int64_t{x} + layer_.placement.offsetX;
    const std::int64_t top = std::int64_t{y} + layer_.placement.offsetY;
    Area& clip = layer_.clips[static_cast<std::size_t>(layer_.clipDepth)];
    clip.left = std::clamp(left, within.left, within.right);
    clip.top = std::clamp(top, within.top, within.bottom);
    clip.right = std::clamp(left + std::max(width, 0), clip.left, within.right);
    clip.bottom = std::clamp(top + std::max(height, 0), clip.top, within.bottom);
    ++layer_.clipDepth;
    applyClip();
}

void DrawingState::popClip()
{
    if (layer_.pushesBeyondDepth > 0) {
        --layer_.pushesBeyondDepth;
        return;
    }
    if (!TAMO_CHECK(layer_.clipDepth > 0, u"clipDepth_ > 0 && \"クリップが設定されていません。\"",
                    "no clip is pushed")) {
        return;
    }
    held_.draw();
    --layer_.clipDepth;
    applyClip();
}

// Every clip lies within the window, so its corners fit GL's ints.
void DrawingState::applyClip() const
{
    if (layer_.clipDepth == 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Area& clip = layer_.clips[static_cast<std::size_t>(layer_.clipDepth - 1)];
    glEnable(GL_SCISSOR_TEST);
    const std::int64_t bottomRow =
        layer_.placement.isTopRowFirst ? clip.top : layer_.placement.windowHeight - clip.bottom;
    glScissor(static_cast<GLint>(clip.left), static_cast<GLint>(bottomRow),
              static_cast<GLsizei>(clip.right - clip.left), static_cast<GLsizei>(clip.bottom - clip.top));
}

// The clip and blend go to GL whatever they were, as the target's own may differ from both.
void DrawingState::enterTarget(const Placement& placement)
{
    held_.draw();
    saved_ = layer_;
    layer_ = Layer{};
    layer_.placement = placement;
    applyClip();
    applyBlendMode();
}

void DrawingState::leaveTarget()
{
    held_.draw();
    layer_ = saved_;
    applyClip();
    applyBlendMode();
}

void DrawingState::setBlendMode(BlendMode mode)
{
    if (mode == layer_.blendMode) {
        return;
    }
    held_.draw();
    layer_.blendMode = mode;
    applyBlendMode();
}

// The factors of the drawing's colour and of the screen's.
void DrawingState::applyBlendMode() const
{
    switch (layer_.blendMode) {
    case BlendMode::ALPHA:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::ADDITIVE:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case BlendMode::MULTIPLIED:
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        break;
    case BlendMode::REPLACE:
        glDisable(GL_BLEND);
        break;
    }
}

}
