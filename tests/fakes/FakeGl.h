#ifndef TAMO_TESTS_FAKES_FAKEGL_H
#define TAMO_TESTS_FAKES_FAKEGL_H

#include <set>

namespace fake {

// The GL context: texture names are handed out from 1 upwards and the live ones are kept,
// so that a test can count the texture objects that exist.
struct Gl {
    int maxTextureSize = 16384;
    unsigned nextTextureName = 1;
    std::set<unsigned> liveTextures;
};

Gl& gl();

}

#endif
