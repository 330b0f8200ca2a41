// The system's libGL exports them; their prototypes are declared only when asked for before
// the first GL header.
#define GL_GLEXT_PROTOTYPES
#include "Impl/Graphics/GlFunctions.h"

#include <GL/glext.h>

namespace Tamo::GlFunctions {

void multiDrawArrays(GLenum mode, const GLint* firsts, const GLsizei* counts, GLsizei count)
{
    glMultiDrawArrays(mode, firsts, counts, count);
}

}
