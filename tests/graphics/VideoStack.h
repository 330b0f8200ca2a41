// The base of a fixture that draws through a graphic manager on the real video: the settings
// as a fresh start has them, SDL's video started as the library starts it, and the manager,
// which the fixture makes, ended before SDL is.
#ifndef TAMO_TESTS_GRAPHICS_VIDEO_STACK_H
#define TAMO_TESTS_GRAPHICS_VIDEO_STACK_H

#include "Impl/GraphicMgrImpl.h"
#include "Settings/Settings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace graphics {

template <typename Test = testing::Test> class VideoStack : public Test {
protected:
    void SetUp() override
    {
        Tamo::settings.removeAllSections();
        Tamo::GraphicMgrImpl::prepareVideo();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }

    void TearDown() override
    {
        graphics_.reset();
        SDL_Quit();
    }

    std::unique_ptr<Tamo::GraphicMgrImpl> graphics_;
};

}

#endif
