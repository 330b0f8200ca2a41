#include "Impl/GraphicMgrImpl.h"

#include <Tamo/System.h>

#include "Impl/Base/LoadReport.h"
#include "Impl/Base/Messages.h"
#include "Impl/Base/ParseInt.h"
#include "Impl/Base/Precondition.h"
#include "Impl/Base/RunReport.h"
#include "Impl/Base/SettingsSections.h"
#include "Impl/Graphics/BuiltInFont.h"
#include "Impl/Graphics/FramePacer.h"
#include "Impl/Graphics/GlPath.h"
#include "Impl/Graphics/Screenshot.h"
#include "Impl/Graphics/VideoMode.h"
#include "Settings/KeepSettings.h"
#include "Settings/Settings.h"

#include <GL/gl.h>
#include <SDL.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Tamo {

namespace {

struct ModeSize {
    int width;
    int height;
};

// Walked in this order: the smallest usable mode that holds the logical screen wins.
constexpr ModeSize FULL_SCREEN_MODES[] = {
    {640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 960}, {1280, 1024}, {1600, 1200},
};

constexpr int BITS_PER_PIXEL = 16;
constexpr int SIZE_OF_EMPTY_ENTRY = 256;
constexpr int GLYPH_WIDTH = 8;
constexpr int GLYPH_HEIGHT = 16;
constexpr int GLYPHS_PER_ROW = 16;
constexpr Color BORDER_COLOR(0xFF000000u);
constexpr char FONT_FILE_NAME[] = "tamolibfont.png";

Uint32 videoFlags(bool isFullScreen) { return isFullScreen ? SDL_FULLSCREEN | SDL_OPENGL : SDL_OPENGL; }

std::string displayVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(name) + "=\"" + value + "\""
                                              : std::string(name) + " is not set";
}

// Without a display SDL2 falls back to a driver that draws where nobody sees it, and the game
// would run on for ever without a word. That is a video mode that cannot be set, unless the
// user asked for such a driver in SDL_VIDEODRIVER. The driver decides, not DISPLAY, which a
// Wayland session does without.
void refuseUnseenVideoDriver()
{
    char name[32] = "";
    if (SDL_VideoDriverName(name, sizeof name) == nullptr) {
        return;
    }
    const std::string driver = name;
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if ((driver != "offscreen" && driver != "dummy") || (requested != nullptr && *requested != '\0')) {
        return;
    }
    throw EnvironmentError(Messages::SCREEN_INIT_FAILED, Messages::SCREEN_INIT_FAILED_EXPLANATION,
                           "no display to show the window on (" + displayVariable("DISPLAY") + ", "
                               + displayVariable("WAYLAND_DISPLAY") + "; SDL chose its " + driver + " video driver)");
}

}

// sdl12-compat would draw the GL window into a buffer of its own, copied and scaled to the
// window at every swap, and would answer mode checks with modes the display does not have.
// Tamo centres its screen unscaled itself, so it asks for a plain window and a real
// full-screen mode, as with SDL 1.2. A value the user set stays.
void GraphicMgrImpl::prepareVideo() { setenv("SDL12COMPAT_OPENGL_SCALING", "0", 0); }

GraphicMgrImpl::GraphicMgrImpl(bool isFullScreen, int width, int height, bool isSwapControlled, int depthBits)
    : currentTexture_(nullptr), textures_(), isFullScreen_(isFullScreen), width_(width), height_(height), modeWidth_(0),
      modeHeight_(0), offsetX_(0), offsetY_(0), isDrawingHeld_(false), glyphAtlas_([this](const Texture& page) {
          if (heldDrawing_.samples(page.getGLName())) {
              flushHeldDrawing();
          }
      })
{
    const std::string stored = settings.getValue(SettingsSections::SYSTEM, "isFullScreen", isFullScreen ? "1" : "0");
    isFullScreen_ = parseInt(stored) == 1;
    openWindow(isSwapControlled, depthBits);
    loadFontImage();
    insertEntry(fonts_, BUILT_IN_FONT_ID_, std::make_shared<Font>());
}

