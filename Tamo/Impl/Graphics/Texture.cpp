/*
 * Makes and owns one OpenGL texture, filled from a PNG file, from PNG bytes in memory, with clear
 * texels, or glyph by glyph as an alpha page. load and loadMemory record their source and share
 * loadSource, which reload runs again. Making a texture overwrites glName_ without deleting what
 * it named, so deleteGLTexture or forgetLostGLTexture comes first where a name is still held. An
 * image that is not wholly opaque also gets a grid of blocks, from which isClear answers without
 * the pixels.
 */
#include "Impl/Graphics/Texture.h"

#include "Impl/Graphics/GlPath.h"
#include "Impl/Graphics/PngImage.h"

#include <GL/gl.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tamo {

namespace {

int maxTextureSide()
{
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

// Clamped edges: a cell must never pick up texels from beyond the image's edge.
GLuint createFilteredTextureObject(GLint filter)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    // Still bound on return, since the callers' uploads go to the bound texture.
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlPath::clampedWrap());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlPath::clampedWrap());
    // GL's initial minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return name;
}

// Nearest filtering: sprites, font cells and glyphs are drawn pixel for pixel.
GLuint createNearestTextureObject() { return createFilteredTextureObject(GL_NEAREST); }

GLuint createTextureObject(const PngImage& image)
{
    const GLuint name = createNearestTextureObject();
    glTexImage2D(GL_TEXTURE_2D, 0, GlPath::rgbaTextureFormat(), image.getWidth(), image.getHeight(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.getPixels());
    return name;
}

// Alpha rows are as long as they are wide, with no padding to four bytes.
class TightUnpacking {
public:
    TightUnpacking()
    {
        // With an alignment of 4, GL would step 8 bytes for each 5-byte row of a glyph 5 texels
        // wide. The old value is kept for the destructor to put back.
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }
    ~TightUnpacking() { glPixelStorei(GL_UNPACK_ALIGNMENT, alignment_); }
    TightUnpacking(const TightUnpacking&) = delete;
    TightUnpacking& operator=(const TightUnpacking&) = delete;

private:
    GLint alignment_ = 4;
};

bool hasOnlyOpaqueTexels(const PngImage& image)
{
    const std::size_t texels = static_cast<std::size_t>(image.getWidth()) * static_cast<std::size_t>(image.getHeight());
    // Alpha is the last of each texel's four bytes.
    const std::uint8_t* alpha = image.getPixels() + 3;
    for (std::size_t i = 0; i < texels; ++i, alpha += 4) {
        if (*alpha != 255) {
            return false;
        }
    }
    return true;
}

}

Texture::~Texture() { deleteGLTexture(); }

bool Texture::load(const char* fileName)
{
    fileName_ = fileName != nullptr ? fileName : "";
    // A null bytes_ is what makes loadSource read the file.
    bytes_ = nullptr;
    size_ = 0;
    return loadSource();
}

bool Texture::loadMemory(const std::uint8_t* bytes, std::size_t size)
{
    fileName_.clear();
    // The pointer is kept, not the bytes, so they must stay in place for as long as reload may be
    // called.
    bytes_ = bytes;
    size_ = size;
    return loadSource();
}

bool Texture::reload()
{
    if (!isBlank_) {
        return loadSource();
    }
    // A blank texture has no source to read again: it comes back clear, in the same size and
    // filter, and is marked as having lost its picture.
    createBlank(width_, height_, isLinear_);
    isImageLost_ = true;
    return true;
}

