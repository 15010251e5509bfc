/*
 * Checks the recorder that stands in for the OpenGL table. While a GLRecorder lives, calls made
 * through GL() land in its transcript and queries are answered from its own state, or by another
 * table once Forward has been called. Its destructor puts the previous table back, so recorders
 * must end in the reverse order of their creation, as nested scopes do.
 */
#include "tests/render/HeadlessGL.h"
#include "tests/support/OpenGLRecorder.h"

#include <gtest/gtest.h>

using render::GLRecorder;

TEST(OpenGLRecorder, RecordsCallsWithArgumentsAndPointerData) {
  GLRecorder recorder;
  const GLfloat matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 3, 4, 1};
  const GLfloat specular[4] = {0, 0, 0, 1};
  GL().glBegin(GL_QUADS);
  GL().glTexCoord2f(0.5f, 1);
  GL().glVertex3f(1, 0, -2.25f);
  GL().glEnd();
  GL().glMultMatrixf(matrix);
  GL().glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
  GL().glMaterialf(GL_FRONT, GL_SHININESS, 0);
  // Enums appear as decimal numbers, for example 7 for GL_QUADS. A pointer is written as 0 with
  // the data it points to in brackets, so the text does not depend on addresses.
  EXPECT_EQ(recorder.Transcript(),
            "glBegin(7)\n"
            "glTexCoord2f(0.5, 1)\n"
            "glVertex3f(1, 0, -2.25)\n"
            "glEnd()\n"
            "glMultMatrixf(0) [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 3, 4, 1]\n"
            "glMaterialfv(1028, 4610, 0) [0, 0, 0, 1]\n"
            "glMaterialf(1028, 5633, 0)\n");
  EXPECT_EQ(recorder.CountOf("glVertex3f"), 1);
}

TEST(OpenGLRecorder, AnswersQueriesWithoutAContext) {
  GLRecorder recorder;
  EXPECT_EQ(GL().glGenLists(2), 1u);
  // The first call handed out lists 1 and 2, so the next free name is 3. Textures are numbered
  // separately and start at 1 again.
  EXPECT_EQ(GL().glGenLists(1), 3u);
  GLuint names[2] = {};
  GL().glGenTextures(2, names);
  EXPECT_EQ(names[0], 1u);
  EXPECT_EQ(names[1], 2u);
  // The recorded data are the names written to the array, which held zeros before the call.
  EXPECT_EQ(recorder.CallsOf("glGenTextures").at(0).data, (std::vector<double>{1, 2}));

  GL().glEnable(GL_ALPHA_TEST);
  EXPECT_EQ(GL().glIsEnabled(GL_ALPHA_TEST), GL_TRUE);
  GL().glDisable(GL_ALPHA_TEST);
  EXPECT_EQ(GL().glIsEnabled(GL_ALPHA_TEST), GL_FALSE);

  recorder.SetString(GL_EXTENSIONS, "GL_A GL_B");
  EXPECT_STREQ(reinterpret_cast<const char*>(GL().glGetString(GL_EXTENSIONS)), "GL_A GL_B");

  GL().glViewport(0, 0, 640, 480);
  GLint viewport[4] = {};
  GL().glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 640);
  EXPECT_EQ(viewport[3], 480);
}

TEST(OpenGLRecorder, SelectionModeHandsBackTheConfiguredHits) {
  GLRecorder recorder;
  recorder.SetSelectionResult(1, {1, 5, 9, 42});
  GLuint buffer[3] = {};  // smaller than the result: the copy is cut to the buffer
  GL().glSelectBuffer(3, buffer);
  GL().glRenderMode(GL_SELECT);
  GLint mode = 0;
  GL().glGetIntegerv(GL_RENDER_MODE, &mode);
  EXPECT_EQ(mode, GL_SELECT);
  // As in OpenGL, leaving selection mode returns the number of hits. Of the four configured values
  // 1, 5, 9 and 42, the last does not fit into the buffer of three.
  EXPECT_EQ(GL().glRenderMode(GL_RENDER), 1);
  EXPECT_EQ(buffer[0], 1u);
  EXPECT_EQ(buffer[2], 9u);
}

TEST(OpenGLRecorder, RestoresThePreviousTable) {
  const GLApi* before = &GL();
  {
    GLRecorder outer;
    {
      GLRecorder inner;
      GL().glEnd();
      EXPECT_EQ(inner.CountOf("glEnd"), 1);
    }
    GL().glEnd();
    // The inner recorder kept its call to itself, so the outer one counts only the glEnd made
    // after the inner scope closed.
    EXPECT_EQ(outer.CountOf("glEnd"), 1);
  }
  EXPECT_EQ(&GL(), before);
}

TEST(OpenGLRecorder, ForwardsToARealContextWhileRecording) {
  rendertest::HeadlessGL gl;
  // Declared after the context, so the recorder is removed before the context goes away.
  GLRecorder recorder;
  recorder.Forward(&RealGLApi());
  GL().glEnable(GL_FOG);
  // Asking the real table directly proves that the call arrived there, and keeps the query out of
  // the transcript compared below.
  EXPECT_EQ(RealGLApi().glIsEnabled(GL_FOG), GL_TRUE);
  const GLuint list = GL().glGenLists(1);
  GL().glNewList(list, GL_COMPILE);
  GL().glEndList();
  EXPECT_EQ(RealGLApi().glIsList(list), GL_TRUE);
  EXPECT_EQ(recorder.Transcript(), "glEnable(2912)\nglGenLists(1)\nglNewList(" +
                                       std::to_string(list) + ", 4864)\nglEndList()\n");
}
