#ifndef TAMO_IMPL_TEXTURE_H
#define TAMO_IMPL_TEXTURE_H

#include <string>

namespace Tamo {

// One PNG file as an OpenGL texture object. The file name is kept whole, however long, so
// that a reload reads the very file that was loaded.
class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads the file into a new texture object, left bound to GL_TEXTURE_2D. On failure
    // there is no texture object and the sizes keep their previous values.
    bool load(const char* fileName);
    // Loads the same file again. The previous texture object must have been deleted first:
    // its name is forgotten here, never deleted, since a new GL context may reuse it.
    bool reload();
    // Deletes the texture object; the texture is empty until it is loaded again.
    void deleteGLTexture();

    unsigned getGLName() const { return glName_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // True when every texel of the image last loaded has alpha 255; false after a failed load.
    bool isOpaque() const { return isOpaque_; }

private:
    bool loadFile();

    std::string fileName_;
    unsigned glName_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool isOpaque_ = false;
};

}

#endif
