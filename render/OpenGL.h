#pragma once

// Our own OpenGL 1.1 / GLU binding. The programs never link libGL or libGLU: the entry points are
// loaded at run time into the table below, and every call goes through it:
//
//   GL().glBegin(GL_QUADS);
//
// Tests install a recording table instead (tests/support/OpenGLRecorder.h). Types and constants
// carry the standard names and values, so a file that also sees the system's <GL/gl.h> still
// compiles; only the context layer includes Qt's OpenGL headers.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

typedef unsigned int GLenum;
typedef unsigned char GLboolean;
typedef unsigned int GLbitfield;
typedef void GLvoid;
typedef signed char GLbyte;
typedef short GLshort;
typedef int GLint;
typedef unsigned char GLubyte;
typedef unsigned short GLushort;
typedef unsigned int GLuint;
typedef int GLsizei;
typedef float GLfloat;
typedef float GLclampf;
typedef double GLdouble;
typedef double GLclampd;
typedef std::ptrdiff_t GLsizeiptr;
typedef std::ptrdiff_t GLintptr;

#include "render/OpenGLConstants.h"

// X(result, name, (parameter types)). Core functions come from "libGL.so.1".
#define VORT_GL_CORE_FUNCTIONS(X)                                                   \
  /* immediate mode */                                                              \
  X(void, glBegin, (GLenum))                                                        \
  X(void, glEnd, ())                                                                \
  X(void, glVertex2f, (GLfloat, GLfloat))                                           \
  X(void, glVertex2i, (GLint, GLint))                                               \
  X(void, glVertex3f, (GLfloat, GLfloat, GLfloat))                                  \
  X(void, glVertex3d, (GLdouble, GLdouble, GLdouble))                               \
  X(void, glVertex3fv, (const GLfloat*))                                            \
  X(void, glVertex4f, (GLfloat, GLfloat, GLfloat, GLfloat))                         \
  X(void, glNormal3f, (GLfloat, GLfloat, GLfloat))                                  \
  X(void, glNormal3fv, (const GLfloat*))                                            \
  X(void, glTexCoord2f, (GLfloat, GLfloat))                                         \
  X(void, glTexCoord2d, (GLdouble, GLdouble))                                       \
  X(void, glTexCoord2fv, (const GLfloat*))                                          \
  X(void, glColor3f, (GLfloat, GLfloat, GLfloat))                                   \
  X(void, glColor4f, (GLfloat, GLfloat, GLfloat, GLfloat))                          \
  X(void, glColor3d, (GLdouble, GLdouble, GLdouble))                                \
  X(void, glColor4d, (GLdouble, GLdouble, GLdouble, GLdouble))                      \
  X(void, glColor3fv, (const GLfloat*))                                             \
  X(void, glColor4fv, (const GLfloat*))                                             \
  X(void, glColor3ub, (GLubyte, GLubyte, GLubyte))                                  \
  X(void, glColor4ub, (GLubyte, GLubyte, GLubyte, GLubyte))                         \
  X(void, glRectf, (GLfloat, GLfloat, GLfloat, GLfloat))                            \
  X(void, glRasterPos2i, (GLint, GLint))                                            \
  /* matrices and viewport */                                                       \
  X(void, glMatrixMode, (GLenum))                                                   \
  X(void, glLoadIdentity, ())                                                       \
  X(void, glPushMatrix, ())                                                         \
  X(void, glPopMatrix, ())                                                          \
  X(void, glTranslatef, (GLfloat, GLfloat, GLfloat))                                \
  X(void, glTranslated, (GLdouble, GLdouble, GLdouble))                             \
  X(void, glRotatef, (GLfloat, GLfloat, GLfloat, GLfloat))                          \
  X(void, glRotated, (GLdouble, GLdouble, GLdouble, GLdouble))                      \
  X(void, glScalef, (GLfloat, GLfloat, GLfloat))                                    \
  X(void, glScaled, (GLdouble, GLdouble, GLdouble))                                 \
  X(void, glMultMatrixf, (const GLfloat*))                                          \
  X(void, glMultMatrixd, (const GLdouble*))                                         \
  X(void, glLoadMatrixf, (const GLfloat*))                                          \
  X(void, glLoadMatrixd, (const GLdouble*))                                         \
  X(void, glOrtho, (GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble))    \
  X(void, glFrustum, (GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble))  \
  X(void, glViewport, (GLint, GLint, GLsizei, GLsizei))                             \
  X(void, glDepthRange, (GLclampd, GLclampd))                                       \
  X(void, glScissor, (GLint, GLint, GLsizei, GLsizei))                              \
  /* state */                                                                       \
  X(void, glEnable, (GLenum))                                                       \
  X(void, glDisable, (GLenum))                                                      \
  X(GLboolean, glIsEnabled, (GLenum))                                               \
  X(void, glPushAttrib, (GLbitfield))                                               \
  X(void, glPopAttrib, ())                                                          \
  X(void, glPushClientAttrib, (GLbitfield))                                         \
  X(void, glPopClientAttrib, ())                                                    \
  X(const GLubyte*, glGetString, (GLenum))                                          \
  X(void, glGetIntegerv, (GLenum, GLint*))                                          \
  X(void, glGetFloatv, (GLenum, GLfloat*))                                          \
  X(void, glGetDoublev, (GLenum, GLdouble*))                                        \
  X(void, glGetBooleanv, (GLenum, GLboolean*))                                      \
  X(GLenum, glGetError, ())                                                         \
  X(void, glHint, (GLenum, GLenum))                                                 \
  X(void, glFinish, ())                                                             \
  X(void, glFlush, ())                                                              \
  /* buffers, depth and stencil */                                                  \
  X(void, glClear, (GLbitfield))                                                    \
  X(void, glClearColor, (GLclampf, GLclampf, GLclampf, GLclampf))                   \
  X(void, glClearDepth, (GLclampd))                                                 \
  X(void, glClearStencil, (GLint))                                                  \
  X(void, glColorMask, (GLboolean, GLboolean, GLboolean, GLboolean))                \
  X(void, glDepthMask, (GLboolean))                                                 \
  X(void, glDepthFunc, (GLenum))                                                    \
  X(void, glStencilFunc, (GLenum, GLint, GLuint))                                   \
  X(void, glStencilOp, (GLenum, GLenum, GLenum))                                    \
  X(void, glStencilMask, (GLuint))                                                  \
  X(void, glDrawBuffer, (GLenum))                                                   \
  X(void, glReadBuffer, (GLenum))                                                   \
  X(void, glReadPixels, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid*))  \
  X(void, glDrawPixels, (GLsizei, GLsizei, GLenum, GLenum, const GLvoid*))          \
  X(void, glPixelStorei, (GLenum, GLint))                                           \
  /* blending, alpha test, faces, rasterisation */                                  \
  X(void, glBlendFunc, (GLenum, GLenum))                                            \
  X(void, glAlphaFunc, (GLenum, GLclampf))                                          \
  X(void, glShadeModel, (GLenum))                                                   \
  X(void, glCullFace, (GLenum))                                                     \
  X(void, glFrontFace, (GLenum))                                                    \
  X(void, glPolygonMode, (GLenum, GLenum))                                          \
  X(void, glPolygonOffset, (GLfloat, GLfloat))                                      \
  X(void, glLineWidth, (GLfloat))                                                   \
  X(void, glPointSize, (GLfloat))                                                   \
  /* lights and materials */                                                        \
  X(void, glLightf, (GLenum, GLenum, GLfloat))                                      \
  X(void, glLighti, (GLenum, GLenum, GLint))                                        \
  X(void, glLightfv, (GLenum, GLenum, const GLfloat*))                              \
  X(void, glLightModelf, (GLenum, GLfloat))                                         \
  X(void, glLightModeli, (GLenum, GLint))                                           \
  X(void, glLightModelfv, (GLenum, const GLfloat*))                                 \
  X(void, glMaterialf, (GLenum, GLenum, GLfloat))                                   \
  X(void, glMateriali, (GLenum, GLenum, GLint))                                     \
  X(void, glMaterialfv, (GLenum, GLenum, const GLfloat*))                           \
  X(void, glColorMaterial, (GLenum, GLenum))                                        \
  /* fog */                                                                         \
  X(void, glFogf, (GLenum, GLfloat))                                                \
  X(void, glFogi, (GLenum, GLint))                                                  \
  X(void, glFogfv, (GLenum, const GLfloat*))                                        \
  /* texture coordinate generation */                                               \
  X(void, glTexGeni, (GLenum, GLenum, GLint))                                       \
  X(void, glTexGenf, (GLenum, GLenum, GLfloat))                                     \
  X(void, glTexGenfv, (GLenum, GLenum, const GLfloat*))                             \
  /* textures */                                                                    \
  X(void, glGenTextures, (GLsizei, GLuint*))                                        \
  X(void, glDeleteTextures, (GLsizei, const GLuint*))                               \
  X(void, glBindTexture, (GLenum, GLuint))                                          \
  X(GLboolean, glIsTexture, (GLuint))                                               \
  X(void, glTexParameteri, (GLenum, GLenum, GLint))                                 \
  X(void, glTexParameterf, (GLenum, GLenum, GLfloat))                               \
  X(void, glGetTexParameteriv, (GLenum, GLenum, GLint*))                            \
  X(void, glGetTexLevelParameteriv, (GLenum, GLint, GLenum, GLint*))                \
  X(void, glTexImage2D,                                                             \
    (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const GLvoid*)) \
  X(void, glTexSubImage2D,                                                          \
    (GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const GLvoid*)) \
  X(void, glGetTexImage, (GLenum, GLint, GLenum, GLenum, GLvoid*))                  \
  X(void, glTexEnvi, (GLenum, GLenum, GLint))                                       \
  X(void, glTexEnvf, (GLenum, GLenum, GLfloat))                                     \
  X(void, glTexEnvfv, (GLenum, GLenum, const GLfloat*))                             \
  X(void, glGetTexEnviv, (GLenum, GLenum, GLint*))                                  \
  /* display lists */                                                               \
  X(GLuint, glGenLists, (GLsizei))                                                  \
  X(void, glNewList, (GLuint, GLenum))                                              \
  X(void, glEndList, ())                                                            \
  X(void, glCallList, (GLuint))                                                     \
  X(void, glCallLists, (GLsizei, GLenum, const GLvoid*))                            \
  X(void, glDeleteLists, (GLuint, GLsizei))                                         \
  X(GLboolean, glIsList, (GLuint))                                                  \
  X(void, glListBase, (GLuint))                                                     \
  /* vertex arrays */                                                               \
  X(void, glVertexPointer, (GLint, GLenum, GLsizei, const GLvoid*))                 \
  X(void, glNormalPointer, (GLenum, GLsizei, const GLvoid*))                        \
  X(void, glTexCoordPointer, (GLint, GLenum, GLsizei, const GLvoid*))               \
  X(void, glColorPointer, (GLint, GLenum, GLsizei, const GLvoid*))                  \
  X(void, glEnableClientState, (GLenum))                                            \
  X(void, glDisableClientState, (GLenum))                                           \
  X(void, glDrawElements, (GLenum, GLsizei, GLenum, const GLvoid*))                 \
  X(void, glDrawArrays, (GLenum, GLint, GLsizei))                                   \
  X(void, glArrayElement, (GLint))                                                  \
  /* selection and feedback */                                                      \
  X(void, glSelectBuffer, (GLsizei, GLuint*))                                       \
  X(GLint, glRenderMode, (GLenum))                                                  \
  X(void, glInitNames, ())                                                          \
  X(void, glPushName, (GLuint))                                                     \
  X(void, glPopName, ())                                                            \
  X(void, glLoadName, (GLuint))                                                     \
  X(void, glFeedbackBuffer, (GLsizei, GLenum, GLfloat*))                            \
  X(void, glPassThrough, (GLfloat))

