#ifndef TAMO_IMPL_GRAPHICS_GLDRAWING_H
#define TAMO_IMPL_GRAPHICS_GLDRAWING_H

#include "Impl/Graphics/Texture.h"
#include "Impl/Graphics/VertexList.h"

#include <Tamo/Polygon.h>

// Immediate drawing in OpenGL 1: a frame's 2D state, and one polygon drawn as a triangle strip
// at once, textured or in its vertices' colours alone.
namespace Tamo::GlDrawing {

// Pixels of a `width` x `height` window, top-left at (0, 0), alpha blending and texturing
// on; what GL had before is saved, for end2D to put back.
void begin2D(int width, int height);
void end2D();
// The vertices moved by `offset`; texture positions are in the texture's image pixels.
void drawTextured(const VertexList& polygon, const Texture& texture, Vector2f offset);
void drawPlain(const VertexList& polygon, Vector2f offset);

}

#endif
