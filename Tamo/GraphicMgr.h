#ifndef TAMO_GRAPHICMGR_H
#define TAMO_GRAPHICMGR_H

#include <Tamo/Color.h>
#include <Tamo/Export.h>
#include <Tamo/Polygon.h>

namespace Tamo {

// The display, the textures by the game's own identifiers, and drawing.
class TAMO_API GraphicMgr {
public:
    virtual ~GraphicMgr() = default;
    virtual void setClearColor(Color color) = 0;
    virtual void drawPolygon(Polygon polygon) = 0;
    virtual bool loadTexture(int id, const char* fileName) = 0;
    virtual void releaseTexture(int id) = 0;
    virtual void setTexture(int id) = 0;
    virtual void unsetTexture() = 0;
    virtual int getTextureWidth(int id) = 0;
    virtual int getTextureHeight(int id) = 0;
    virtual void drawString(int x, int y, const char* text, Color color) = 0;
    // While drawing is held, polygons and text are gathered and drawn together, with the same
    // pixels, when the hold is released; the hold ends with the frame. Release it before any
    // GL call of the game's own.
    virtual void holdDrawing(bool isHeld) = 0;
    virtual bool isDrawingHeld() = 0;
    // The logical screen size given to System::initialize, in pixels.
    virtual int getScreenWidth() = 0;
    virtual int getScreenHeight() = 0;
};

}

#endif