// GLU functions come from "libGLU.so.1".
#define VORT_GLU_FUNCTIONS(X)                                                                   \
  X(void, gluPerspective, (GLdouble, GLdouble, GLdouble, GLdouble))                             \
  X(void, gluPickMatrix, (GLdouble, GLdouble, GLdouble, GLdouble, GLint*))                      \
  X(GLint, gluBuild2DMipmaps, (GLenum, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*))   \
  X(void, gluLookAt,                                                                            \
    (GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble)) \
  X(void, gluOrtho2D, (GLdouble, GLdouble, GLdouble, GLdouble))                                 \
  X(const GLubyte*, gluErrorString, (GLenum))                                                   \
  X(GLint, gluProject,                                                                          \
    (GLdouble, GLdouble, GLdouble, const GLdouble*, const GLdouble*, const GLint*, GLdouble*,   \
     GLdouble*, GLdouble*))                                                                     \
  X(GLint, gluUnProject,                                                                        \
    (GLdouble, GLdouble, GLdouble, const GLdouble*, const GLdouble*, const GLint*, GLdouble*,   \
     GLdouble*, GLdouble*))                                                                     \
  X(GLint, gluScaleImage,                                                                       \
    (GLenum, GLsizei, GLsizei, GLenum, const void*, GLsizei, GLsizei, GLenum, GLvoid*))

