/*
 * Defines GL's entry points under their own names, so that code linked against them leaves a log
 * of calls instead of drawing. Nearly every function records its line first; a few also change or
 * read the state in Gl, so that a later query answers to an earlier call, as glIsEnabled does
 * after glEnable. The framebuffer calls have no global names and are reached through glProcAddress
 * alone. State that Gl has no field for, such as matrices, bindings and pixels, is recorded and
 * then forgotten.
 */
#include "fakes/FakeGl.h"

#include "fakes/FakeLog.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <string>

namespace fake {

// The first call creates the state and registers its reset; what a test changes afterwards lasts
// until resetAll.
Gl& gl() { return knobs<Gl>(); }

namespace {

void genFramebuffers(GLsizei count, GLuint* names)
{
    log().record(call("glGenFramebuffersEXT", count));
    for (GLsizei i = 0; i < count; ++i) {
        names[i] = gl().nextFramebufferName++;
    }
}

// One line per name, each with the full count: deleting two names gives two lines that both say 2,
// and a count of 0 leaves no trace. Framebuffer names are not kept as live ones, so deleting a
// name twice goes unnoticed except in the log.
void deleteFramebuffers(GLsizei count, const GLuint* names)
{
    for (GLsizei i = 0; i < count; ++i) {
        log().record(call("glDeleteFramebuffersEXT", count, names[i]));
    }
}

void bindFramebuffer(GLenum target, GLuint name) { log().record(call("glBindFramebufferEXT", target, name)); }

void framebufferTexture2D(GLenum target, GLenum attachment, GLenum textureTarget, GLuint texture, GLint level)
{
    log().record(call("glFramebufferTexture2DEXT", target, attachment, textureTarget, texture, level));
}

GLenum checkFramebufferStatus(GLenum target)
{
    log().record(call("glCheckFramebufferStatusEXT", target));
    // A test sets this knob to something other than complete to send the caller down its failure
    // path.
    return gl().framebufferStatus;
}

}

// The lookup itself is not recorded. `name` must point to a string, since one is built from it for
// the comparison.
void* glProcAddress(const char* name)
{
    // The extension string decides for all five calls together: a test that takes the name out of
    // it gets null for each, as on a driver without framebuffer objects.
    if (gl().extensions.find("GL_EXT_framebuffer_object") == std::string::npos) {
        return nullptr;
    }
    struct Entry {
        const char* name;
        void* call;
    };
    const Entry entries[] = {
        {"glGenFramebuffersEXT", reinterpret_cast<void*>(&genFramebuffers)},
        {"glDeleteFramebuffersEXT", reinterpret_cast<void*>(&deleteFramebuffers)},
        {"glBindFramebufferEXT", reinterpret_cast<void*>(&bindFramebuffer)},
        {"glFramebufferTexture2DEXT", reinterpret_cast<void*>(&framebufferTexture2D)},
        {"glCheckFramebufferStatusEXT", reinterpret_cast<void*>(&checkFramebufferStatus)},
    };
    for (const Entry& entry : entries) {
        if (std::string(name) == entry.name) {
            return entry.call;
        }
    }
    return nullptr;
}

}

using fake::call;
using fake::log;

