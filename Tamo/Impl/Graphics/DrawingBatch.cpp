#include "Impl/Graphics/DrawingBatch.h"

#include "Impl/Graphics/GlPath.h"
#include "Impl/Graphics/PixelRectangle.h"
#include "Impl/Graphics/Texture.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>
// GL_FUNC_ADD is OpenGL 1.2's, which Windows' gl.h, stopping at 1.1, leaves to glext.h.
#include <GL/glext.h>

namespace Tamo {

namespace {

constexpr Color OPAQUE_WHITE(0xFFFFFFFF);

void switchBlending(bool wanted, bool& isOn)
{
    if (wanted != isOn) {
        wanted ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        isOn = wanted;
    }
}

void switchReplacing(bool wanted, bool& isOn)
{
    if (wanted != isOn) {
        GlPath::setTextureEnvironment(wanted ? GL_REPLACE : GL_MODULATE);
        isOn = wanted;
    }
}

// The screen is known only where the transform is the pixel grid exactly: these tests compare
// floating-point values for equality on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfloat-equal"

// Element (row, column) of the projection times the modelview, each kept column by column as
// GL keeps them: a drawn position (x, y, 0, 1) reaches the clip volume through it.
double transformed(const GlPath::ScreenTransform& transform, int row, int column)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < 4; ++k) {
        sum += static_cast<double>(transform.projection[k * 4 + static_cast<std::size_t>(row)])
            * static_cast<double>(transform.modelview[static_cast<std::size_t>(column) * 4 + k]);
    }
    return sum;
}

// w stays 1, x follows x alone and y follows y alone.
bool isUprightTransform(const GlPath::ScreenTransform& transform)
{
    const auto at = [&](int row, int column) { return transformed(transform, row, column); };
    return at(0, 1) == 0.0 && at(1, 0) == 0.0 && at(3, 0) == 0.0 && at(3, 1) == 0.0 && at(3, 3) == 1.0;
}

// The drawn span that one axis of the clip volume, -1 to 1, covers where clip = scale * drawn +
// shift, known when it is `pixels` long and starts on a whole pixel. The GL's own float
// arithmetic puts a whole-pixel edge within far less than the slack off it; an edge further off
// is a view that is not the pixel grid. Within half a pixel, whole-pixel ends keep every pixel
// centre of the viewport inside.
bool spanOf(double scale, double shift, int pixels, float& low, float& high)
{
    constexpr double SLACK = 1.0 / 64;
    const auto isNear = [](double a, double b) { return std::fabs(a - b) <= SLACK; };  // false for NaN
    const double a = (-1.0 - shift) / scale;
    const double b = (1.0 - shift) / scale;
    const double start = std::min(a, b);
    if (!(isNear(std::max(a, b) - start, pixels) && isNear(start, std::round(start))
          && std::fabs(start) < 16777216.0)) {
        return false;
    }
    low = static_cast<float>(std::round(start));
    high = low + static_cast<float>(pixels);
    return true;
}

#pragma GCC diagnostic pop

}

void DrawingBatch::add(const VertexList& polygon, Vector2f offset, const Texture* texture)
{
    if (!hasPolygons_) {
        setting_ = readGlSetting();
        hasPolygons_ = true;
    }
    rememberWhatImmediateDrawingLeaves(polygon.getVertex(polygon.getVertexCount() - 1).color, texture);
    const Colours colours = coloursOf(polygon);
    const bool isQuad = colours.areOne && isPixelRectangle(polygon, offset, texture != nullptr);
    Polygon::Vertex corners[4];  // a quad's, as drawn
    if (isInvisible(polygon, colours, isQuad, texture) || (isQuad && !cutToScreen(polygon, offset, texture, corners))) {
        return;
    }
    // Source-alpha blending writes a fragment of alpha 255 unchanged, so such a polygon may
    // skip that blend. Its texels are exactly the image's because textures are sampled
    // GL_NEAREST with clamped edges: no filter ever mixes in a border texel or a neighbour.
    const bool isBlended =
        !colours.areOpaque || (texture != nullptr && !texture->isOpaque()) || !setting_.isSourceAlphaBlending;
    // Joined strips give immediate drawing's pixels under source-alpha blending only.
    const bool mayJoin = isBlended && setting_.isBlendOn && setting_.isSourceAlphaBlending;
    const Shape shape = isQuad ? Shape::QUADS : mayJoin ? Shape::JOINED_STRIP : Shape::SEPARATE_STRIPS;
    Run& run = runFor(texture, isBlended, shape);
    run.isWhite = run.isWhite && colours.areWhite;
    if (shape == Shape::QUADS) {
        addQuad(VertexList(corners, 4), texture);
        run.vertexCount += 4;
    } else {
        addStrip(run, polygon, offset, texture);
    }
    drawPartWhenFull();
}