// Extension functions, looked up through the current context when a context is activated.
#define VORT_GL_EXTENSION_FUNCTIONS(X)        \
  X(void, glActiveTextureARB, (GLenum))       \
  X(void, glClientActiveTextureARB, (GLenum)) \
  X(void, glMultiTexCoord2fARB, (GLenum, GLfloat, GLfloat))

// Optional functions, looked up like the extension functions, but a context without them still
// starts: callers ask GLFeatureAvailable (render/GLLibraries.h) and take another way without them.
// Each is looked up under its core name and, where the version lacks it, under its extension's.
#define VORT_GL_OPTIONAL_FUNCTIONS(X)                                     \
  /* buffer objects: OpenGL 1.5, GL_ARB_vertex_buffer_object */           \
  X(void, glGenBuffers, (GLsizei, GLuint*))                               \
  X(void, glDeleteBuffers, (GLsizei, const GLuint*))                      \
  X(void, glBindBuffer, (GLenum, GLuint))                                 \
  X(void, glBufferData, (GLenum, GLsizeiptr, const GLvoid*, GLenum))      \
  X(void, glBufferSubData, (GLenum, GLintptr, GLsizeiptr, const GLvoid*)) \
  /* occlusion queries: OpenGL 1.5, GL_ARB_occlusion_query */             \
  X(void, glGenQueries, (GLsizei, GLuint*))                               \
  X(void, glDeleteQueries, (GLsizei, const GLuint*))                      \
  X(void, glBeginQuery, (GLenum, GLuint))                                 \
  X(void, glEndQuery, (GLenum))                                           \
  X(void, glGetQueryObjectuiv, (GLuint, GLenum, GLuint*))                 \
  /* several ranges in one draw: OpenGL 1.4, GL_EXT_multi_draw_arrays */  \
  X(void, glMultiDrawArrays, (GLenum, const GLint*, const GLsizei*, GLsizei))

