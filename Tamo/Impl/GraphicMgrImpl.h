#ifndef TAMO_IMPL_GRAPHICMGRIMPL_H
#define TAMO_IMPL_GRAPHICMGRIMPL_H

#include <Tamo/GraphicMgr.h>

#include "Impl/Base/Registry.h"
#include "Impl/Graphics/DrawingBatch.h"
#include "Impl/Graphics/DrawingState.h"
#include "Impl/Graphics/RenderTarget.h"
#include "Impl/Graphics/SpriteBatches.h"
#include "Impl/Graphics/Texture.h"
#include "Impl/Graphics/VideoMode.h"
#include "Impl/Text/GlyphTarget.h"
#include "Impl/Text/TextRenderer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Tamo {

class GraphicMgrImpl : public GraphicMgr, private GlyphTarget {
public:
    static constexpr int FONT_TEXTURE_ID_ = 32768;
    static constexpr int BUILT_IN_FONT_ID_ = TextRenderer::BUILT_IN_FONT_ID;
    static constexpr int FONT_PIXEL_HEIGHT_MIN_ = 4;
    static constexpr int FONT_PIXEL_HEIGHT_MAX_ = 512;

    // Called before SDL_Init, which reads what it sets.
    static void prepareVideo();

    // Without swap control, buffer swaps do not wait for the display: for unpaced runs.
    // Tamo draws without depth testing, so by default the window gets no depth buffer: it
    // would cost memory and a clear in every frame. A game that draws depth-tested GL of its
    // own asks for `depthBits` (TAMO_GL_DEPTH_SIZE).
    GraphicMgrImpl(bool isFullScreen, int width, int height, bool isSwapControlled = true, int depthBits = 0);
    ~GraphicMgrImpl() override;
    GraphicMgrImpl(const GraphicMgrImpl&) = delete;
    GraphicMgrImpl& operator=(const GraphicMgrImpl&) = delete;

    void setClearColor(Color color) override;
    void drawPolygon(Polygon polygon) override;
    bool loadTexture(int id, const char* fileName) override;
    void releaseTexture(int id) override;
    void setTexture(int id) override;
    void unsetTexture() override;
    int getTextureWidth(int id) override;
    int getTextureHeight(int id) override;
    void drawString(int x, int y, const char* text, Color color) override;
    void holdDrawing(bool isHeld) override;
    bool isDrawingHeld() override;
    int getScreenWidth() override;
    int getScreenHeight() override;
    bool loadFont(int id, const char* fileOrPattern, int pixelHeight) override;
    void releaseFont(int id) override;
    // The plain calls are the styled ones with drawTextBox's style.
    void drawText(int fontId, float x, float y, const char* utf8, Color color) override
    {
        drawTextBox(fontId, x, y, 0, utf8, color);
    }
    Vector2i measureText(int fontId, const char* utf8, int wrapWidth) override
    {
        return measureStyledTextBox(fontId, utf8, wrapWidth, TextBoxStyle());
    }
    int drawTextBox(int fontId, float x, float y, int wrapWidth, const char* utf8, Color color) override
    {
        return drawStyledTextBox(fontId, x, y, wrapWidth, utf8, color, TextBoxStyle());
    }
    int drawStyledTextBox(int fontId, float x, float y, int boxWidth, const char* utf8, Color color,
                          const TextBoxStyle& style) override
    {
        return drawSpannedTextBox(fontId, x, y, boxWidth, utf8, color, nullptr, 0, style);
    }
    int drawSpannedTextBox(int fontId, float x, float y, int boxWidth, const char* utf8, Color color,
                           const TextSpan* spans, int spanCount, const TextBoxStyle& style) override;
    Vector2i measureStyledTextBox(int fontId, const char* utf8, int boxWidth, const TextBoxStyle& style) override
    {
        return measureSpannedTextBox(fontId, utf8, boxWidth, nullptr, 0, style);
    }
    TextCaret getTextCaret(int fontId, const char* utf8, int boxWidth, const TextBoxStyle& style,
                           int byteOffset) override
    {
        return getSpannedTextCaret(fontId, utf8, boxWidth, nullptr, 0, style, byteOffset);
    }
    int getTextOffsetAt(int fontId, const char* utf8, int boxWidth, const TextBoxStyle& style, int x, int y) override
    {
        return getSpannedTextOffsetAt(fontId, utf8, boxWidth, nullptr, 0, style, x, y);
    }
    void pushClip(int x, int y, int width, int height) override { drawingState_.pushClip(x, y, width, height); }
    void popClip() override { drawingState_.popClip(); }
    void setBlendMode(BlendMode mode) override { drawingState_.setBlendMode(mode); }
    BlendMode getBlendMode() override { return drawingState_.getBlendMode(); }
    void drawSprite(const Sprite& sprite) override;
    bool createSpriteBatch(int id, int textureId, int capacity) override
    {
        return spriteBatches_.create(id, textureId, capacity);
    }
    void releaseSpriteBatch(int id) override { spriteBatches_.release(id); }
    void setBatchSprite(int id, int index, const Sprite& sprite) override { spriteBatches_.set(id, index, sprite); }
    void moveBatchSprite(int id, int index, Vector2f position) override { spriteBatches_.move(id, index, position); }
    void clearSpriteBatch(int id) override { spriteBatches_.clear(id); }
    void drawSpriteBatch(int id) override { spriteBatches_.draw(id, offset(), isDrawingHeld_); }
    bool createRenderTexture(int id, int width, int height, bool isLinear) override;
    void beginRenderTexture(int id) override;
    void endRenderTexture() override { renderTarget_.end(); }
    bool isRenderTextureLost(int id) override;
    Vector2i measureSpannedTextBox(int fontId, const char* utf8, int boxWidth, const TextSpan* spans, int spanCount,
                                   const TextBoxStyle& style) override
    {
        return checkSpannedText(fontId, style, spans, spanCount)
            ? text_.measure(fontId, utf8, boxWidth, style, {spans, spanCount})
            : Vector2i(0, 0);
    }
    TextCaret getSpannedTextCaret(int fontId, const char* utf8, int boxWidth, const TextSpan* spans, int spanCount,
                                  const TextBoxStyle& style, int byteOffset) override
    {
        return checkSpannedText(fontId, style, spans, spanCount)
            ? text_.caret(fontId, utf8, boxWidth, style, {spans, spanCount}, byteOffset)
            : TextCaret{0, 0, 0};
    }
    int getSpannedTextOffsetAt(int fontId, const char* utf8, int boxWidth, const TextSpan* spans, int spanCount,
                               const TextBoxStyle& style, int x, int y) override
    {
        return checkSpannedText(fontId, style, spans, spanCount)
            ? text_.offsetAt(fontId, utf8, boxWidth, style, {spans, spanCount}, x, y)
            : 0;
    }