// A refused start leaves no video behind, so that another initialize starts it afresh, with
// the driver that the environment names by then.
void GraphicMgrImpl::openWindow(bool isSwapControlled, int depthBits)
{
    try {
        refuseUnseenVideoDriver();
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
    glyphAtlas_.deleteGLTextures();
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
    const bool isNew = insertEntry(textures_, id, pTexture);
    TAMO_PRECONDITION_TEXT(
        isNew, u"textures_.insert(Textures::value_type(id, pTexture)).second && \"指定されたIDは登録済みです。\"",
        duplicateIdGloss(id, fileName).c_str());
    return isNew && pTexture != nullptr;
}

void GraphicMgrImpl::releaseTexture(int id)
{
    Textures::iterator i = textures_.find(id);
    TAMO_PRECONDITION(i != textures_.end() && "指定されたIDは登録されていません。", unregisteredIdGloss(id).c_str());
    if (i == textures_.end()) {
        return;
    }
    if (i->second != nullptr && heldDrawing_.samples(i->second->getGLName())) {
        flushHeldDrawing();
    }
    // Drawing must never reach a destroyed texture.
    if (i->second.get() == currentTexture_) {
        currentTexture_ = nullptr;
    }
    textures_.erase(i);
}

Texture* GraphicMgrImpl::findTexture(int id)
{
    Textures::iterator i = textures_.find(id);
    TAMO_PRECONDITION(i != textures_.end() && "指定されたIDは登録されていません。", unregisteredIdGloss(id).c_str());
    return i != textures_.end() ? i->second.get() : nullptr;
}

// An unknown identifier, once reported, is treated like an entry whose file failed to
// load: no current texture, and the size of an empty entry.
void GraphicMgrImpl::setTexture(int id) { currentTexture_ = findTexture(id); }

void GraphicMgrImpl::unsetTexture() { currentTexture_ = nullptr; }

int GraphicMgrImpl::getTextureWidth(int id)
{
    const Texture* texture = findTexture(id);
    return texture != nullptr ? texture->getWidth() : SIZE_OF_EMPTY_ENTRY;
}

int GraphicMgrImpl::getTextureHeight(int id)
{
    const Texture* texture = findTexture(id);
    return texture != nullptr ? texture->getHeight() : SIZE_OF_EMPTY_ENTRY;
}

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
    glyphAtlas_.forgetLostPages();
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
    begin2D();
}

// Releasing the hold draws what is held: a frame never shows half a batch, and the hold ends
// with the frame.
void GraphicMgrImpl::endFrame()
{
    holdDrawing(false);
    end2D();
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

void GraphicMgrImpl::begin2D()
{
    const SDL_Surface* surface = SDL_GetVideoSurface();
    const int width = surface != nullptr ? surface->w : modeWidth_;
    const int height = surface != nullptr ? surface->h : modeHeight_;
    GlPath::pushEnables();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, height, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GlPath::setTextureEnvironment(GL_MODULATE);
}

void GraphicMgrImpl::end2D()
{
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    GlPath::popEnables();
}

void GraphicMgrImpl::drawPolygon(Polygon polygon)
{
    if (polygon.getVertexCount() < 3) {
        return;
    }
    if (isDrawingHeld_) {
        heldDrawing_.add(polygon, offset(), currentTexture_);
        return;
    }
    polygon.translate(offset());
    if (currentTexture_ != nullptr) {
        drawTextured(polygon, *currentTexture_);
    } else {
        drawPlain(polygon);
    }
}

Vector2DTemplate<float> GraphicMgrImpl::offset() const
{
    return Vector2DTemplate<float>(static_cast<float>(offsetX_), static_cast<float>(offsetY_));
}

void GraphicMgrImpl::drawTextured(const Polygon& polygon, const Texture& texture)
{
    const float width = static_cast<float>(texture.getWidth());
    const float height = static_cast<float>(texture.getHeight());
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture.getGLName());
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < polygon.getVertexCount(); ++i) {
        const Polygon::Vertex& vertex = polygon.getVertex(i);
        glColor4ub(vertex.color.getRed(), vertex.color.getGreen(), vertex.color.getBlue(), vertex.color.getAlpha());
        glTexCoord2f(static_cast<float>(vertex.texturePosition[0]) / width,
                     static_cast<float>(vertex.texturePosition[1]) / height);
        glVertex2f(vertex.position.x, vertex.position.y);
    }
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

