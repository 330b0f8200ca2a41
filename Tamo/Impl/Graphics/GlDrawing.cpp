/*
 * Gives the window a 2D pixel view and draws polygons in it straight away through GL's fixed
 * pipeline. begin2D saves the enable switches and both matrices before changing them, and end2D
 * pops them, so the two must enclose the drawing as a pair. Each draw function sets the texturing
 * switch itself and leaves it off, so textured and plain polygons may follow each other in either
 * order.
 */
#include "Impl/Graphics/GlDrawing.h"

#include "Impl/Graphics/GlPath.h"

#include <GL/gl.h>

namespace Tamo::GlDrawing {

void begin2D(int width, int height)
{
    GlPath::pushEnables();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Bottom is `height` and top is 0, so y grows downwards: in a 640 x 480 window, (640, 480) is
    // the bottom-right corner.
    glOrtho(0, width, height, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GlPath::setTextureEnvironment(GL_MODULATE);
}

void end2D()
{
    // A pop acts on the stack of the current matrix mode, so the mode is chosen before each.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    GlPath::popEnables();
}

void drawTextured(const VertexList& polygon, const Texture& texture, Vector2f offset)
{
    const float width = static_cast<float>(texture.getWidth());
    const float height = static_cast<float>(texture.getHeight());
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture.getGLName());
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < polygon.getVertexCount(); ++i) {
        const Polygon::Vertex& vertex = polygon.getVertex(i);
        glColor4ub(vertex.color.getRed(), vertex.color.getGreen(), vertex.color.getBlue(), vertex.color.getAlpha());
        // Image pixels become GL's 0 to 1 range: column 16 of a texture 64 wide gives 0.25.
        glTexCoord2f(static_cast<float>(vertex.texturePosition[0]) / width,
                     static_cast<float>(vertex.texturePosition[1]) / height);
        const Vector2f position = vertex.position + offset;
        glVertex2f(position.x, position.y);
    }
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

// A freshly loaded texture is left bound while begin2D enables texturing; switching
// texturing off keeps the plain path to its vertex colours.
void drawPlain(const VertexList& polygon, Vector2f offset)
{
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < polygon.getVertexCount(); ++i) {
        const Polygon::Vertex& vertex = polygon.getVertex(i);
        glColor4ub(vertex.color.getRed(), vertex.color.getGreen(), vertex.color.getBlue(), vertex.color.getAlpha());
        const Vector2f position = vertex.position + offset;
        glVertex2f(position.x, position.y);
    }
    glEnd();
}

}
