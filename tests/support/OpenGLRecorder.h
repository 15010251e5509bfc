#pragma once

// A stand-in entry-point table for tests: every call is recorded with its arguments, and the calls
// that return something get plausible answers, so drawing code runs without a GPU.
//
//   render::GLRecorder recorder;            // installs itself; the destructor restores the table
//   DrawSomething();
//   EXPECT_EQ(recorder.Calls()[0].ToString(), "glBegin(7)");
//
// With Forward(&RealGLApi()) each call is also executed on the current real context.

#include "render/OpenGL.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace render {

struct GLCall {
  GLFunction function;
  const char* name;
  // Every argument in order; integers and enums exactly, pointers as 0.
  std::vector<double> args;
  // Values read through pointer arguments: matrices (16), vectors and parameter arrays (glLightfv,
  // glMaterialfv, glFogfv, glTexGenfv, glTexEnvfv, ...), glDrawElements indices, the texture names
  // of glGenTextures and glDeleteTextures, gluPickMatrix's viewport.
  std::vector<double> data;

  // "glVertex3f(1, 0, 2)", with "[...]" appended when data was read.
  std::string ToString() const;
};

class GLRecorder {
 public:
  GLRecorder();
  ~GLRecorder();
  GLRecorder(const GLRecorder&) = delete;
  GLRecorder& operator=(const GLRecorder&) = delete;

  const std::vector<GLCall>& Calls() const { return mCalls; }
  void Clear() { mCalls.clear(); }
  std::vector<GLCall> CallsOf(std::string_view name) const;
  int CountOf(std::string_view name) const;
  // Every call as ToString(), one a line.
  std::string Transcript() const;

  // Also execute each call through `api` (e.g. &RealGLApi()); its results are then returned.
  void Forward(const GLApi* api) { mForward = api; }

  // Answers when not forwarding.
  void SetString(GLenum name, std::string value) { mStrings[name] = std::move(value); }
  void SetIntegers(GLenum pname, std::vector<GLint> values) {
    mIntegers[pname] = std::move(values);
  }
  // What glRenderMode returns when leaving selection mode, and the words it writes into the
  // buffer given to glSelectBuffer (cut to the buffer's size).
  void SetSelectionResult(GLint hits, std::vector<GLuint> words);

  // The table GL() returns while this recorder lives.
  const GLApi& Api() const { return mApi; }

  // Used by the generated entry points.
  static GLRecorder* Active();
  GLCall& Begin(GLFunction function);
  const GLApi* ForwardApi() const { return mForward; }
  GLuint NextListBase(GLsizei count);
  void FillTextureNames(GLsizei count, GLuint* names);
  const GLubyte* String(GLenum name) const;
  void GetIntegers(GLenum pname, GLint* values) const;
  GLint SwitchRenderMode(GLenum mode);
  void NoteSelectBuffer(GLsizei size, GLuint* buffer);
  void NoteEnable(GLenum cap, bool on);
  GLboolean IsEnabled(GLenum cap) const;
  void NoteViewport(GLint x, GLint y, GLsizei width, GLsizei height);

 private:
  GLApi mApi;
  const GLApi* mPrevious = nullptr;
  GLRecorder* mPreviousRecorder = nullptr;
  const GLApi* mForward = nullptr;
  std::vector<GLCall> mCalls;
  std::map<GLenum, std::string> mStrings;
  std::map<GLenum, std::vector<GLint>> mIntegers;
  std::map<GLenum, bool> mEnabled;
  GLuint mNextList = 1;
  GLuint mNextTexture = 1;
  GLenum mRenderMode = GL_RENDER;
  GLuint* mSelectBuffer = nullptr;
  GLsizei mSelectSize = 0;
  GLint mSelectionHits = 0;
  std::vector<GLuint> mSelectionWords;
};

}  // namespace render
