#ifndef TAMO_TESTS_FAKES_FAKEGL_H
#define TAMO_TESTS_FAKES_FAKEGL_H

#include <set>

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

    // As a mode change that gives a new context would: every texture object is lost, and
    // names are handed out from 1 again.
    void recreateContext()
    {
        liveTextures.clear();
        nextTextureName = 1;
    }
};

Gl& gl();

}

#endif
