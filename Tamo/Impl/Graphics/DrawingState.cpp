#include "Impl/Graphics/DrawingState.h"

#include "Impl/Base/Precondition.h"

#include <GL/gl.h>
#include <algorithm>

namespace Tamo {

// begin2D has just set alpha blending, and the frame before ended its clips.
void DrawingState::beginFrame(const Placement& placement)
{
    placement_ = placement;
    clipDepth_ = 0;
    pushesBeyondDepth_ = 0;
    blendMode_ = BlendMode::ALPHA;
}

// Only what the game changed is set back, so that a frame that used neither makes no GL call.
void DrawingState::endFrame()
{
    held_.draw();
    pushesBeyondDepth_ = 0;
    if (clipDepth_ > 0) {
        clipDepth_ = 0;
        applyClip();
    }
    setBlendMode(BlendMode::ALPHA);
}

DrawingState::Area DrawingState::screenArea() const
{
    return Area{placement_.offsetX, placement_.offsetY, std::int64_t{placement_.offsetX} + placement_.width,
                std::int64_t{placement_.offsetY} + placement_.height};
}

// Sums in 64 bits, so that no corner far off the screen wraps an int.
void DrawingState::pushClip(int x, int y, int width, int height)
{
    if (!TAMO_CHECK(clipDepth_ < CLIP_DEPTH_MAX_, u"clipDepth_ < CLIP_DEPTH_MAX_ && \"クリップの入れ子が深すぎます。\"",
                    "32 clips are pushed already")) {
        ++pushesBeyondDepth_;
        return;
    }
    held_.draw();
    const Area within = clipDepth_ > 0 ? clips_[static_cast<std::size_t>(clipDepth_ - 1)] : screenArea();
    const std::int64_t left = std::int64_t{x} + placement_.offsetX;
    const std::int64_t top = std::int64_t{y} + placement_.offsetY;
    Area& clip = clips_[static_cast<std::size_t>(clipDepth_)];
    clip.left = std::clamp(left, within.left, within.right);
    clip.top = std::clamp(top, within.top, within.bottom);
    clip.right = std::clamp(left + std::max(width, 0), clip.left, within.right);
    clip.bottom = std::clamp(top + std::max(height, 0), clip.top, within.bottom);
    ++clipDepth_;
    applyClip();
}

void DrawingState::popClip()
{
    if (pushesBeyondDepth_ > 0) {
        --pushesBeyondDepth_;
        return;
    }
    if (!TAMO_CHECK(clipDepth_ > 0, u"clipDepth_ > 0 && \"クリップが設定されていません。\"", "no clip is pushed")) {
        return;
    }
    held_.draw();
    --clipDepth_;
    applyClip();
}

// Every clip lies within the window, so its corners fit GL's ints.
void DrawingState::applyClip() const
{
    if (clipDepth_ == 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Area& clip = clips_[static_cast<std::size_t>(clipDepth_ - 1)];
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(clip.left), static_cast<GLint>(placement_.windowHeight - clip.bottom),
              static_cast<GLsizei>(clip.right - clip.left), static_cast<GLsizei>(clip.bottom - clip.top));
}

void DrawingState::setBlendMode(BlendMode mode)
{
    if (mode == blendMode_) {
        return;
    }
    held_.draw();
    blendMode_ = mode;
    applyBlendMode();
}

// The factors of the drawing's colour and of the screen's.
void DrawingState::applyBlendMode() const
{
    switch (blendMode_) {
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
