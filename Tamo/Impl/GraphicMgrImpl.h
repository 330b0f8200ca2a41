#ifndef TAMO_IMPL_GRAPHICMGRIMPL_H
#define TAMO_IMPL_GRAPHICMGRIMPL_H

#include <Tamo/GraphicMgr.h>

namespace Tamo {

class GraphicMgrImpl : public GraphicMgr {
public:
    GraphicMgrImpl(bool isFullScreen, int width, int height);
    ~GraphicMgrImpl() override;

    void setClearColor(Color color) override;
    void drawPolygon(Polygon polygon) override;
    bool loadTexture(int id, const char* fileName) override;
    void releaseTexture(int id) override;
    void setTexture(int id) override;
    void unsetTexture() override;
    int getTextureWidth(int id) override;
    int getTextureHeight(int id) override;
    void drawString(int x, int y, const char* text, Color color) override;

    void beginFrame();
    void drawBorders();
    void endFrame();
    void toggleFullScreen();

private:
    int width_;
    int height_;
};

}

#endif
