/*
 * Turns GL calls into a readable log and answers them from a small simulated state. A call through
 * the installed table reaches RecordingEntry::Call, which finds the active recorder, appends the
 * arguments and the values behind input pointers, then lets Execute update the bookkeeping and
 * either forward the call or make up an answer. Texture name generation is logged after execution,
 * since its names don't exist before. Recorders nest through a saved predecessor, so they must be
 * destroyed in reverse order of creation.
 */
#include "tests/support/OpenGLRecorder.h"

#include "render/OpenGLStubs.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <type_traits>

namespace render {
namespace {

// The table's entries are static functions that carry no object, so they find their recorder here.
GLRecorder* gActiveRecorder = nullptr;

template <typename T>
void AppendArg(GLCall& call, T value) {
  // Addresses change from run to run; a constant 0 keeps transcripts comparable.
  if constexpr (std::is_pointer_v<T>) {
    call.args.push_back(0.0);
  } else {
    call.args.push_back(static_cast<double>(value));
  }
}

template <typename T>
void AppendData(GLCall& call, const T* values, std::size_t count) {
  // A null pointer leaves the data empty, so ToString prints no brackets.
  if (values == nullptr) {
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    call.data.push_back(static_cast<double>(values[i]));
  }
}

// Values a parameter array of glLightfv, glMaterialfv, glFogfv, glTexGenfv, ... holds.
std::size_t ParameterCount(GLenum pname) {
  // The count must not exceed what the caller's array holds. Names outside these lists count as
  // one value: GL_SHININESS reads one float, where four would run past a single variable.
  switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_EMISSION:
    case GL_POSITION:
    case GL_AMBIENT_AND_DIFFUSE:
    case GL_FOG_COLOR:
    case GL_TEXTURE_ENV_COLOR:
    case GL_OBJECT_PLANE:
    case GL_EYE_PLANE:
    case GL_LIGHT_MODEL_AMBIENT:
      return 4;
    case GL_SPOT_DIRECTION:
    case GL_COLOR_INDEXES:
      return 3;
    default:
      return 1;
  }
}

void AppendIndices(GLCall& call, GLsizei count, GLenum type, const GLvoid* indices) {
  // A negative count becomes 0 here; cast directly to size_t it would turn into a huge length.
  const auto n = static_cast<std::size_t>(std::max(count, 0));
  // The type decides the width of the elements read, so the indices must lie in client memory. An
  // unlisted type records no indices.
  switch (type) {
    case GL_UNSIGNED_INT:
      AppendData(call, static_cast<const GLuint*>(indices), n);
      break;
    case GL_UNSIGNED_SHORT:
      AppendData(call, static_cast<const GLushort*>(indices), n);
      break;
    case GL_UNSIGNED_BYTE:
      AppendData(call, static_cast<const GLubyte*>(indices), n);
      break;
    default:
      break;
  }
}

// Reads what the pointer arguments of `F` point at, before the call.
template <GLFunction F, typename... A>
void ReadInputs(GLCall& call, A... values) {
  // The tuple lets a branch pick an argument by position. Branches for other functions are
  // discarded at compile time, so std::get<4> is not instantiated for a function with fewer
  // arguments.
  const auto args = std::make_tuple(values...);
  using enum GLFunction;
  if constexpr (F == glMultMatrixf || F == glLoadMatrixf || F == glMultMatrixd ||
                F == glLoadMatrixd) {
    AppendData(call, std::get<0>(args), 16);
  } else if constexpr (F == glVertex3fv || F == glNormal3fv || F == glColor3fv) {
    AppendData(call, std::get<0>(args), 3);
  } else if constexpr (F == glColor4fv) {
    AppendData(call, std::get<0>(args), 4);
  } else if constexpr (F == glTexCoord2fv) {
    AppendData(call, std::get<0>(args), 2);
  } else if constexpr (F == glLightfv || F == glMaterialfv || F == glTexGenfv || F == glTexEnvfv) {
    AppendData(call, std::get<2>(args), ParameterCount(std::get<1>(args)));
  } else if constexpr (F == glFogfv || F == glLightModelfv) {
    AppendData(call, std::get<1>(args), ParameterCount(std::get<0>(args)));
  } else if constexpr (F == glDeleteTextures) {
    AppendData(call, std::get<1>(args), static_cast<std::size_t>(std::max(std::get<0>(args), 0)));
  } else if constexpr (F == glDrawElements) {
    AppendIndices(call, std::get<1>(args), std::get<2>(args), std::get<3>(args));
  } else if constexpr (F == gluPickMatrix) {
    AppendData(call, std::get<4>(args), 4);
  }
}

// The answer of a call that is not forwarded.
template <GLFunction F, typename R, typename... A>
R Answer(GLRecorder& recorder, A... values) {
  const auto args = std::make_tuple(values...);
  using enum GLFunction;
  if constexpr (F == glGenLists) {
    return recorder.NextListBase(std::get<0>(args));
  } else if constexpr (F == glGenTextures) {
    recorder.FillTextureNames(std::get<0>(args), std::get<1>(args));
  } else if constexpr (F == glGetString) {
    return recorder.String(std::get<0>(args));
  } else if constexpr (F == glGetIntegerv) {
    recorder.GetIntegers(std::get<0>(args), std::get<1>(args));
  } else if constexpr (F == glRenderMode) {
    return recorder.SwitchRenderMode(std::get<0>(args));
  } else if constexpr (F == glIsEnabled) {
    return recorder.IsEnabled(std::get<0>(args));
  } else if constexpr (F == glIsList || F == glIsTexture) {
    // Any nonzero name counts as existing, whether or not it was handed out or has been deleted.
    return std::get<0>(args) != 0 ? GL_TRUE : GL_FALSE;
  } else if constexpr (F == gluProject || F == gluUnProject) {
    // Reports success but leaves the output coordinates untouched, so callers see whatever they
    // held before.
    return GL_TRUE;
  } else if constexpr (!std::is_void_v<R>) {
    return R{};
  }
}

// Bookkeeping that holds whether or not the call is forwarded.
template <GLFunction F, typename... A>
void Note(GLRecorder& recorder, A... values) {
  const auto args = std::make_tuple(values...);
  using enum GLFunction;
  if constexpr (F == glEnable || F == glDisable) {
    recorder.NoteEnable(std::get<0>(args), F == glEnable);
  } else if constexpr (F == glSelectBuffer) {
    recorder.NoteSelectBuffer(std::get<0>(args), std::get<1>(args));
  } else if constexpr (F == glViewport) {
    recorder.NoteViewport(std::get<0>(args), std::get<1>(args), std::get<2>(args),
                          std::get<3>(args));
  }
}

template <GLFunction F, auto Member, typename R, typename... A>
R Execute(GLRecorder& recorder, A... args) {
  // Noted before the forwarding decision, so enable flags, viewport and selection buffer stay
  // current even if forwarding is switched on or off between calls.
  Note<F>(recorder, args...);
  if (const GLApi* forward = recorder.ForwardApi()) {
    return (forward->*Member)(args...);
  }
  return Answer<F, R>(recorder, args...);
}

struct RecordingEntry {
  template <GLFunction F, auto Member, typename R, typename... A>
  static R Call(A... args) {
    GLRecorder& recorder = *GLRecorder::Active();
    if constexpr (F == GLFunction::glGenTextures) {
      // Recorded after the call, with the names it produced.
      Execute<F, Member, R>(recorder, args...);
      GLCall& call = recorder.Begin(F);
      (AppendArg(call, args), ...);
      const auto values = std::make_tuple(args...);
      AppendData(call, std::get<1>(values),
                 static_cast<std::size_t>(std::max(std::get<0>(values), 0)));
    } else {
      {
        // The reference points into the recorder's call list and holds until the next Begin, hence
        // the narrow scope that ends before the call is executed.
        GLCall& call = recorder.Begin(F);
        (AppendArg(call, args), ...);
        ReadInputs<F>(call, args...);
      }
      return Execute<F, Member, R>(recorder, args...);
    }
  }
};

std::string FormatNumber(double value) {
  char text[32];
  // Nine significant digits tell any two floats apart: 0.1f prints as 0.100000001, while 3 stays
  // "3".
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

}  // namespace

std::string GLCall::ToString() const {
  std::string text = std::string(name) + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    text += (i > 0 ? ", " : "") + FormatNumber(args[i]);
  }
  text += ")";
  if (!data.empty()) {
    text += " [";
    for (std::size_t i = 0; i < data.size(); ++i) {
      text += (i > 0 ? ", " : "") + FormatNumber(data[i]);
    }
    text += "]";
  }
  return text;
}

