#ifndef TAMO_IMPL_GRAPHICS_GLPATH_H
#define TAMO_IMPL_GRAPHICS_GLPATH_H

#include <GL/gl.h>
#include <array>
#include <cstddef>
#include <cstdint>

// The GL calls whose desktop form the browser's emulation of OpenGL 1 over WebGL gets wrong
// without a word, or makes wait: the desktop build makes the calls as OpenGL 1.1 and 1.4 name
// them, the web build the ones that the emulation draws correctly and at once.
namespace Tamo::GlPath {

// The wrap mode that keeps a texture's edge texels at its edges (GL_CLAMP, which the
// emulation ignores).
GLint clampedWrap();
// The internal format of an RGBA texture with 8 bits a channel (GL_RGBA8, which WebGL 1
// refuses).
GLint rgbaTextureFormat();
// The bound texture made a `width` x `height` page of 8-bit coverage, left undefined, and a
// block of it written with `alpha`, row by row and tightly packed; drawn with GL_MODULATE, its
// colour is the vertices' and its alpha theirs times the coverage. (The emulation's GL_ALPHA
// textures take their colour from the texture as black, and WebGL 1 has no GL_ALPHA8.)
void createAlphaTexture(GLsizei width, GLsizei height);
void writeAlphaTexels(GLint x, GLint y, GLsizei width, GLsizei height, const std::uint8_t* alpha);
// glTexEnv's GL_TEXTURE_ENV_MODE, GL_MODULATE or GL_REPLACE (the emulation ignores glTexEnvf).
void setTextureEnvironment(GLenum mode);
// Saves and restores what glEnable switches (glPushAttrib(GL_ENABLE_BIT), which the
// emulation lacks); every push is followed by one pop.
void pushEnables();
void popEnables();
// Draws `count` strips of the bound client arrays, strip i from vertex firsts[i] on
// (glMultiDrawArrays, which the emulation leaves undrawn).
void drawStrips(const GLint* firsts, const GLsizei* counts, GLsizei count);
// The vertex index that a run of GL_QUADS must start at a multiple of (the emulation draws a
// run from elsewhere with another run's vertices).
std::size_t quadRunAlignment();
// The blend factors and equations: GL_BLEND_SRC_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_RGB,
// GL_BLEND_DST_ALPHA, GL_BLEND_EQUATION_RGB and GL_BLEND_EQUATION_ALPHA, in this order
// (glGetIntegerv, which the browser answers only once its GL has done every call before it,
// about 0.2 ms each on SwiftShader).
using Blending = std::array<GLint, 6>;
Blending readBlending();
// The modelview and projection matrices and the viewport, for held drawing to cut quads to
// the screen, or false where it should not: the desktop's Mesa clips a whole draw call slowly
// once one of its vertices leaves the screen, while the browser clips at no such cost and
// answers the viewport's query only once its GL has done every call before it.
struct ScreenTransform {
    std::array<GLfloat, 16> modelview;
    std::array<GLfloat, 16> projection;
    std::array<GLint, 4> viewport;
};
bool readScreenTransform(ScreenTransform& transform);
// The framebuffer's pixels as RGB bytes, bottom row first, rows packed without padding
// (the emulation reads RGBA alone).
void readRgbPixels(GLint x, GLint y, GLsizei width, GLsizei height, unsigned char* pixels);

}

#endif
