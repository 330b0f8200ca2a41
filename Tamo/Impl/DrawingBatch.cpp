#include "Impl/DrawingBatch.h"

#include "Impl/Texture.h"

// glMultiDrawArrays is OpenGL 1.4, exported by the system's libGL.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace Tamo {

namespace {

bool hasOpaqueColours(const Polygon& polygon)
{
    for (int i = 0; i < polygon.getVertexCount(); ++i) {
        if (polygon.getVertex(i).color.getAlpha() != 255) {
            return false;
        }
    }
    return true;
}

}

void DrawingBatch::add(const Polygon& polygon, Vector2DTemplate<float> offset, const Texture* texture)
{
    // Source-alpha blending writes a fragment of alpha 255 unchanged, so such a polygon may
    // skip the blend. Its texels are exactly the image's because textures are sampled
    // GL_NEAREST with clamped edges: no filter ever mixes in a border texel or a neighbour.
    const bool isBlended = !hasOpaqueColours(polygon) || (texture != nullptr && !texture->isOpaque());
    Run& run = runFor(texture, isBlended);
    if (isBlended && run.vertexCount > 0) {  // only a blended run is ever drawn as one strip
        joinTo(run, vertexOf(polygon.getVertex(0), offset, texture));
    }
    stripFirsts_.push_back(static_cast<int>(vertices_.size()));
    stripCounts_.push_back(polygon.getVertexCount());
    for (int i = 0; i < polygon.getVertexCount(); ++i) {
        vertices_.push_back(vertexOf(polygon.getVertex(i), offset, texture));
    }
    run.vertexCount += polygon.getVertexCount();
    ++run.stripCount;
}

// The run's last vertex and the next polygon's first are repeated: every triangle between the
// two polygons has two equal corners and covers no pixel. A strip turns its odd triangles the
// other way round, so the first vertex is repeated once more when the polygon would otherwise
// start at an odd place in the run's strip.
void DrawingBatch::joinTo(Run& run, const Vertex& next)
{
    const Vertex last = vertices_.back();
    const int repeats = run.vertexCount % 2 == 0 ? 1 : 2;
    vertices_.push_back(last);
    vertices_.insert(vertices_.end(), static_cast<std::size_t>(repeats), next);
    run.vertexCount += 1 + repeats;
}

DrawingBatch::Vertex DrawingBatch::vertexOf(const Polygon::Vertex& vertex, Vector2DTemplate<float> offset,
                                            const Texture* texture)
{
    // The same float operations as the immediate path: the offset added to the position, the
    // texture position divided by the texture's size.
    const Vector2DTemplate<float> position = vertex.position + offset;
    Vertex result{position.x,
                  position.y,
                  0.0f,
                  0.0f,
                  {vertex.color.getRed(), vertex.color.getGreen(), vertex.color.getBlue(), vertex.color.getAlpha()}};
    if (texture != nullptr) {
        result.u = static_cast<float>(vertex.texturePosition[0]) / static_cast<float>(texture->getWidth());
        result.v = static_cast<float>(vertex.texturePosition[1]) / static_cast<float>(texture->getHeight());
    }
    return result;
}

DrawingBatch::Run& DrawingBatch::runFor(const Texture* texture, bool isBlended)
{
    const bool isTextured = texture != nullptr;
    const unsigned glName = isTextured ? texture->getGLName() : 0;
    if (!runs_.empty()) {
        Run& last = runs_.back();
        if (last.isTextured == isTextured && last.glName == glName && last.isBlended == isBlended) {
            return last;
        }
    }
    runs_.push_back({isTextured, glName, isBlended, stripFirsts_.size(), 0, static_cast<int>(vertices_.size()), 0});
    return runs_.back();
}

bool DrawingBatch::samples(unsigned glName) const
{
    for (const Run& run : runs_) {
        if (run.isTextured && run.glName == glName) {
            return true;
        }
    }
    return false;
}

void DrawingBatch::draw()
{
    if (runs_.empty()) {
        return;
    }
    // A game may have switched blending off before it held; immediate drawing never touches
    // it, so blended runs keep whatever the game chose.
    const bool isBlendOn = glIsEnabled(GL_BLEND) == GL_TRUE;
    const Vertex* base = vertices_.data();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &base->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &base->u);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base->rgba);
    const Run* previous = nullptr;
    bool isBlending = isBlendOn;
    bool hasTextures = false;
    for (const Run& run : runs_) {
        applyTexture(run, previous);
        const bool wantsBlending = run.isBlended && isBlendOn;
        if (wantsBlending != isBlending) {
            wantsBlending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            isBlending = wantsBlending;
        }
        drawRun(run, isBlending);
        hasTextures = hasTextures || run.isTextured;
        previous = &run;
    }
    restoreImmediateState(isBlendOn && !isBlending, hasTextures);
    vertices_.clear();
    stripFirsts_.clear();
    stripCounts_.clear();
    runs_.clear();
}

void DrawingBatch::drawRun(const Run& run, bool isBlending)
{
    if (isBlending) {
        glDrawArrays(GL_TRIANGLE_STRIP, run.firstVertex, run.vertexCount);
    } else {
        glMultiDrawArrays(GL_TRIANGLE_STRIP, &stripFirsts_[run.firstStrip], &stripCounts_[run.firstStrip],
                          run.stripCount);
    }
}

void DrawingBatch::applyTexture(const Run& run, const Run* previous)
{
    if (previous != nullptr && previous->isTextured == run.isTextured && previous->glName == run.glName) {
        return;
    }
    if (run.isTextured) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, run.glName);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

// Immediate drawing unbinds after every textured polygon and leaves texturing off after every
// polygon; the current colour is the last vertex's.
void DrawingBatch::restoreImmediateState(bool isBlendToRestore, bool hasTextures)
{
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    if (hasTextures) {
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glDisable(GL_TEXTURE_2D);
    if (isBlendToRestore) {
        glEnable(GL_BLEND);
    }
    glColor4ubv(vertices_.back().rgba);
}

}