extern "C" {

const GLubyte* glGetString(GLenum name)
{
    // A reference to the knob's own string, not a copy: the pointer returned has to outlive this
    // call. It holds until a test changes that string or resetAll replaces it. Names other than
    // these two get an empty string, not null.
    const std::string& text = name == GL_VERSION ? fake::gl().version : fake::gl().extensions;
    return reinterpret_cast<const GLubyte*>(name == GL_VERSION || name == GL_EXTENSIONS ? text.c_str() : "");
}

void glClear(GLbitfield mask) { log().record(call("glClear", mask)); }
void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)
{
    log().record(call("glClearColor", red, green, blue, alpha));
}
void glMatrixMode(GLenum mode) { log().record(call("glMatrixMode", mode)); }
void glPushMatrix(void) { log().record(call("glPushMatrix")); }
void glPopMatrix(void) { log().record(call("glPopMatrix")); }
void glLoadIdentity(void) { log().record(call("glLoadIdentity")); }
// The attribute stack is only recorded: a pop does not put back the capabilities, the blending or
// the texture environment changed since the push. A test of restored state has to look at the
// order of the calls.
void glPushAttrib(GLbitfield mask) { log().record(call("glPushAttrib", mask)); }
void glPopAttrib(void) { log().record(call("glPopAttrib")); }
void glEnable(GLenum capability)
{
    log().record(call("glEnable", capability));
    // A set, as GL's capabilities do not nest: after two enables, one disable turns the capability
    // off.
    fake::gl().enabled.insert(capability);
}
void glDisable(GLenum capability)
{
    log().record(call("glDisable", capability));
    fake::gl().enabled.erase(capability);
}
GLboolean glIsEnabled(GLenum capability)
{
    log().record(call("glIsEnabled", capability));
    return fake::gl().enabled.count(capability) != 0 ? GL_TRUE : GL_FALSE;
}
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    log().record(call("glViewport", x, y, width, height));
}
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    log().record(call("glScissor", x, y, width, height));
}
void glBlendFunc(GLenum source, GLenum destination)
{
    log().record(call("glBlendFunc", source, destination));
    // One pair serves colour and alpha alike, so the RGB and the alpha queries in glGetIntegerv
    // both answer with it.
    fake::gl().blendSource = static_cast<int>(source);
    fake::gl().blendDestination = static_cast<int>(destination);
}
void glTexEnvf(GLenum target, GLenum name, GLfloat value)
{
    log().record(call("glTexEnvf", target, name, value));
    if (name == GL_TEXTURE_ENV_MODE) {
        // GL takes the mode as a float here; the modes are small whole numbers, so the cast back
        // loses nothing: GL_MODULATE goes in as 8448.0 and is kept as 8448.
        fake::gl().textureEnvironment = static_cast<int>(value);
    }
}
void glGetTexEnviv(GLenum target, GLenum name, GLint* values)
{
    log().record(call("glGetTexEnviv", target, name));
    // Any other name leaves `values` as the caller set it.
    if (name == GL_TEXTURE_ENV_MODE) {
        values[0] = fake::gl().textureEnvironment;
    }
}

void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near, GLdouble far)
{
    log().record(call("glOrtho", left, right, bottom, top, near, far));
}

void glBegin(GLenum mode) { log().record(call("glBegin", mode)); }
void glEnd(void) { log().record(call("glEnd")); }
void glColor4ub(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha)
{
    log().record(call("glColor4ub", int(red), int(green), int(blue), int(alpha)));
}
void glTexCoord2f(GLfloat s, GLfloat t) { log().record(call("glTexCoord2f", s, t)); }
void glVertex2f(GLfloat x, GLfloat y) { log().record(call("glVertex2f", x, y)); }
void glColor4ubv(const GLubyte* rgba)
{
    log().record(call("glColor4ubv", int(rgba[0]), int(rgba[1]), int(rgba[2]), int(rgba[3])));
}

void glEnableClientState(GLenum array) { log().record(call("glEnableClientState", array)); }
void glDisableClientState(GLenum array) { log().record(call("glDisableClientState", array)); }
// The arrays are never read, here or when drawing: the pointer is only passed on to the log.
void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    log().record(call("glVertexPointer", size, type, stride, pointer));
}
void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    log().record(call("glTexCoordPointer", size, type, stride, pointer));
}
void glColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    log().record(call("glColorPointer", size, type, stride, pointer));
}
void glFlush(void) { log().record(call("glFlush")); }
void glDrawArrays(GLenum mode, GLint first, GLsizei count) { log().record(call("glDrawArrays", mode, first, count)); }
// One line per call, with the number of strips and of vertices it draws.
void glMultiDrawArrays(GLenum mode, const GLint*, const GLsizei* counts, GLsizei drawCount)
{
    // Strips of 4, 6 and 4 vertices are recorded as 3 strips and 14 vertices; where each strip
    // starts does not show in the line.
    int vertices = 0;
    for (GLsizei i = 0; i < drawCount; ++i) {
        vertices += counts[i];
    }
    log().record(call("glMultiDrawArrays", mode, drawCount, vertices));
}

