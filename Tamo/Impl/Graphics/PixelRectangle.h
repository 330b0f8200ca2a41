#ifndef TAMO_IMPL_GRAPHICS_PIXELRECTANGLE_H
#define TAMO_IMPL_GRAPHICS_PIXELRECTANGLE_H

#include "Impl/Graphics/VertexList.h"

namespace Tamo {

// An upright rectangle on whole pixels once moved by `offset`, its texture (when `isTextured`)
// laid on it texel for texel: in one colour, drawn as a quad, it covers the pixels of its strip
// with the same texels and colour.
bool isPixelRectangle(const VertexList& polygon, Vector2f offset, bool isTextured);

}

#endif
