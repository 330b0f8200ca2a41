#ifndef TAMO_IMPL_GRAPHICMGRIMPL_H
#define TAMO_IMPL_GRAPHICMGRIMPL_H

#include <Tamo/GraphicMgr.h>

#include "Impl/Base/Registry.h"
#include "Impl/Graphics/DrawingBatch.h"
#include "Impl/Graphics/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace Tamo {

class GraphicMgrImpl : public GraphicMgr {
public:
    static constexpr int FONT_TEXTURE_ID_ = 32768;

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

    void beginFrame();
    void drawBorders();
    void endFrame();
    // Switches between window and full screen; the textures keep their objects, and only those
    // that the mode change lost are read again from their files.
    void toggleFullScreen();
    // Draws what is held at once, before anything that must come after it reaches GL.
    void flushHeldDrawing();
    bool isFullScreen() const { return isFullScreen_; }
    // The logical screen of the frame being drawn is saved as a PNG file at its endFrame.
    void requestScreenshot(std::string fileName);

private:
    using Textures = Registry<Texture>;

    void loadFont();
    void openWindow(bool isSwapControlled, int depthBits);
    void setVideoMode();
    void selectFullScreenMode();
    void reloadTextures();
    void reloadLostTexture(int id, Texture& texture);
    void begin2D();
    void end2D();
    void saveRequestedScreenshot();
    void drawTextured(const Polygon& polygon, const Texture& texture);
    void drawPlain(const Polygon& polygon);
    Vector2DTemplate<float> offset() const;
    // The registered texture under `id`, null for an empty entry; reports an unknown `id`.
    Texture* findTexture(int id);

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
    DrawingBatch heldDrawing_;
    // Empty when no screenshot is due.
    std::string screenshotFile_;
};

}

#endif