GLRecorder::GLRecorder() : mApi(gldetail::MakeStubTable<RecordingEntry>()) {
  mStrings[GL_VENDOR] = "Vortblast recorder";
  mStrings[GL_RENDERER] = "recording table";
  mStrings[GL_VERSION] = "1.1";
  mStrings[GL_EXTENSIONS] = "GL_ARB_multitexture GL_ARB_texture_compression";
  // The predecessor is saved before being replaced, both here and for the table, so the destructor
  // can put back an outer recorder. The installed pointer refers to this object's own mApi, which
  // is why the object must stay in place.
  mPreviousRecorder = gActiveRecorder;
  gActiveRecorder = this;
  mPrevious = InstallGLApi(&mApi);
}

GLRecorder::~GLRecorder() {
  InstallGLApi(mPrevious);
  gActiveRecorder = mPreviousRecorder;
}

GLRecorder* GLRecorder::Active() { return gActiveRecorder; }

GLCall& GLRecorder::Begin(GLFunction function) {
  // Growing the vector may move its elements, so a reference from an earlier Begin must not be
  // used after this.
  mCalls.push_back(GLCall{function, GLFunctionName(function), {}, {}});
  return mCalls.back();
}

std::vector<GLCall> GLRecorder::CallsOf(std::string_view name) const {
  std::vector<GLCall> found;
  // Copies the matches, so the result outlives Clear and later recording.
  std::copy_if(mCalls.begin(), mCalls.end(), std::back_inserter(found),
               [name](const GLCall& call) { return call.name == name; });
  return found;
}