// A freshly loaded texture is left bound while begin2D enables texturing; switching
// texturing off keeps the plain path to its vertex colours.
void GraphicMgrImpl::drawPlain(const Polygon& polygon)
{
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < polygon.getVertexCount(); ++i) {
        const Polygon::Vertex& vertex = polygon.getVertex(i);
        glColor4ub(vertex.color.getRed(), vertex.color.getGreen(), vertex.color.getBlue(), vertex.color.getAlpha());
        glVertex2f(vertex.position.x, vertex.position.y);
    }
    glEnd();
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
        // Bytes from 0x80 up are negative and pick cells outside the image, as the font
        // covers codes 0 to 127 only; truncating division keeps them apart from those.
        const int c = static_cast<signed char>(text[i]);
        cell.setRectangle(x + GLYPH_WIDTH * i, y, GLYPH_WIDTH, GLYPH_HEIGHT);
        cell.setRectangleTexture((c % GLYPHS_PER_ROW) * GLYPH_WIDTH, (c / GLYPHS_PER_ROW) * GLYPH_HEIGHT, GLYPH_WIDTH,
                                 GLYPH_HEIGHT);
        if (isDrawingHeld_) {
            heldDrawing_.add(cell, offset(), currentTexture_);  // spares drawPolygon's copy of the cell
        } else {
            drawPolygon(cell);
        }
    }
}

bool GraphicMgrImpl::loadFont(int id, const char* fileOrPattern, int pixelHeight)
{
    // Font 0 is reported as the built-in font's, not as taken.
    const bool isFree = id == BUILT_IN_FONT_ID_ || fonts_.find(id) == fonts_.end();
    TAMO_PRECONDITION(id != BUILT_IN_FONT_ID_ && "フォントID 0 は組み込みフォントです。",
                      "font 0 is the built-in font");
    TAMO_PRECONDITION(fileOrPattern != nullptr && "ファイル名が指定されていません。", "no file name or pattern");
    TAMO_PRECONDITION(pixelHeight >= FONT_PIXEL_HEIGHT_MIN_ && pixelHeight <= FONT_PIXEL_HEIGHT_MAX_
                          && "文字の大きさは 4 から 512 ピクセルです。",
                      "pixelHeight is outside 4 to 512");
    TAMO_PRECONDITION(isFree && "指定されたIDは登録済みです。", "id is already registered");
    if (id == BUILT_IN_FONT_ID_ || fileOrPattern == nullptr || pixelHeight < FONT_PIXEL_HEIGHT_MIN_
        || pixelHeight > FONT_PIXEL_HEIGHT_MAX_ || !isFree) {
        return false;
    }
    std::unique_ptr<FontFace> face = fontLibrary_.load(fileOrPattern, pixelHeight);
    return face != nullptr && insertEntry(fonts_, id, std::make_shared<Font>(std::move(face)));
}

// The held drawing never samples a released font's glyphs again before they are redrawn:
// their places on the pages are not handed out anew until a page is emptied, which draws
// what is held first.
void GraphicMgrImpl::releaseFont(int id)
{
    const Fonts::iterator i = fonts_.find(id);
    TAMO_PRECONDITION(i != fonts_.end() && "指定されたIDは登録されていません。", "id is not registered");
    TAMO_PRECONDITION(id != BUILT_IN_FONT_ID_ && "フォントID 0 は組み込みフォントです。",
                      "font 0 is the built-in font");
    if (i == fonts_.end() || id == BUILT_IN_FONT_ID_) {
        return;
    }
    if (layouts_ != nullptr) {
        layouts_->forget(id);
    }
    glyphAtlas_.forget(*i->second->getFace());
    fonts_.erase(i);
}

Shaper& GraphicMgrImpl::shaper()
{
    if (shaper_ == nullptr) {
        shaper_ = std::make_unique<Shaper>(fontLibrary_);
        layouts_ = std::make_unique<LayoutCache>(*shaper_);
    }
    return *shaper_;
}

TextLayout* GraphicMgrImpl::layOut(int fontId, const char* utf8, int wrapWidth)
{
    const Fonts::iterator i = fonts_.find(fontId);
    TAMO_PRECONDITION(i != fonts_.end() && "指定されたIDは登録されていません。", "id is not registered");
    if (i == fonts_.end() || utf8 == nullptr) {
        return nullptr;
    }
    shaper();
    return &layouts_->find(fontId, *i->second, utf8, wrapWidth);
}

void GraphicMgrImpl::drawText(int fontId, float x, float y, const char* utf8, Color color)
{
    drawTextBox(fontId, x, y, 0, utf8, color);
}

Vector2i GraphicMgrImpl::measureText(int fontId, const char* utf8, int wrapWidth)
{
    const TextLayout* layout = layOut(fontId, utf8, wrapWidth);
    if (layout == nullptr) {
        return Vector2i(0, 0);
    }
    const Vector2i size(layout->width, layout->height);
    layouts_->releaseUncached();
    return size;
}

