/*
 * Carries out the GlPath calls with what WebGL 1 and its OpenGL 1 emulation can do, by changing
 * formats, splitting calls or converting pixels on the way. Coverage is widened to two channels
 * before upload, and read-back pixels are narrowed from RGBA to RGB, each through a temporary
 * buffer. The saved enables live in a small static stack shared by pushEnables and popEnables,
 * which must be called in pairs.
 */
#include "Impl/Graphics/GlPath.h"

#include <array>
#include <vector>

extern "C" {
// web/tamo-library.js: the blend state as glGetIntegerv gives it, kept beside the context.
void tamo_read_blending(GLint* values);
}

namespace Tamo::GlPath {

namespace {

// What the library's 2D set-up switches; a game's own GL state beyond it is the game's.
constexpr std::array<GLenum, 4> SAVED_ENABLES = {GL_DEPTH_TEST, GL_CULL_FACE, GL_TEXTURE_2D, GL_BLEND};
// The library pushes once a frame; a deeper stack would be a fault of its own.
constexpr std::size_t ENABLE_STACK_DEPTH = 4;

// `depth` counts the levels in use, so it is also the index of the next free one; a push stores
// there and then raises it, a pop lowers it and then reads.
struct EnableStack {
    std::array<std::array<GLboolean, SAVED_ENABLES.size()>, ENABLE_STACK_DEPTH> levels;
    std::size_t depth;
};

EnableStack enableStack{};

}

GLint clampedWrap() { return GL_CLAMP_TO_EDGE; }

GLint rgbaTextureFormat() { return GL_RGBA; }

// White luminance beside each coverage byte: modulated, the vertices' colour comes through.
void createAlphaTexture(GLsizei width, GLsizei height)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, nullptr);
}

void writeAlphaTexels(GLint x, GLint y, GLsizei width, GLsizei height, const std::uint8_t* alpha)
{
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Filling with 0xFF sets every luminance byte at once, and the loop then overwrites the odd
    // ones: coverage 0x40, 0x80 becomes FF 40 FF 80. A row is 2 * width bytes, so an odd width
    // still needs an unpack alignment of 1.
    std::vector<std::uint8_t> texels(2 * count, 0xFF);
    for (std::size_t i = 0; i < count; ++i) {
        texels[2 * i + 1] = alpha[i];
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, texels.data());
}

void setTextureEnvironment(GLenum mode) { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLint>(mode)); }

void pushEnables()
{
    if (enableStack.depth == ENABLE_STACK_DEPTH) {
        return;
    }
    auto& level = enableStack.levels[enableStack.depth++];
    for (std::size_t i = 0; i < SAVED_ENABLES.size(); ++i) {
        level[i] = glIsEnabled(SAVED_ENABLES[i]);
    }
}

void popEnables()
{
    if (enableStack.depth == 0) {
        return;
    }
    const auto& level = enableStack.levels[--enableStack.depth];
    for (std::size_t i = 0; i < SAVED_ENABLES.size(); ++i) {
        // Entry i belongs to SAVED_ENABLES[i], the same order in which pushEnables stored it.
        level[i] == GL_TRUE ? glEnable(SAVED_ENABLES[i]) : glDisable(SAVED_ENABLES[i]);
    }
}

void drawStrips(const GLint* firsts, const GLsizei* counts, GLsizei count)
{
    for (GLsizei i = 0; i < count; ++i) {
        glDrawArrays(GL_TRIANGLE_STRIP, firsts[i], counts[i]);
    }
}

Blending readBlending()
{
    Blending values{};
    tamo_read_blending(values.data());
    return values;
}

// `transform` is left untouched, so a caller may read it only after true.
bool readScreenTransform(ScreenTransform&) { return false; }

// A quad has 4 vertices, so runs may start at vertex 0, 4, 8 and so on; after 6 other vertices the
// next run must start at 8.
std::size_t quadRunAlignment() { return 4; }

void readRgbPixels(GLint x, GLint y, GLsizei width, GLsizei height, unsigned char* pixels)
{
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<unsigned char> rgba(count * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Drops each fourth byte: pixel 2 is copied from bytes 8 to 10 into bytes 6 to 8, and its
    // alpha at 11 is skipped.
    for (std::size_t i = 0; i < count; ++i) {
        pixels[i * 3] = rgba[i * 4];
        pixels[i * 3 + 1] = rgba[i * 4 + 1];
        pixels[i * 3 + 2] = rgba[i * 4 + 2];
    }
}

}