// Drawn at the release alone, a long batch would leave the GL's rasteriser idle until the
// game had added its last polygon; drawn in parts, one part is filled while the game adds to
// the next. A part ends in immediate drawing's state as a whole batch does, so drawing it
// early gives the pixels of a release at that polygon, and the game, which makes no GL call
// while it holds, sees no difference.
void DrawingBatch::drawPartWhenFull()
{
    if (vertices_.size() >= PART_VERTEX_COUNT) {
        draw();
        glFlush();  // the GL starts on what it was given instead of waiting for more
    }
}

void DrawingBatch::rememberWhatImmediateDrawingLeaves(Color lastColour, const Texture* texture)
{
    lastColour_[0] = lastColour.getRed();
    lastColour_[1] = lastColour.getGreen();
    lastColour_[2] = lastColour.getBlue();
    lastColour_[3] = lastColour.getAlpha();
    hasTextured_ = hasTextured_ || texture != nullptr;
}

DrawingBatch::GlSetting DrawingBatch::readGlSetting()
{
    GlSetting setting{glIsEnabled(GL_BLEND) == GL_TRUE, true, false, readScreenArea()};
    const GlPath::Blending sourceAlpha = {GL_SRC_ALPHA,           GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                          GL_ONE_MINUS_SRC_ALPHA, GL_FUNC_ADD,  GL_FUNC_ADD};
    setting.isSourceAlphaBlending = GlPath::readBlending() == sourceAlpha;
    GLint environment = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &environment);
    setting.isModulating = environment == GL_MODULATE;
    return setting;
}

DrawingBatch::ScreenArea DrawingBatch::readScreenArea()
{
    ScreenArea area{false, 0.0f, 0.0f, 0.0f, 0.0f};
    GlPath::ScreenTransform transform{};
    if (!GlPath::readScreenTransform(transform)) {
        return area;
    }
    const auto at = [&](int row, int column) { return transformed(transform, row, column); };
    area.isKnown = isUprightTransform(transform)
        && spanOf(at(0, 0), at(0, 3), transform.viewport[2], area.left, area.right)
        && spanOf(at(1, 1), at(1, 3), transform.viewport[3], area.top, area.bottom);
    return area;
}

DrawingBatch::Colours DrawingBatch::coloursOf(const VertexList& polygon)
{
    const Color first = polygon.getVertex(0).color;
    Colours colours{true, true, true, true};
    for (int i = 0; i < polygon.getVertexCount(); ++i) {
        const Color color = polygon.getVertex(i).color;
        colours.areOpaque = colours.areOpaque && color.getAlpha() == 255;
        colours.areClear = colours.areClear && color.getAlpha() == 0;
        colours.areWhite = colours.areWhite && color == OPAQUE_WHITE;
        colours.areOne = colours.areOne && color == first;
    }
    return colours;
}

// Modulated, a fragment's alpha is the colour's times the texel's; source-alpha blending
// leaves the pixel under a fragment of alpha 0 as it was. A quad samples exactly the texels
// of its texture rectangle.
bool DrawingBatch::isInvisible(const VertexList& polygon, const Colours& colours, bool isQuad,
                               const Texture* texture) const
{
    if (!setting_.isBlendOn || !setting_.isSourceAlphaBlending || !setting_.isModulating) {
        return false;
    }
    if (colours.areClear) {
        return true;
    }
    if (texture == nullptr || !isQuad) {
        return false;
    }
    return isOverClearTexels(polygon, *texture);
}

bool DrawingBatch::isOverClearTexels(const VertexList& quad, const Texture& texture)
{
    const int* first = quad.getVertex(0).texturePosition;
    const int* last = quad.getVertex(3).texturePosition;  // the opposite corner
    return texture.isClear(std::min(first[0], last[0]), std::min(first[1], last[1]), std::max(first[0], last[0]),
                           std::max(first[1], last[1]));
}