int GraphicMgrImpl::drawTextBox(int fontId, float x, float y, int wrapWidth, const char* utf8, Color color)
{
    currentTexture_ = nullptr;
    TextLayout* layout = layOut(fontId, utf8, wrapWidth);
    if (layout == nullptr) {
        return 0;
    }
    drawLayout(*layout, x, y, color);
    const int lineCount = layout->lineCount;
    layouts_->releaseUncached();
    return lineCount;
}

// Whole pixels for the origin as for every glyph's, so that a glyph's texels fall on pixels one
// for one wherever the text is. Text drawn again finds its glyphs' places kept with its layout
// while the atlas has moved none.
void GraphicMgrImpl::drawLayout(TextLayout& layout, float x, float y, Color color)
{
    const int left = static_cast<int>(std::floor(x + 0.5f));
    const int top = static_cast<int>(std::floor(y + 0.5f));
    const Textures::const_iterator builtIn = textures_.find(FONT_TEXTURE_ID_);
    const Texture* builtInFont = builtIn != textures_.end() ? builtIn->second.get() : nullptr;
    const std::uint64_t generation = glyphAtlas_.getGeneration();
    const bool isPlaced = layout.atlasGeneration == generation;
    if (isPlaced) {
        glyphAtlas_.touch(layout.atlasPages);
    } else {
        layout.atlasGlyphs.assign(layout.glyphs.size(), nullptr);
        layout.atlasPages = 0;
    }
    Polygon quad;
    quad.setColor(color);  // the glyphs below change positions and texture positions only
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const PlacedGlyph& glyph = layout.glyphs[i];
        if (glyph.face == nullptr) {
            if (builtInFont != nullptr) {
                drawBuiltInGlyph(quad, *builtInFont, glyph.glyph, left + glyph.x, top + glyph.y);
            }
        } else if (const AtlasGlyph* placed = placeGlyph(layout, i, isPlaced)) {
            drawAtlasGlyph(quad, *placed, left + glyph.x, top + glyph.y);
        }
    }
    // A page emptied on the way may have taken the places found before it.
    layout.atlasGeneration = glyphAtlas_.getGeneration() == generation ? generation : 0;
}

// The glyph's place, null when it draws nothing; found in the atlas unless `isPlaced`.
const AtlasGlyph* GraphicMgrImpl::placeGlyph(TextLayout& layout, std::size_t index, bool isPlaced)
{
    if (!isPlaced) {
        const PlacedGlyph& glyph = layout.glyphs[index];
        const AtlasGlyph& found = glyphAtlas_.find(*glyph.face, glyph.glyph);
        if (found.page != nullptr) {
            layout.atlasGlyphs[index] = &found;
            layout.atlasPages |= 1u << static_cast<unsigned>(found.pageIndex);
        }
    }
    return layout.atlasGlyphs[index];
}

// (x, y) is the glyph's pen on the baseline.
void GraphicMgrImpl::drawBuiltInGlyph(Polygon& quad, const Texture& font, unsigned code, int x, int y)
{
    const int cell = static_cast<int>(code);
    quad.setRectangle(x, y - Font::BUILT_IN_ASCENDER, GLYPH_WIDTH, GLYPH_HEIGHT);
    quad.setRectangleTexture((cell % GLYPHS_PER_ROW) * GLYPH_WIDTH, (cell / GLYPHS_PER_ROW) * GLYPH_HEIGHT, GLYPH_WIDTH,
                             GLYPH_HEIGHT);
    drawQuad(quad, font);
}

void GraphicMgrImpl::drawAtlasGlyph(Polygon& quad, const AtlasGlyph& glyph, int x, int y)
{
    quad.setRectangle(x + glyph.left, y - glyph.top, glyph.width, glyph.height);
    quad.setRectangleTexture(glyph.u, glyph.v, glyph.width, glyph.height);
    drawQuad(quad, *glyph.page);
}

// The quad is the caller's scratch, moved in place rather than copied.
void GraphicMgrImpl::drawQuad(Polygon& quad, const Texture& texture)
{
    if (isDrawingHeld_) {
        heldDrawing_.add(quad, offset(), &texture);
        return;
    }
    quad.translate(offset());
    drawTextured(quad, texture);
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

void GraphicMgrImpl::drawBorders()
{
    flushHeldDrawing();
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
