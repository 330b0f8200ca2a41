#ifndef TAMO_GRAPHICMGR_H
#define TAMO_GRAPHICMGR_H

#include <Tamo/Color.h>
#include <Tamo/Export.h>
#include <Tamo/Polygon.h>

namespace Tamo {

/// The display, the textures by the game's own identifiers, and drawing. Positions are
/// logical pixels from the top-left corner of the screen, y downwards; F11 switches between
/// window and full screen in every game.
class TAMO_API GraphicMgr {
public:
    virtual ~GraphicMgr() = default;
    /// The colour of the screen behind each frame; its alpha is not used.
    virtual void setClearColor(Color color) = 0;
    /// Draws with the current texture (see setTexture), or in the vertex colours when there
    /// is none. A polygon of fewer than 3 vertices draws nothing.
    virtual void drawPolygon(Polygon polygon) = 0;
    /// Loads a PNG file, read relative to the current directory. False when it does not
    /// load (one line on standard error says why); `id` is registered even then, as an
    /// empty entry. 32768 is the built-in font's identifier and always taken. An `id` that
    /// is already registered keeps its texture: a precondition report, and false. The file
    /// is read again only where F11 loses the textures, so it may change or go after the load.
    virtual bool loadTexture(int id, const char* fileName) = 0;
    virtual void releaseTexture(int id) = 0;
    /// Makes the texture current for every later drawPolygon, also in later frames, until
    /// the next setTexture or unsetTexture. An empty entry leaves no texture current.
    virtual void setTexture(int id) = 0;
    virtual void unsetTexture() = 0;
    /// In pixels; 256 for an entry whose file did not load or an unknown id.
    virtual int getTextureWidth(int id) = 0;
    /// In pixels; 256 for an entry whose file did not load or an unknown id.
    virtual int getTextureHeight(int id) = 0;
    /// Draws text in the 8 x 16 pixel font (codes 0 to 127) with its top-left corner at
    /// (x, y). Leaves the font as the current texture: call unsetTexture before drawing a
    /// plain polygon.
    virtual void drawString(int x, int y, const char* text, Color color) = 0;
    /// While drawing is held, polygons and text are gathered and drawn together, with the same
    /// pixels, in parts of about 1,500 sprites and when the hold is released; the hold ends
    /// with the frame. Release it before any GL call of the game's own.
    virtual void holdDrawing(bool isHeld) = 0;
    virtual bool isDrawingHeld() = 0;
    /// The logical screen size given to System::initialize, in pixels, also in full screen.
    virtual int getScreenWidth() = 0;
    /// The logical screen height given to System::initialize, in pixels.
    virtual int getScreenHeight() = 0;
};

}

#endif
