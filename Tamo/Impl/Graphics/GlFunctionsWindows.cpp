// Windows' opengl32.dll exports OpenGL 1.1 alone: a later function is asked of the context
// with wglGetProcAddress, once a context is current, which every drawing call has. A driver
// without it (OpenGL 1.1 itself) draws the strips one by one, the same pixels.
#include "Impl/Graphics/GlFunctions.h"

#include <windows.h>

#include <GL/glext.h>

namespace Tamo::GlFunctions {

namespace {

PFNGLMULTIDRAWARRAYSPROC findMultiDrawArrays()
{
    return reinterpret_cast<PFNGLMULTIDRAWARRAYSPROC>(reinterpret_cast<void*>(wglGetProcAddress("glMultiDrawArrays")));
}

}

void multiDrawArrays(GLenum mode, const GLint* firsts, const GLsizei* counts, GLsizei count)
{
    static const PFNGLMULTIDRAWARRAYSPROC multiDraw = findMultiDrawArrays();
    if (multiDraw != nullptr) {
        multiDraw(mode, firsts, counts, count);
        return;
    }
    for (GLsizei i = 0; i < count; ++i) {
        glDrawArrays(mode, firsts[i], counts[i]);
    }
}

}