// One vertex outside the clip volume sends a whole draw call through Mesa's clipping stages,
// whose cost grows with the square of the call's length: text along the screen's edge made a
// batch of glyphs several times slower to draw. Cut on whole pixels, texel for texel, the quad
// keeps the texels of every pixel of the screen it covered, and clipping keeps no other pixel.
// The corners are the quad's as drawn, cut or not; false when none of it is on the screen.
bool DrawingBatch::cutToScreen(const VertexList& polygon, Vector2f offset, const Texture* texture,
                               Polygon::Vertex (&corners)[4]) const
{
    for (int i = 0; i < 4; ++i) {
        corners[i] = polygon.getVertex(i);
        corners[i].position += offset;
    }
    const ScreenArea& screen = setting_.screen;
    const Vector2f first = corners[0].position;
    const Vector2f last = corners[3].position;  // the opposite corner
    if (isUncut(screen, first, last)) {
        return true;
    }
    if (std::max(first.x, last.x) <= screen.left || std::min(first.x, last.x) >= screen.right
        || std::max(first.y, last.y) <= screen.top || std::min(first.y, last.y) >= screen.bottom) {
        return false;
    }
    // One texel a pixel: u goes the way x goes, or the other way, and v likewise with y.
    const auto stepOf = [](int texels, float pixels) { return (texels > 0) == (pixels > 0.0f) ? 1 : -1; };
    const int uStep = stepOf(corners[3].texturePosition[0] - corners[0].texturePosition[0], last.x - first.x);
    const int vStep = stepOf(corners[3].texturePosition[1] - corners[0].texturePosition[1], last.y - first.y);
    for (Polygon::Vertex& corner : corners) {
        const Vector2f cut(std::clamp(corner.position.x, screen.left, screen.right),
                           std::clamp(corner.position.y, screen.top, screen.bottom));
        if (texture != nullptr) {
            corner.texturePosition[0] += uStep * static_cast<int>(cut.x - corner.position.x);
            corner.texturePosition[1] += vStep * static_cast<int>(cut.y - corner.position.y);
        }
        corner.position = cut;
    }
    return true;
}

bool DrawingBatch::isUncut(const ScreenArea& screen, Vector2f first, Vector2f last)
{
    const auto isBeyondExactFloats = [](Vector2f p) {
        return !(std::fabs(p.x) < 16777216.0f && std::fabs(p.y) < 16777216.0f);
    };
    if (!screen.isKnown || isBeyondExactFloats(first) || isBeyondExactFloats(last)) {
        return true;
    }
    return std::min(first.x, last.x) >= screen.left && std::max(first.x, last.x) <= screen.right
        && std::min(first.y, last.y) >= screen.top && std::max(first.y, last.y) <= screen.bottom;
}

void DrawingBatch::addQuad(const VertexList& corners, const Texture* texture)
{
    vertices_.resize(vertices_.size() + 4);
    writeQuad(corners, Vector2f(0.0f, 0.0f), texture, &vertices_[vertices_.size() - 4]);
}

// The corners go round the rectangle from the strip's second vertex: split into its first,
// second and third corners and its first, third and fourth, as llvmpipe splits a quad, it
// gives the strip's own two triangles, each with its corners in the same turn.
constexpr int QUAD_CORNERS[4] = {1, 3, 2, 0};

void DrawingBatch::writeQuad(const VertexList& quad, Vector2f offset, const Texture* texture, Vertex* vertices)
{
    const TextureSize size = sizeOf(texture);
    for (int i = 0; i < 4; ++i) {
        vertices[i] = vertexOf(quad.getVertex(QUAD_CORNERS[i]), offset, size);
    }
}

// As vertexOf places them.
void DrawingBatch::writeQuadPositions(const VertexList& quad, Vector2f offset, Vertex* vertices)
{
    for (int i = 0; i < 4; ++i) {
        const Vector2f position = quad.getVertex(QUAD_CORNERS[i]).position + offset;
        vertices[i].x = position.x;
        vertices[i].y = position.y;
    }
}

