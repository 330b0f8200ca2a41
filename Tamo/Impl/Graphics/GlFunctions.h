#ifndef TAMO_IMPL_GRAPHICS_GLFUNCTIONS_H
#define TAMO_IMPL_GRAPHICS_GLFUNCTIONS_H

#include <GL/gl.h>

// The OpenGL functions beyond 1.1 that the desktop's drawing calls, where the platform's GL
// library exports them or where they are asked of the GL context.
namespace Tamo::GlFunctions {

// glMultiDrawArrays of OpenGL 1.4.
void multiDrawArrays(GLenum mode, const GLint* firsts, const GLsizei* counts, GLsizei count);

}

#endif