// No matrix is kept: the values are left as the caller set them.
void glGetFloatv(GLenum name, GLfloat*) { log().record(call("glGetFloatv", name)); }
// A name without a case below writes nothing, so the caller's variable keeps its old value. A new
// query in the library needs its case here before its answer means anything.
void glGetIntegerv(GLenum name, GLint* values)
{
    log().record(call("glGetIntegerv", name));
    switch (name) {
    case GL_MAX_TEXTURE_SIZE:
        values[0] = fake::gl().maxTextureSize;
        break;
    case GL_BLEND_SRC_RGB:
    case GL_BLEND_SRC_ALPHA:
        values[0] = fake::gl().blendSource;
        break;
    case GL_BLEND_DST_RGB:
    case GL_BLEND_DST_ALPHA:
        values[0] = fake::gl().blendDestination;
        break;
    case GL_BLEND_EQUATION_RGB:
    case GL_BLEND_EQUATION_ALPHA:
        // No blend equation is kept, so the answer is the same whatever was set before.
        values[0] = GL_FUNC_ADD;
        break;
    case GL_UNPACK_ALIGNMENT:
        // glPixelStorei is recorded but not kept: code that saves and restores the alignment reads
        // 4 here even after a change.
        values[0] = 4;  // GL's initial value
        break;
    default:
        break;
    }
}

void glGenTextures(GLsizei count, GLuint* names)
{
    log().record(call("glGenTextures", count));
    for (GLsizei i = 0; i < count; ++i) {
        names[i] = fake::gl().nextTextureName++;
        // Live from the moment it is generated, without waiting for its first bind.
        fake::gl().liveTextures.insert(names[i]);
    }
}

void glDeleteTextures(GLsizei count, const GLuint* names)
{
    for (GLsizei i = 0; i < count; ++i) {
        log().record(call("glDeleteTextures", count, names[i]));
        // Erasing a name that is not live does nothing. After recreateContext names start from 1
        // again, so an old texture 3 deleted late takes the new texture 3 out of the live set.
        fake::gl().liveTextures.erase(names[i]);
    }
}

GLboolean glIsTexture(GLuint name)
{
    log().record(call("glIsTexture", name));
    return fake::gl().liveTextures.count(name) != 0 ? GL_TRUE : GL_FALSE;
}

void glBindTexture(GLenum target, GLuint name) { log().record(call("glBindTexture", target, name)); }
void glTexParameteri(GLenum target, GLenum name, GLint value)
{
    log().record(call("glTexParameteri", target, name, value));
}

// The pixels are not read; their pointer is part of the line, and is null when the caller asks for
// storage alone.
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const GLvoid* pixels)
{
    log().record(call("glTexImage2D", target, level, internalFormat, width, height, border, format, type, pixels));
}

// The pixels' pointer is left out of the line, which therefore does not vary with the address of
// the caller's buffer.
void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const GLvoid*)
{
    log().record(call("glTexSubImage2D", target, level, x, y, width, height, format, type));
}

// Screenshots read the frame back; the fake frame stays black.
void glPixelStorei(GLenum name, GLint value) { log().record(call("glPixelStorei", name, value)); }
// The caller's buffer is not written to: the frame reads as black only if the buffer was zeroed
// beforehand.
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid*)
{
    log().record(call("glReadPixels", x, y, width, height, format, type));
}
}