void DrawingBatch::addStrip(Run& run, const VertexList& polygon, Vector2f offset, const Texture* texture)
{
    const TextureSize size = sizeOf(texture);
    if (run.shape == Shape::JOINED_STRIP && run.vertexCount > 0) {
        joinTo(run, vertexOf(polygon.getVertex(0), offset, size));
    }
    stripFirsts_.push_back(static_cast<int>(vertices_.size()));
    stripCounts_.push_back(polygon.getVertexCount());
    for (int i = 0; i < polygon.getVertexCount(); ++i) {
        vertices_.push_back(vertexOf(polygon.getVertex(i), offset, size));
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

DrawingBatch::TextureSize DrawingBatch::sizeOf(const Texture* texture)
{
    return texture != nullptr
        ? TextureSize{true, static_cast<float>(texture->getWidth()), static_cast<float>(texture->getHeight())}
        : TextureSize{false, 0.0f, 0.0f};
}

DrawingBatch::Vertex DrawingBatch::vertexOf(const Polygon::Vertex& vertex, Vector2f offset, const TextureSize& size)
{
    // The same float operations as the immediate path: the offset added to the position, the
    // texture position divided by the texture's size.
    const Vector2f position = vertex.position + offset;
    Vertex result{position.x,
                  position.y,
                  0.0f,
                  0.0f,
                  {vertex.color.getRed(), vertex.color.getGreen(), vertex.color.getBlue(), vertex.color.getAlpha()}};
    if (size.isTextured) {
        result.u = static_cast<float>(vertex.texturePosition[0]) / size.width;
        result.v = static_cast<float>(vertex.texturePosition[1]) / size.height;
    }
    return result;
}

DrawingBatch::Run& DrawingBatch::runFor(const Texture* texture, bool isBlended, Shape shape)
{
    const bool isTextured = texture != nullptr;
    const unsigned glName = isTextured ? texture->getGLName() : 0;
    if (!runs_.empty()) {
        Run& last = runs_.back();
        if (last.isTextured == isTextured && last.glName == glName && last.isBlended == isBlended
            && last.shape == shape) {
            return last;
        }
    }
    if (shape == Shape::QUADS) {
        alignQuadRun();
    }
    runs_.push_back(
        {isTextured, glName, isBlended, shape, true, stripFirsts_.size(), 0, static_cast<int>(vertices_.size()), 0});
    return runs_.back();
}

// The vertices that fill up to the alignment belong to no run and are never drawn.
void DrawingBatch::alignQuadRun()
{
    while (vertices_.size() % GlPath::quadRunAlignment() != 0) {
        vertices_.push_back(vertices_.back());
    }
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
    if (!hasPolygons_) {
        return;
    }
    drawRuns(vertices_.data());
}

void DrawingBatch::drawKept(const KeptRun& run, const GlSetting& setting)
{
    draw();
    setting_ = setting;
    hasPolygons_ = true;
    rememberWhatImmediateDrawingLeaves(run.lastColour, run.texture);
    runs_.push_back({hasTextured_, hasTextured_ ? run.texture->getGLName() : 0, run.isBlended, Shape::QUADS,
                     run.isWhite, 0, 0, 0, run.quadCount * 4});
    drawRuns(run.vertices);
}

void DrawingBatch::drawRuns(const Vertex* base)
{
    // A game may have switched blending off or chosen another blend before it held;
    // immediate drawing never touches either, so blended runs keep whatever the game chose,
    // and opaque ones skip only source-alpha blending. The same holds for the texture
    // environment: replacing gives modulation's bytes only where the game left modulation.
    if (!runs_.empty()) {  // every polygon may have been left out
        bindArrays(base);
    }
    const Run* previous = nullptr;
    bool isBlending = setting_.isBlendOn;
    bool isReplacing = false;
    for (const Run& run : runs_) {
        applyTexture(run, previous);
        switchBlending(setting_.isBlendOn && run.isBlended, isBlending);
        if (run.isTextured) {  // untextured, the environment is unused
            switchReplacing(setting_.isModulating && run.isWhite, isReplacing);
        }
        drawRun(run);
        previous = &run;
    }
    switchReplacing(false, isReplacing);
    restoreImmediateState(setting_.isBlendOn && !isBlending);
    clear();
}

void DrawingBatch::clear()
{
    vertices_.clear();
    stripFirsts_.clear();
    stripCounts_.clear();
    runs_.clear();
    hasPolygons_ = false;
    hasTextured_ = false;
}

void DrawingBatch::bindArrays(const Vertex* base)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &base->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &base->u);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base->rgba);
}

void DrawingBatch::drawRun(const Run& run)
{
    switch (run.shape) {
    case Shape::QUADS:
        glDrawArrays(GL_QUADS, run.firstVertex, run.vertexCount);
        break;
    case Shape::JOINED_STRIP:
        glDrawArrays(GL_TRIANGLE_STRIP, run.firstVertex, run.vertexCount);
        break;
    case Shape::SEPARATE_STRIPS:
        GlPath::drawStrips(&stripFirsts_[run.firstStrip], &stripCounts_[run.firstStrip], run.stripCount);
        break;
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
void DrawingBatch::restoreImmediateState(bool isBlendToRestore)
{
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    if (hasTextured_) {
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glDisable(GL_TEXTURE_2D);
    if (isBlendToRestore) {
        glEnable(GL_BLEND);
    }
    glColor4ubv(lastColour_);
}

}
