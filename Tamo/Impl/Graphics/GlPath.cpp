/*
 * Makes the desktop's OpenGL calls behind the functions that drawing shares with the web build.
 * The functions keep no state of their own: they act on the current GL context and on the texture
 * or client arrays bound there, so the caller binds first.
 */
#include "Impl/Graphics/GlPath.h"

#include "Impl/Graphics/GlFunctions.h"

#include <GL/glext.h>

namespace Tamo::GlPath {

GLint clampedWrap() { return GL_CLAMP; }

GLint rgbaTextureFormat() { return GL_RGBA8; }

void createAlphaTexture(GLsizei width, GLsizei height)
{
    // The null pointer reserves storage without filling it; writeAlphaTexels supplies the texels
    // afterwards.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, width, height, 0, GL_ALPHA, GL_UNSIGNED_BYTE, nullptr);
}

void writeAlphaTexels(GLint x, GLint y, GLsizei width, GLsizei height, const std::uint8_t* alpha)
{
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_ALPHA, GL_UNSIGNED_BYTE, alpha);
}

void setTextureEnvironment(GLenum mode) { glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLfloat>(mode)); }

void pushEnables() { glPushAttrib(GL_ENABLE_BIT); }

void popEnables() { glPopAttrib(); }

void drawStrips(const GLint* firsts, const GLsizei* counts, GLsizei count)
{
    GlFunctions::multiDrawArrays(GL_TRIANGLE_STRIP, firsts, counts, count);
}

Blending readBlending()
{
    const GLenum names[] = {GL_BLEND_SRC_RGB,   GL_BLEND_SRC_ALPHA,    GL_BLEND_DST_RGB,
                            GL_BLEND_DST_ALPHA, GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA};
    Blending values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        glGetIntegerv(names[i], &values[i]);
    }
    return values;
}

bool readScreenTransform(ScreenTransform& transform)
{
    glGetFloatv(GL_MODELVIEW_MATRIX, transform.modelview.data());
    glGetFloatv(GL_PROJECTION_MATRIX, transform.projection.data());
    glGetIntegerv(GL_VIEWPORT, transform.viewport.data());
    return true;
}

// Every index is a multiple of 1, so a run may start anywhere.
std::size_t quadRunAlignment() { return 1; }

void readRgbPixels(GLint x, GLint y, GLsizei width, GLsizei height, unsigned char* pixels)
{
    // GL pads rows to 4 bytes by default: a row of 5 pixels is 15 bytes, and padding it to 16
    // would break the tight packing.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
}

}
