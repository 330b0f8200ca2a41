#ifndef TAMO_IMPL_GRAPHICS_TEXTURE_H
#define TAMO_IMPL_GRAPHICS_TEXTURE_H

#include <Tamo/Vector2DTemplate.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tamo {

// One PNG image as an OpenGL texture object, from a file or from bytes in memory. The source
// is kept, the file name whole however long, so that a reload reads the very file or bytes
// that were loaded. Or a blank page of alpha texels that its owner fills in parts (the glyph
// atlas), and fills again itself after a new context: such a page is never reloaded. Or a
// blank image that the game draws into, which has no source to reload from.
class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads the file into a new texture object, left bound to GL_TEXTURE_2D. On failure
    // there is no texture object and the sizes keep their previous values.
    bool load(const char* fileName);
    // The same from the bytes of a PNG file, which must outlive the texture: a reload reads
    // them again.
    bool loadMemory(const std::uint8_t* bytes, std::size_t size);
    // Loads the same file or bytes again into a new texture object, as after the previous one
    // was lost. The previous name is forgotten, never deleted: a recreated GL context may have
    // handed it out anew. On failure there is no texture object and the sizes stay.
    bool reload();
    // Forgets the texture object when the current GL context no longer knows it, as after a
    // mode change that recreated the context; a live object stays as it is.
    void forgetLostGLTexture();
    // A new texture object of `width` x `height` alpha texels, not yet written, drawn with the
    // vertex colours' RGB and their alpha times the texels'.
    void createAlphaPage(int width, int height);
    // A new texture object of `width` x `height` transparent black texels, filtered nearest or,
    // with `isLinear`, linearly. A reload makes it blank again and marks it lost.
    void createBlank(int width, int height, bool isLinear);
    // Whether a reload blanked the image since the last call; true once.
    bool takeLostImage();
    bool isBlank() const { return isBlank_; }
    // Writes `width` x `height` alpha bytes, row by row, at (x, y) of an alpha page; leaves no
    // texture bound and GL's unpack alignment as it was.
    void writeAlpha(int x, int y, int width, int height, const std::uint8_t* alpha) const;

    // 0 when there is no texture object.
    unsigned getGLName() const { return glName_; }
    // The file loaded, empty for bytes in memory.
    const std::string& getFileName() const { return fileName_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Why the last load failed, in words for the game's programmer.
    const std::string& getLoadError() const { return loadError_; }
    // True when every texel of the image last loaded has alpha 255; false after a failed load.
    bool isOpaque() const { return isOpaque_; }
    // True when every texel of the rectangle from (left, top) up to, not including, (right,
    // bottom) lies in the image last loaded and has alpha 0. Known for blocks of
    // CLEAR_BLOCK_SIDE texels a side: a rectangle touching a block with any other texel is not
    // clear.
    bool isClear(int left, int top, int right, int bottom) const;

    static constexpr int CLEAR_BLOCK_SIDE = 8;

private:
    void deleteGLTexture();
    bool loadSource();
    void findClearBlocks(const std::uint8_t* pixels);
    std::size_t blockIndex(int column, int row) const;

    std::string fileName_;
    // Null when the source is the file.
    const std::uint8_t* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::string loadError_;
    unsigned glName_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool isOpaque_ = false;
    bool isBlank_ = false;
    bool isLinear_ = false;
    bool isImageLost_ = false;
    // One flag a block, row by row: every texel of the block has alpha 0.
    std::vector<bool> clearBlocks_;
    int blockColumns_ = 0;
};

// The size in pixels that a registry entry gives the game: a texture's, or 256 x 256 for an
// entry whose file did not load (a null texture).
inline Vector2i sizeOfEntry(const Texture* texture)
{
    constexpr int EMPTY_ENTRY_SIZE = 256;
    return texture != nullptr ? Vector2i(texture->getWidth(), texture->getHeight())
                              : Vector2i(EMPTY_ENTRY_SIZE, EMPTY_ENTRY_SIZE);
}

}

#endif
