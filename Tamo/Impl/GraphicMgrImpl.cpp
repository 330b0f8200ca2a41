#include "Impl/GraphicMgrImpl.h"

#include <Tamo/System.h>

#include "Impl/Base/Environment.h"
#include "Impl/Base/FormatString.h"
#include "Impl/Base/LoadReport.h"
#include "Impl/Base/Messages.h"
#include "Impl/Base/ParseInt.h"
#include "Impl/Base/Precondition.h"
#include "Impl/Base/RunReport.h"
#include "Impl/Base/SettingsSections.h"
#include "Impl/Graphics/BuiltInFont.h"
#include "Impl/Graphics/FramePacer.h"
#include "Impl/Graphics/GlDrawing.h"
#include "Impl/Graphics/GlPath.h"
#include "Impl/Graphics/Screenshot.h"
#include "Impl/Graphics/SpriteCorners.h"
#include "Impl/Graphics/VideoMode.h"
#include "Settings/KeepSettings.h"
#include "Settings/Settings.h"

#include <GL/gl.h>
#include <SDL.h>
#include <cmath>
#include <cstdint>

namespace Tamo {

namespace {

// The texts of reports that more than one check gives.
constexpr const char16_t* UNREGISTERED_TEXTURE = u"i != textures_.end() && \"指定されたIDは登録されていません。\"";
constexpr const char16_t* UNREGISTERED_FONT = u"i != fonts_.end() && \"指定されたIDは登録されていません。\"";
constexpr const char16_t* BUILT_IN_FONT = u"id != BUILT_IN_FONT_ID_ && \"フォントID 0 は組み込みフォントです。\"";

struct ModeSize {
    int width;
    int height;
};

// Walked in this order: the smallest usable mode that holds the logical screen wins.
constexpr ModeSize FULL_SCREEN_MODES[] = {
    {640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 960}, {1280, 1024}, {1600, 1200},
};

constexpr int BITS_PER_PIXEL = 16;
constexpr Color BORDER_COLOR(0xFF000000u);
constexpr char FONT_FILE_NAME[] = "tamolibfont.png";

// Below 2^24 every whole pixel is a float of its own, so that a text's glyphs fall on whole
// pixels; no screen reaches further. Every later sum of pixels is 64-bit.
constexpr float POSITION_LIMIT = 16777216.0f;

bool isWithinWholePixels(float position) { return std::fabs(position) < POSITION_LIMIT; }  // false for NaN

Uint32 videoFlags(bool isFullScreen) { return isFullScreen ? SDL_FULLSCREEN | SDL_OPENGL : SDL_OPENGL; }

}

// sdl12-compat would draw the GL window into a buffer of its own, copied and scaled to the
// window at every swap, and would answer mode checks with modes the display does not have.
// Tamo centres its screen unscaled itself, so it asks for a plain window and a real
// full-screen mode, as with SDL 1.2. A value the user set stays.
void GraphicMgrImpl::prepareVideo() { setEnvironmentDefault("SDL12COMPAT_OPENGL_SCALING", "0"); }

GraphicMgrImpl::GraphicMgrImpl(bool isFullScreen, int width, int height, bool isSwapControlled, int depthBits)
    : currentTexture_(nullptr), textures_(), isFullScreen_(isFullScreen), width_(width), height_(height), modeWidth_(0),
      modeHeight_(0), offsetX_(0), offsetY_(0), isDrawingHeld_(false), text_(*this)
{
    const std::string stored = settings.getValue(SettingsSections::SYSTEM, "isFullScreen", isFullScreen ? "1" : "0");
    isFullScreen_ = parseInt(stored) == 1;
    openWindow(isSwapControlled, depthBits);
    loadFontImage();
}

// A refused start leaves no video behind, so that another initialize starts it afresh, with
// the driver that the environment names by then.
void GraphicMgrImpl::openWindow(bool isSwapControlled, int depthBits)
{
    try {
        VideoMode::refuseUnseenDriver();
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        FramePacer::askForSwapControl(isSwapControlled);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
        setVideoMode();
    } catch (const EnvironmentError&) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

// The textures go while their GL context still exists, so that their objects are really
// deleted rather than left to a context that is already gone.
GraphicMgrImpl::~GraphicMgrImpl()
{
    storeFullScreen();
    currentTexture_ = nullptr;
    textures_.clear();
    text_.deleteGLTextures();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GraphicMgrImpl::toggleFullScreen()
{
    flushHeldDrawing();
    isFullScreen_ = !isFullScreen_;
    setVideoMode();
    reloadTextures();
    storeFullScreen();
    keepSettings();
}

bool GraphicMgrImpl::isFullScreenSwitchDue(bool isF11Triggered) const
{
    return VideoMode::isSwitchDue(isF11Triggered, isFullScreen_);
}

void GraphicMgrImpl::storeFullScreen()
{
    settings.setValue(SettingsSections::SYSTEM, "isFullScreen", isFullScreen_ ? "1" : "0");
}

void GraphicMgrImpl::setVideoMode()
{
    if (isFullScreen_) {
        selectFullScreenMode();
    } else {
        modeWidth_ = width_;
        modeHeight_ = height_;
        offsetX_ = 0;
        offsetY_ = 0;
    }
    if (!VideoMode::set(modeWidth_, modeHeight_, BITS_PER_PIXEL, videoFlags(isFullScreen_))) {
        throw EnvironmentError(Messages::SCREEN_INIT_FAILED, Messages::SCREEN_INIT_FAILED_EXPLANATION, SDL_GetError());
    }
}

// Without a qualifying entry the previous mode size and offsets stay.
void GraphicMgrImpl::selectFullScreenMode()
{
    for (const ModeSize& mode : FULL_SCREEN_MODES) {
        if (mode.width >= width_ && mode.height >= height_
            && SDL_VideoModeOK(mode.width, mode.height, BITS_PER_PIXEL, videoFlags(true)) != 0) {
            modeWidth_ = mode.width;
            modeHeight_ = mode.height;
            offsetX_ = (modeWidth_ - width_) / 2;
            offsetY_ = (modeHeight_ - height_) / 2;
            return;
        }
    }
}

// The file in the current directory wins, so that a game can ship a font of its own; without
// it, text is drawn with the copy built into the library rather than as solid bars. Most games
// ship no font, so only a file that is there and does not load is worth a line.
void GraphicMgrImpl::loadFontImage()
{
    std::shared_ptr<Texture> pFont = std::make_shared<Texture>();
    if (!pFont->load(FONT_FILE_NAME)) {
        const std::string reason = pFont->getLoadError();
        const ImageBytes builtIn = builtInFontImage();
        if (pFont->loadMemory(builtIn.data, builtIn.size)) {
            if (!isFileAbsent(FONT_FILE_NAME)) {
                reportLoadNotice(std::string("using the built-in font, as ") + FONT_FILE_NAME
                                 + " cannot be loaded from the current directory: " + reason);
            }
        } else {
            reportLoadFailure("font", FONT_FILE_NAME, reason);
            pFont.reset();
        }
    }
    textures_.emplace(FONT_TEXTURE_ID_, pFont);
}

// Loading leaves the new texture bound, as immediate drawing would find it afterwards.
bool GraphicMgrImpl::loadTexture(int id, const char* fileName)
{
    flushHeldDrawing();
    const std::shared_ptr<Texture> pTexture = loadEntry<Texture>([fileName](Texture& texture) {
        const bool isLoaded = texture.load(fileName);
        if (!isLoaded) {
            reportLoadFailure("texture", fileName, texture.getLoadError());
        }
        return isLoaded;
    });
    // The report names the check as games have always read it.
    const bool isNew =
        TAMO_CHECK(insertEntry(textures_, id, pTexture),
                   u"textures_.insert(Textures::value_type(id, pTexture)).second && \"指定されたIDは登録済みです。\"",
                   duplicateIdGloss(id, fileName).c_str());
    return isNew && pTexture != nullptr;
}

void GraphicMgrImpl::releaseTexture(int id)
{
    Textures::iterator i = textures_.find(id);
    if (!TAMO_CHECK(i != textures_.end(), UNREGISTERED_TEXTURE, unregisteredIdGloss(id).c_str())) {
        return;
    }
    if (i->second != nullptr && heldDrawing_.samples(i->second->getGLName())) {
        flushHeldDrawing();
    }
    // Drawing must never reach a destroyed texture.
    if (i->second != nullptr && renderTarget_.isTarget(*i->second)) {
        renderTarget_.end();
    }
    if (i->second.get() == currentTexture_) {
        currentTexture_ = nullptr;
    }
    textures_.erase(i);
}

Texture* GraphicMgrImpl::findTexture(int id)
{
    Textures::iterator i = textures_.find(id);
    return TAMO_CHECK(i != textures_.end(), UNREGISTERED_TEXTURE, unregisteredIdGloss(id).c_str()) ? i->second.get()
                                                                                                   : nullptr;
}

// An unknown identifier, once reported, is treated like an entry whose file failed to
// load: no current texture, and the size of an empty entry.
void GraphicMgrImpl::setTexture(int id) { currentTexture_ = findTexture(id); }

void GraphicMgrImpl::unsetTexture() { currentTexture_ = nullptr; }

bool GraphicMgrImpl::createRenderTexture(int id, int width, int height, bool isLinear)
{
    flushHeldDrawing();
    if (!TAMO_CHECK(textures_.count(id) == 0, u"textures_.count(id) == 0 && \"指定されたIDは登録済みです。\"",
                    formatString("id %d is already registered", id).c_str())) {
        return false;
    }
    const std::shared_ptr<Texture> pTexture = renderTarget_.createTexture(width, height, isLinear);
    return pTexture != nullptr && insertEntry(textures_, id, pTexture);
}

// Only a texture made to be drawn into can be; its image is drawn as far as the target goes.
void GraphicMgrImpl::beginRenderTexture(int id)
{
    Texture* texture = findTexture(id);
    if (TAMO_CHECK(texture != nullptr && texture->isBlank(),
                   u"isRenderTexture && \"描画先のテクスチャではありません。\"",
                   "the texture was not made by createRenderTexture")) {
        renderTarget_.begin(*texture);
    }
}

bool GraphicMgrImpl::isRenderTextureLost(int id)
{
    Texture* texture = findTexture(id);
    return texture != nullptr && texture->takeLostImage();
}

int GraphicMgrImpl::getTextureWidth(int id) { return sizeOfEntry(findTexture(id)).x; }

int GraphicMgrImpl::getTextureHeight(int id) { return sizeOfEntry(findTexture(id)).y; }

// The GL context survives a mode change with sdl12-compat, and with it every texture object:
// those stay as they are, so that a texture whose file has gone or changed since its load
// keeps its image. Only lost objects are loaded again, and every object is checked before
// any is: a recreated context may hand a lost name out anew, which must not pass for the
// texture that held it before. The glyph pages follow the same rule; when one was lost, the
// glyphs are rendered again as text is drawn, from the fonts in memory.
void GraphicMgrImpl::reloadTextures()
{
    for (const auto& [id, pTexture] : textures_) {
        if (pTexture != nullptr) {
            pTexture->forgetLostGLTexture();
        }
    }
    text_.forgetLostPages();
    for (const auto& [id, pTexture] : textures_) {
        if (pTexture != nullptr && pTexture->getGLName() == 0) {
            reloadLostTexture(id, *pTexture);
        }
    }
}

// The size stays, so that the game's layout holds; the texture is drawn without its image
// until a later switch loads it.
void GraphicMgrImpl::reloadLostTexture(int id, Texture& texture)
{
    if (texture.reload()) {
        return;
    }
    const std::string& fileName = texture.getFileName();
    reportLoadFailure(
        id == FONT_TEXTURE_ID_ ? "font" : "texture", fileName.empty() ? "built-in copy" : fileName.c_str(),
        texture.getLoadError() + " (its texture was lost at the change of display mode; it keeps its size, "
            + std::to_string(texture.getWidth()) + " x " + std::to_string(texture.getHeight())
            + ", and is drawn without its image)");
}

void GraphicMgrImpl::setClearColor(Color color)
{
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255.0f; };
    glClearColor(unit(color.getRed()), unit(color.getGreen()), unit(color.getBlue()), 0.0f);
}

void GraphicMgrImpl::beginFrame()
{
    glClear(GL_COLOR_BUFFER_BIT);
    const SDL_Surface* surface = SDL_GetVideoSurface();
    const int windowHeight = surface != nullptr ? surface->h : modeHeight_;
    GlDrawing::begin2D(surface != nullptr ? surface->w : modeWidth_, windowHeight);
    drawingState_.beginFrame({width_, height_, offsetX_, offsetY_, windowHeight, false});
}

// Releasing the hold draws what is held: a frame never shows half a batch, and the hold ends
// with the frame.
void GraphicMgrImpl::endFrame()
{
    holdDrawing(false);
    GlDrawing::end2D();
    saveRequestedScreenshot();
    SDL_GL_SwapBuffers();
}

void GraphicMgrImpl::requestScreenshot(std::string fileName) { screenshotFile_ = std::move(fileName); }

// Only the logical screen is saved, so that a full-screen run and a window give the same
// picture.
void GraphicMgrImpl::saveRequestedScreenshot()
{
    if (screenshotFile_.empty()) {
        return;
    }
    const SDL_Surface* surface = SDL_GetVideoSurface();
    const int displayHeight = surface != nullptr ? surface->h : modeHeight_;
    if (!saveScreenshot(screenshotFile_, offsetX_, displayHeight - offsetY_ - height_, width_, height_)) {
        reportRunProblem("TAMO_SCREENSHOTS: \"" + screenshotFile_ + "\" cannot be written");
    }
    screenshotFile_.clear();
}

void GraphicMgrImpl::drawPolygon(Polygon polygon)
{
    if (polygon.getVertexCount() >= 3) {
        drawVertices(polygon, currentTexture_);
    }
}

// An unknown texture, once reported, draws as an empty entry does: in the colour alone.
void GraphicMgrImpl::drawSprite(const Sprite& sprite)
{
    const Texture* texture = findTexture(sprite.texture);
    SpriteCorners corners;
    setSpriteCorners(sprite, sizeOfEntry(texture), corners);
    drawVertices(verticesOf(corners), texture);
}

void GraphicMgrImpl::drawVertices(const VertexList& vertices, const Texture* texture)
{
    if (isDrawingHeld_) {
        heldDrawing_.add(vertices, offset(), texture);
    } else if (texture != nullptr) {
        GlDrawing::drawTextured(vertices, *texture, offset());
    } else {
        GlDrawing::drawPlain(vertices, offset());
    }
}

// A render texture has no borders: its pixels start at its corner.
Vector2f GraphicMgrImpl::offset() const
{
    return renderTarget_.isDrawing() ? Vector2f(0.0f, 0.0f)
                                     : Vector2f(static_cast<float>(offsetX_), static_cast<float>(offsetY_));
}

void GraphicMgrImpl::drawString(int x, int y, const char* text, Color color)
{
    setTexture(FONT_TEXTURE_ID_);
    if (text == nullptr) {
        return;
    }
    Polygon cell;
    cell.setColor(color);  // the cells below change positions and texture positions only
    for (int i = 0; text[i] != '\0'; ++i) {
        // Bytes from 0x80 up are negative, as the font covers codes 0 to 127 only. The pen is
        // added in 64 bits, so that a string far right of the screen wraps no int.
        const auto pen = std::int64_t{x} + std::int64_t{Font::BUILT_IN_CELL_WIDTH} * i;
        Font::setBuiltInCell(cell, static_cast<signed char>(text[i]), static_cast<float>(pen), static_cast<float>(y));
        drawVertices(cell, currentTexture_);  // spares drawPolygon's copy of the cell
    }
}

bool GraphicMgrImpl::loadFont(int id, const char* fileOrPattern, int pixelHeight)
{
    // Every failed check is reported, not only the first.
    bool isValid = TAMO_CHECK(id != BUILT_IN_FONT_ID_, BUILT_IN_FONT, "font 0 is the built-in font");
    isValid = TAMO_CHECK(fileOrPattern != nullptr, u"fileOrPattern != nullptr && \"ファイル名が指定されていません。\"",
                         "no file name or pattern")
        && isValid;
    isValid = TAMO_CHECK(pixelHeight >= FONT_PIXEL_HEIGHT_MIN_ && pixelHeight <= FONT_PIXEL_HEIGHT_MAX_,
                         u"pixelHeight >= FONT_PIXEL_HEIGHT_MIN_ && pixelHeight <= FONT_PIXEL_HEIGHT_MAX_ && "
                         u"\"文字の大きさは 4 から 512 ピクセルです。\"",
                         "pixelHeight is outside 4 to 512")
        && isValid;
    // Font 0 is reported as the built-in font's, not as taken.
    const bool isFree = id == BUILT_IN_FONT_ID_ || !text_.hasFont(id);
    isValid = TAMO_CHECK(isFree, u"isFree && \"指定されたIDは登録済みです。\"", "id is already registered") && isValid;
    return isValid && text_.loadFont(id, fileOrPattern, pixelHeight);
}

void GraphicMgrImpl::releaseFont(int id)
{
    const bool isRegistered = TAMO_CHECK(text_.hasFont(id), UNREGISTERED_FONT, "id is not registered");
    if (TAMO_CHECK(id != BUILT_IN_FONT_ID_, BUILT_IN_FONT, "font 0 is the built-in font") && isRegistered) {
        text_.releaseFont(id);
    }
}

bool GraphicMgrImpl::checkText(int fontId, const TextBoxStyle& style)
{
    return TAMO_CHECK(text_.hasFont(fontId), UNREGISTERED_FONT, "id is not registered")
        && TAMO_CHECK(style.lineHeight >= 0.25f && style.lineHeight <= 8.0f,
                      u"isLineHeightInRange && \"行の高さが不正です。\"", "the line height is not from 0.25 to 8")
        && TAMO_CHECK(style.outlineWidth >= 0 && style.outlineWidth <= 16,
                      u"isOutlineInRange && \"縁取りの幅が不正です。\"", "the outline width is not from 0 to 16");
}

bool GraphicMgrImpl::checkSpannedText(int fontId, const TextBoxStyle& style, const TextSpan* spans, int spanCount)
{
    if (!checkText(fontId, style)
        || !TAMO_CHECK(TextRenderer::areSpansValid(spans, spanCount), u"areSpansValid && \"文字列の範囲が不正です。\"",
                       "a span count or byte count is negative, or the spans are null")) {
        return false;
    }
    TAMO_CHECK(text_.areSpanFontsUsable(fontId, {spans, spanCount}),
               u"areSpanFontsUsable && \"範囲のフォントが不正です。\"",
               "a span's font is not registered or not of the paragraph font's pixel height");
    return true;
}

int GraphicMgrImpl::drawSpannedTextBox(int fontId, float x, float y, int boxWidth, const char* utf8, Color color,
                                       const TextSpan* spans, int spanCount, const TextBoxStyle& style)
{
    currentTexture_ = nullptr;
    if (!TAMO_CHECK(isWithinWholePixels(x) && isWithinWholePixels(y), u"isPositionInRange && \"描画位置が不正です。\"",
                    "x or y is not a number from -16777215 to 16777215")
        || !checkSpannedText(fontId, style, spans, spanCount)) {
        return 0;
    }
    return text_.draw(fontId, x, y, boxWidth, utf8, color, style, {spans, spanCount});
}

void GraphicMgrImpl::drawGlyph(Polygon& quad, const Texture& texture) { drawVertices(quad, &texture); }

void GraphicMgrImpl::beforePageChange(const Texture& page)
{
    if (heldDrawing_.samples(page.getGLName())) {
        flushHeldDrawing();
    }
}

const Texture* GraphicMgrImpl::getBuiltInCells() const
{
    const Textures::const_iterator cells = textures_.find(FONT_TEXTURE_ID_);
    return cells != textures_.end() ? cells->second.get() : nullptr;
}

void GraphicMgrImpl::holdDrawing(bool isHeld)
{
    if (!isHeld) {
        flushHeldDrawing();
    }
    isDrawingHeld_ = isHeld;
}

void GraphicMgrImpl::flushHeldDrawing() { heldDrawing_.draw(); }

bool GraphicMgrImpl::isDrawingHeld() { return isDrawingHeld_; }

int GraphicMgrImpl::getScreenWidth() { return width_; }

int GraphicMgrImpl::getScreenHeight() { return height_; }

// The game's clip and blend end before the borders, which cover what was drawn past the screen.
void GraphicMgrImpl::drawBorders()
{
    renderTarget_.endFrame();
    drawingState_.endFrame();
    if (offsetX_ == 0 && offsetY_ == 0) {
        return;
    }
    unsetTexture();
    Polygon border;
    border.setColor(BORDER_COLOR);
    const int innerWidth = modeWidth_ - 2 * offsetX_;
    const int innerHeight = modeHeight_ - 2 * offsetY_;
    const int strips[4][4] = {
        {-offsetX_, -offsetY_, offsetX_, modeHeight_},   // left
        {innerWidth, -offsetY_, offsetX_, modeHeight_},  // right
        {0, -offsetY_, innerWidth, offsetY_},            // top
        {0, innerHeight, innerWidth, offsetY_},          // bottom
    };
    for (const auto& strip : strips) {
        border.setRectangle(strip[0], strip[1], strip[2], strip[3]);
        drawPolygon(border);
    }
}

}