#define VORT_GL_ALL_FUNCTIONS(X) \
  VORT_GL_CORE_FUNCTIONS(X)      \
  VORT_GLU_FUNCTIONS(X) VORT_GL_EXTENSION_FUNCTIONS(X) VORT_GL_OPTIONAL_FUNCTIONS(X)

// One function pointer per entry point, named like the function. A struct, never global symbols
// named like GL functions: the dynamic linker would bind the GL libraries' own calls to them.
struct GLApi {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the parameter list is spliced in as it stands.
#define VORT_GL_MEMBER(result, name, params) result(*name) params = nullptr;
  // The first entry becomes void(*glBegin)(GLenum) = nullptr. A table created with GLApi{} is
  // therefore all null, and calling through an entry that was not set is undefined. A table meant
  // for InstallGLApi needs a function in every entry its callers use.
  VORT_GL_ALL_FUNCTIONS(VORT_GL_MEMBER)
#undef VORT_GL_MEMBER
};

// Index of every entry point, in table order.
enum class GLFunction : int {
// The comma belongs to the macro, so the last entry is already separated from Count below.
#define VORT_GL_ENUM(result, name, params) name,
  // No enumerator has an explicit value, so they count up from 0 without gaps and can index arrays
  // directly. The scoped enum keeps names such as glBegin out of the surrounding namespace, where
  // they could clash with the system header's functions.
  VORT_GL_ALL_FUNCTIONS(VORT_GL_ENUM)
#undef VORT_GL_ENUM
      Count
};

