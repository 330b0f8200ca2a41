#include "fakes/FakeLog.h"

#include <GL/gl.h>

using fake::call;
using fake::log;

extern "C" {

void glClear(GLbitfield mask) { log().record(call("glClear", mask)); }
void glMatrixMode(GLenum mode) { log().record(call("glMatrixMode", mode)); }
void glPushMatrix(void) { log().record(call("glPushMatrix")); }
void glPopMatrix(void) { log().record(call("glPopMatrix")); }
void glLoadIdentity(void) { log().record(call("glLoadIdentity")); }

void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near, GLdouble far)
{
    log().record(call("glOrtho", left, right, bottom, top, near, far));
}

}
