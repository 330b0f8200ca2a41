#ifndef TAMO_IMPL_GRAPHICS_RENDERTARGET_H
#define TAMO_IMPL_GRAPHICS_RENDERTARGET_H

#include "Impl/Graphics/DrawingState.h"
#include "Impl/Graphics/Texture.h"

#include <GL/gl.h>
#include <array>
#include <memory>

namespace Tamo {

// Drawing into a blank texture through an OpenGL framebuffer object (OpenGL 3, the ARB's or
// the EXT's extension, WebGL), with a 2D projection of the texture's own pixels and its own
// clip and blend. One texture at a time: the screen's state is kept while it is drawn into.
// The framebuffer object lives from the begin to the end alone, so that no mode change can
// lose it.
class RenderTarget {
public:
    explicit RenderTarget(DrawingState& state) : state_(state) {}

    // A blank texture to draw into, or null where the GL has no framebuffer objects (one line
    // says so) or, with a precondition report, for a side outside 1 to the GL's largest.
    std::shared_ptr<Texture> createTexture(int width, int height, bool isLinear);
    // Sends the drawing that follows into `texture`, its first row the image's top, until end.
    // A texture being drawn into already is a precondition report, and nothing changes.
    void begin(Texture& texture);
    // Back to the screen as begin found it; without a begin, a precondition report.
    void end();
    // Ends the drawing into a texture that the frame left open, quietly.
    void endFrame();
    bool isDrawing() const { return target_ != nullptr; }
    // Whether `texture` is the one being drawn into.
    bool isTarget(const Texture& texture) const { return &texture == target_; }

private:
    // The calls of one family of names, null where the GL lacks it.
    struct Calls {
        void (*generate)(GLsizei, GLuint*) = nullptr;
        void (*remove)(GLsizei, const GLuint*) = nullptr;
        void (*bind)(GLenum, GLuint) = nullptr;
        void (*attach)(GLenum, GLenum, GLenum, GLuint, GLint) = nullptr;
        GLenum (*status)(GLenum) = nullptr;
    };

    static Calls lookUpCalls();
    void restoreScreen();

    DrawingState& state_;
    Calls calls_;
    const Texture* target_ = nullptr;
    GLuint framebuffer_ = 0;
    std::array<GLint, 4> screenViewport_{};
};

}

#endif
