/*
 * Redirects OpenGL drawing into a texture and back to the screen, through framebuffer calls looked
 * up at run time. createTexture fills calls_, which begin and restoreScreen call through, so it
 * must have succeeded on this object before the first begin. begin saves the viewport and pushes
 * the projection; end, endFrame and a begin whose framebuffer is refused undo both through
 * restoreScreen. A non-null target_ marks the time between.
 */
#include "Impl/Graphics/RenderTarget.h"

#include "Impl/Base/Precondition.h"
#include "Impl/Base/RunReport.h"

#include <SDL.h>
#include <cstring>
#include <string>

namespace Tamo {

namespace {

// These values are the same under the plain and the EXT names, so one set serves whichever family
// lookUpCalls finds.
constexpr GLenum FRAMEBUFFER = 0x8D40;
constexpr GLenum COLOR_ATTACHMENT0 = 0x8CE0;
constexpr GLenum FRAMEBUFFER_COMPLETE = 0x8CD5;

bool hasExtension(const char* name)
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::strstr(extensions, name) != nullptr;
}

// OpenGL 3 and every OpenGL ES from 2 on (WebGL) have framebuffer objects under their plain
// names; the ARB's extension brings the same.
bool hasPlainNames()
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr) {
        return false;
    }
    // A desktop version string starts with its number: "4.6" passes by its first digit, while
    // "2.1" needs the extension.
    return std::strncmp(version, "OpenGL ES", 9) == 0 || version[0] >= '3' || hasExtension("GL_ARB_framebuffer_object");
}

// Call is deduced from the field, so the address is cast to that field's own signature. Some
// platforms give an address even for a call the driver lacks, so support is settled before any
// lookup.
template <class Call> void lookUp(Call& call, const std::string& name)
{
    call = reinterpret_cast<Call>(SDL_GL_GetProcAddress(name.c_str()));
}

int maxTextureSide()
{
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

}

// One suffix serves all five names, so the two families never mix. With neither family, every
// pointer keeps its null default.
RenderTarget::Calls RenderTarget::lookUpCalls()
{
    Calls calls;
    const char* suffix = hasPlainNames() ? "" : hasExtension("GL_EXT_framebuffer_object") ? "EXT" : nullptr;
    if (suffix == nullptr) {
        return calls;
    }
    lookUp(calls.generate, std::string("glGenFramebuffers") + suffix);
    lookUp(calls.remove, std::string("glDeleteFramebuffers") + suffix);
    lookUp(calls.bind, std::string("glBindFramebuffer") + suffix);
    lookUp(calls.attach, std::string("glFramebufferTexture2D") + suffix);
    lookUp(calls.status, std::string("glCheckFramebufferStatus") + suffix);
    return calls;
}

std::shared_ptr<Texture> RenderTarget::createTexture(int width, int height, bool isLinear)
{
    const int sideMax = maxTextureSide();
    if (!TAMO_CHECK(width >= 1 && height >= 1 && width <= sideMax && height <= sideMax,
                    u"isSizeInRange && \"テクスチャの大きさが不正です。\"",
                    ("the size is outside 1 to " + std::to_string(sideMax) + " a side").c_str())) {
        return nullptr;
    }
    calls_ = lookUpCalls();
    if (calls_.generate == nullptr || calls_.remove == nullptr || calls_.bind == nullptr || calls_.attach == nullptr
        || calls_.status == nullptr) {
        reportRunProblem("a render texture cannot be made: the OpenGL here has no framebuffer objects");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->createBlank(width, height, isLinear);
    return texture;
}

// The y axis runs upwards in the projection, so that the image's top row is the texture's
// first, as in a loaded texture. A framebuffer the GL cannot draw into is left at once.
void RenderTarget::begin(Texture& texture)
{
    if (!TAMO_CHECK(target_ == nullptr, u"!isDrawing() && \"テクスチャへの描画中です。\"",
                    "a render texture is being drawn into already")) {
        return;
    }
    state_.enterTarget({texture.getWidth(), texture.getHeight(), 0, 0, texture.getHeight(), true});
    target_ = &texture;
    // Read before glViewport below overwrites it; restoreScreen puts it back.
    glGetIntegerv(GL_VIEWPORT, screenViewport_.data());
    calls_.generate(1, &framebuffer_);
    calls_.bind(FRAMEBUFFER, framebuffer_);
    calls_.attach(FRAMEBUFFER, COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getGLName(), 0);
    glViewport(0, 0, texture.getWidth(), texture.getHeight());
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, texture.getWidth(), 0, texture.getHeight(), 0, 1);
    glMatrixMode(GL_MODELVIEW);
    // Completeness depends on the attachment, so it is asked only after attach. By now the
    // viewport, projection and target_ have changed, and restoreScreen undoes them; isDrawing is
    // then false, and an end that follows reports a precondition.
    if (calls_.status(FRAMEBUFFER) != FRAMEBUFFER_COMPLETE) {
        reportRunProblem("a render texture cannot be drawn into: the OpenGL here refuses its framebuffer");
        restoreScreen();
    }
}

void RenderTarget::end()
{
    if (TAMO_CHECK(target_ != nullptr, u"isDrawing() && \"テクスチャへの描画は始まっていません。\"",
                   "no render texture is being drawn into")) {
        restoreScreen();
    }
}

void RenderTarget::endFrame()
{
    if (target_ != nullptr) {
        restoreScreen();
    }
}

// Call only while target_ is set: the pop matches the push in begin, and without one it would take
// a matrix that is not this class's own.
void RenderTarget::restoreScreen()
{
    state_.leaveTarget();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glViewport(screenViewport_[0], screenViewport_[1], screenViewport_[2], screenViewport_[3]);
    calls_.bind(FRAMEBUFFER, 0);
    calls_.remove(1, &framebuffer_);
    framebuffer_ = 0;
    target_ = nullptr;
}

}
