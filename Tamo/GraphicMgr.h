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
};

}

#endif