    // The glyph pages in use, for the tests of the atlas bound.
    int getGlyphPageCount() const { return text_.getGlyphPageCount(); }
    // The fonts' files and fallback faces in memory, for the tests of their release.
    const FontLibrary& getFontLibrary() const { return text_.getFontLibrary(); }

    void beginFrame();
    void drawBorders();
    void endFrame();
    // Switches between window and full screen; the textures keep their objects, and only those
    // that the mode change lost are read again from their files.
    void toggleFullScreen();
    // Whether the frame's toggle is due: at F11 on the desktop, on the web when the page's full
    // screen changed.
    bool isFullScreenSwitchDue(bool isF11Triggered) const;
    // Draws what is held at once, before anything that must come after it reaches GL.
    void flushHeldDrawing();
    bool isFullScreen() const { return isFullScreen_; }
    // The window pixel of the logical screen's top-left corner.
    Vector2i getScreenOrigin() const { return Vector2i(offsetX_, offsetY_); }
    // The logical screen of the frame being drawn is saved as a PNG file at its endFrame.
    void requestScreenshot(std::string fileName);
    // Takes the window off the screen or puts it back; the mode, the context and the textures
    // stay. A window already so is left alone.
    void setWindowShown(bool isShown)
    {
        if (isShown != isWindowShown_) {
            VideoMode::setWindowShown(isShown);
            isWindowShown_ = isShown;
        }
    }

private:
    // Writes the full-screen switch into the settings document.
    void storeFullScreen();
    using Textures = Registry<Texture>;

    void loadFontImage();
    void openWindow(bool isSwapControlled, int depthBits);
    void setVideoMode();
    void selectFullScreenMode();
    void reloadTextures();
    void reloadLostTexture(int id, Texture& texture);
    void saveRequestedScreenshot();
    Vector2f offset() const;
    // The registered texture under `id`, null for an empty entry; reports an unknown `id`.
    Texture* findTexture(int id);
    // Whether `fontId` is registered and `style` in range; reports what is not.
    bool checkText(int fontId, const TextBoxStyle& style);
    // checkText, and whether the spans are valid; reports a span's font that cannot stand in
    // the paragraph, which then takes the paragraph's font.
    bool checkSpannedText(int fontId, const TextBoxStyle& style, const TextSpan* spans, int spanCount);
    // Drawn at once, or gathered while drawing is held; in the vertex colours alone for a null
    // texture.
    void drawVertices(const VertexList& vertices, const Texture* texture);
    // Text draws its glyphs through these.
    void drawGlyph(Polygon& quad, const Texture& texture) override;
    void beforePageChange(const Texture& page) override;
    const Texture* getBuiltInCells() const override;

    Texture* currentTexture_;
    Textures textures_;
    bool isFullScreen_;
    int width_;
    int height_;
    int modeWidth_;
    int modeHeight_;
    int offsetX_;
    int offsetY_;
    bool isDrawingHeld_;
    bool isWindowShown_ = true;
    DrawingBatch heldDrawing_;
    DrawingState drawingState_{heldDrawing_};
    SpriteBatches spriteBatches_{textures_, heldDrawing_};
    RenderTarget renderTarget_{drawingState_};
    // Empty when no screenshot is due.
    std::string screenshotFile_;
    // Made last and gone first, as it draws through the rest of the manager.
    TextRenderer text_;
};

}

#endif
