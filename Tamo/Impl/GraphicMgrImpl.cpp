#include "Impl/GraphicMgrImpl.h"

#include "Impl/Messages.h"

#include <GL/gl.h>
#include <SDL.h>
#include <stdexcept>

namespace Tamo {

GraphicMgrImpl::GraphicMgrImpl(bool, int width, int height) : width_(width), height_(height)
{
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (SDL_SetVideoMode(width, height, 0, SDL_OPENGL) == nullptr) {
        throw std::runtime_error(Messages::SCREEN_INIT_FAILED);
    }
}

GraphicMgrImpl::~GraphicMgrImpl()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GraphicMgrImpl::setClearColor(Color) {}
void GraphicMgrImpl::drawPolygon(Polygon) {}
bool GraphicMgrImpl::loadTexture(int, const char*) { return false; }
void GraphicMgrImpl::releaseTexture(int) {}
void GraphicMgrImpl::setTexture(int) {}
void GraphicMgrImpl::unsetTexture() {}
int GraphicMgrImpl::getTextureWidth(int) { return 256; }
int GraphicMgrImpl::getTextureHeight(int) { return 256; }
void GraphicMgrImpl::drawString(int, int, const char*, Color) {}

void GraphicMgrImpl::beginFrame()
{
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width_, height_, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void GraphicMgrImpl::drawBorders() {}

void GraphicMgrImpl::endFrame()
{
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    SDL_GL_SwapBuffers();
}

void GraphicMgrImpl::toggleFullScreen() {}

}