// The texels are written, since GL leaves a texture made without them undefined.
void Texture::createBlank(int width, int height, bool isLinear)
{
    fileName_.clear();
    bytes_ = nullptr;
    size_ = 0;
    // Nothing is recorded about the texels, since they may be drawn over later; isClear answers
    // false while there are no blocks.
    isOpaque_ = false;
    clearBlocks_.clear();
    isBlank_ = true;
    isLinear_ = isLinear;
    width_ = width;
    height_ = height;
    glName_ = createFilteredTextureObject(isLinear ? GL_LINEAR : GL_NEAREST);
    // Multiplied as size_t: 32768 by 32768 texels of 4 bytes make 4294967296, too many for a
    // 32-bit int.
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GlPath::rgbaTextureFormat(), width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 clear.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

bool Texture::takeLostImage()
{
    const bool isLost = isImageLost_;
    // Asking resets the mark, so each loss is told once.
    isImageLost_ = false;
    return isLost;
}

// Drops a name the current context does not know, so that a later delete cannot hit another
// texture given the same number. Call it before new textures are made in a new context, or a
// reused number would pass for this one.
void Texture::forgetLostGLTexture()
{
    if (glName_ != 0 && glIsTexture(glName_) != GL_TRUE) {
        glName_ = 0;
    }
}

void Texture::createAlphaPage(int width, int height)
{
    fileName_.clear();
    bytes_ = nullptr;
    size_ = 0;
    isOpaque_ = false;
    clearBlocks_.clear();
    glName_ = createNearestTextureObject();
    width_ = width;
    height_ = height;
    // Left undefined: only the texels of the glyphs written since are ever drawn.
    GlPath::createAlphaTexture(width, height);
}

void Texture::writeAlpha(int x, int y, int width, int height, const std::uint8_t* alpha) const
{
    // Must live until the upload is done, as its destructor restores the alignment.
    const TightUnpacking unpacking;
    glBindTexture(GL_TEXTURE_2D, glName_);
    GlPath::writeAlphaTexels(x, y, width, height, alpha);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture::deleteGLTexture()
{
    if (glName_ != 0) {
        glDeleteTextures(1, &glName_);
        // Zeroed so that a second call, such as the destructor's, deletes nothing.
        glName_ = 0;
    }
}

bool Texture::loadSource()
{
    // Reset before reading, so a failed load leaves no texture name and no clear blocks; width_
    // and height_ keep their earlier values.
    glName_ = 0;
    isOpaque_ = false;
    clearBlocks_.clear();
    blockColumns_ = 0;
    PngImage image;
    const int sideMax = maxTextureSide();
    const bool isRead =
        bytes_ != nullptr ? image.readMemory(bytes_, size_, sideMax) : image.read(fileName_.c_str(), sideMax);
    if (!isRead) {
        loadError_ = image.getError();
        return false;
    }
    glName_ = createTextureObject(image);
    width_ = image.getWidth();
    height_ = image.getHeight();
    isOpaque_ = hasOnlyOpaqueTexels(image);
    if (!isOpaque_) {  // an opaque image has no clear block to find
        // Needs width_ and height_, set just above.
        findClearBlocks(image.getPixels());
    }
    return true;
}

void Texture::findClearBlocks(const std::uint8_t* pixels)
{
    // Rounded up, so a partly filled last column or row still has its block.
    blockColumns_ = (width_ + CLEAR_BLOCK_SIDE - 1) / CLEAR_BLOCK_SIDE;
    const int blockRows = (height_ + CLEAR_BLOCK_SIDE - 1) / CLEAR_BLOCK_SIDE;
    // Each block starts as clear, and a single texel with any alpha unmarks it.
    clearBlocks_.assign(static_cast<std::size_t>(blockColumns_) * static_cast<std::size_t>(blockRows), true);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* alpha = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4 + 3;
        for (int x = 0; x < width_; ++x, alpha += 4) {
            if (*alpha != 0) {
                clearBlocks_[blockIndex(x / CLEAR_BLOCK_SIDE, y / CLEAR_BLOCK_SIDE)] = false;
            }
        }
    }
}

std::size_t Texture::blockIndex(int column, int row) const
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(blockColumns_) + static_cast<std::size_t>(column);
}

// True only when every block the rectangle touches is wholly clear; false may just mean that a
// neighbouring texel in a shared block is not.
bool Texture::isClear(int left, int top, int right, int bottom) const
{
    if (clearBlocks_.empty() || left < 0 || top < 0 || right > width_ || bottom > height_ || left >= right
        || top >= bottom) {
        return false;
    }
    // right and bottom lie just outside the rectangle, hence the - 1: one that ends on a block's
    // edge does not reach into the next block.
    for (int row = top / CLEAR_BLOCK_SIDE; row <= (bottom - 1) / CLEAR_BLOCK_SIDE; ++row) {
        for (int column = left / CLEAR_BLOCK_SIDE; column <= (right - 1) / CLEAR_BLOCK_SIDE; ++column) {
            if (!clearBlocks_[blockIndex(column, row)]) {
                return false;
            }
        }
    }
    return true;
}

}
