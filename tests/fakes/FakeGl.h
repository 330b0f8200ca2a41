#ifndef TAMO_TESTS_FAKES_FAKEGL_H
#define TAMO_TESTS_FAKES_FAKEGL_H

#include <set>
#include <string>

namespace fake {

// The GL context: texture names are handed out from 1 upwards and the live ones are kept,
// so that a test can count the texture objects that exist; glIsTexture answers for the live
// ones, so a test that removes a name from them has that object lost. The capabilities that are on
// answer glIsEnabled; blending starts on, as between the frame's begin and end, and so does
// the texture environment's modulation and source-alpha blending, added.
struct Gl {
    int maxTextureSize = 16384;
    unsigned nextTextureName = 1;
    std::set<unsigned> liveTextures;
    std::set<unsigned> enabled{0x0BE2};  // GL_BLEND
    int textureEnvironment = 0x2100;     // GL_MODULATE
    int blendSource = 0x0302;            // GL_SRC_ALPHA
    int blendDestination = 0x0303;       // GL_ONE_MINUS_SRC_ALPHA
    // What glGetString answers: an OpenGL 2 with framebuffer objects by the EXT's extension,
    // whose calls SDL_GL_GetProcAddress finds; without it, it finds none of them.
    std::string version = "2.1 Fake";
    std::string extensions = "GL_ARB_multitexture GL_EXT_framebuffer_object";
    unsigned nextFramebufferName = 1;
    unsigned framebufferStatus = 0x8CD5;  // GL_FRAMEBUFFER_COMPLETE

    // As a mode change that gives a new context would: every texture object is lost, and
    // names are handed out from 1 again.
    void recreateContext()
    {
        liveTextures.clear();
        nextTextureName = 1;
    }
};

Gl& gl();

// The fake GL's call of that name, for SDL_GL_GetProcAddress; null for any other.
void* glProcAddress(const char* name);

}

#endif