int GLRecorder::CountOf(std::string_view name) const {
  return static_cast<int>(std::count_if(mCalls.begin(), mCalls.end(),
                                        [name](const GLCall& call) { return call.name == name; }));
}

std::string GLRecorder::Transcript() const {
  std::string text;
  for (const GLCall& call : mCalls) {
    text += call.ToString() + "\n";
  }
  return text;
}

void GLRecorder::SetSelectionResult(GLint hits, std::vector<GLuint> words) {
  mSelectionHits = hits;
  mSelectionWords = std::move(words);
}

GLuint GLRecorder::NextListBase(GLsizei count) {
  // 0 is the failure value of glGenLists, so it is returned without using up names. On a new
  // recorder a request for 3 lists returns 1, and the next request returns 4.
  if (count <= 0) {
    return 0;
  }
  const GLuint base = mNextList;
  mNextList += static_cast<GLuint>(count);
  return base;
}

void GLRecorder::FillTextureNames(GLsizei count, GLuint* names) {
  for (GLsizei i = 0; i < count && names != nullptr; ++i) {
    // Counting starts at 1 because 0 means the default texture. Names are not reused after
    // deletion.
    names[i] = mNextTexture++;
  }
}

const GLubyte* GLRecorder::String(GLenum name) const {
  // An unset name gives null. Otherwise the pointer refers to the stored string and lasts until
  // SetString replaces it.
  const auto found = mStrings.find(name);
  return found == mStrings.end() ? nullptr
                                 : reinterpret_cast<const GLubyte*>(found->second.c_str());
}

void GLRecorder::GetIntegers(GLenum pname, GLint* values) const {
  if (values == nullptr) {
    return;
  }
  // Answered from the tracked mode before the map is searched, so SetIntegers cannot override it.
  if (pname == GL_RENDER_MODE) {
    values[0] = static_cast<GLint>(mRenderMode);
    return;
  }
  // Copies as many values as were stored, so the caller's array needs room for them: four for
  // GL_VIEWPORT. An unknown name leaves the array unchanged.
  const auto found = mIntegers.find(pname);
  if (found != mIntegers.end()) {
    std::copy(found->second.begin(), found->second.end(), values);
  }
}

GLint GLRecorder::SwitchRenderMode(GLenum mode) {
  GLint result = 0;
  // The result concerns the mode being left, so it is worked out before mRenderMode changes. With
  // 2 hits, 8 words and a buffer of 6, six words are copied and 2 is returned; leaving any other
  // mode returns 0. The prepared result stays for later selection passes.
  if (mRenderMode == GL_SELECT) {
    result = mSelectionHits;
    const std::size_t room = static_cast<std::size_t>(std::max(mSelectSize, 0));
    const std::size_t count = std::min(room, mSelectionWords.size());
    if (mSelectBuffer != nullptr) {
      std::copy_n(mSelectionWords.begin(), count, mSelectBuffer);
    }
  }
  mRenderMode = mode;
  return result;
}

void GLRecorder::NoteSelectBuffer(GLsizei size, GLuint* buffer) {
  // Just the address is kept; the words are written when selection mode ends, so the buffer must
  // live until then.
  mSelectSize = size;
  mSelectBuffer = buffer;
}

void GLRecorder::NoteEnable(GLenum cap, bool on) { mEnabled[cap] = on; }

GLboolean GLRecorder::IsEnabled(GLenum cap) const {
  const auto found = mEnabled.find(cap);
  // A capability that was never switched reads as disabled.
  return found != mEnabled.end() && found->second ? GL_TRUE : GL_FALSE;
}

void GLRecorder::NoteViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  // Shares the map with SetIntegers, so whichever came last decides what glGetIntegerv reports for
  // the viewport.
  mIntegers[GL_VIEWPORT] = {x, y, width, height};
}

}  // namespace render