// Count comes after the last entry, so its value is the number of entries. Arrays sized with it
// grow along with the lists; an index is valid from 0 to kGLFunctionCount - 1.
inline constexpr int kGLFunctionCount = static_cast<int>(GLFunction::Count);

// Name of an entry point ("glBegin").
const char* GLFunctionName(GLFunction function);

namespace gldetail {
// The pointer itself is changeable, the table behind it is not. It is a plain pointer without a
// lock or atomic access, so InstallGLApi must not run while another thread calls GL(). It is not
// null once InstallGLApi returns, because that function replaces nullptr with the default, and
// GL() dereferences it without a test.
extern const GLApi* gInstalledApi;
// Declared here so that its address can serve as the constant initial value of gInstalledApi in
// builds without NDEBUG; taking the address needs no start-up code to have run.
extern const GLApi gCheckingApi;
}  // namespace gldetail

// The installed table: the default one unless a test installed another. The default is the real
// table (filled by LoadGLLibraries and context activation) in release builds and the checking
// table in debug and test builds.
inline const GLApi& GL() { return *gldetail::gInstalledApi; }

// Installs `api` as the table GL() returns (nullptr restores the default); returns the previous.
// The table must outlive its installation.
const GLApi* InstallGLApi(const GLApi* api);

// True while the default table is installed, whose calls reach the GL libraries.
bool DefaultGLApiInstalled();

// The real table, filled from the GL libraries.
const GLApi& RealGLApi();

// A table that calls the real one and then, outside glBegin ... glEnd, glGetError: an error raises
// EOpenGLException naming the error and the call that caused it ("OpenGL error
// GL_INVALID_ENUM in glEnable"). Calls between glBegin and glEnd are checked at glEnd.
const GLApi& CheckingGLApi();

// "GL_INVALID_ENUM" and the like; other codes in hexadecimal.
std::string GLErrorName(GLenum error);

// The current GL matrix, for placements written once for GL and for a CPU copy of the matrix.
struct GLMatrixSteps {
  void Translate(GLfloat x, GLfloat y, GLfloat z) const { GL().glTranslatef(x, y, z); }
  void Rotate(GLfloat degrees, GLfloat x, GLfloat y, GLfloat z) const {
    GL().glRotatef(degrees, x, y, z);
  }
  void Scale(GLfloat x, GLfloat y, GLfloat z) const { GL().glScalef(x, y, z); }
  // this := this x m, m in column order.
  void MultiplyRight(const std::array<GLdouble, 16>& m) const { GL().glMultMatrixd(m.data()); }
  void Perspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) const {
    GL().gluPerspective(fovy, aspect, zNear, zFar);
  }
  // The viewport is (x, y, width, height).
  void PickRegion(GLdouble x, GLdouble y, GLdouble width, GLdouble height,
                  const GLint (&viewport)[4]) const {
    GLint copy[4] = {viewport[0], viewport[1], viewport[2], viewport[3]};
    GL().gluPickMatrix(x, y, width, height, copy);
  }
};
