#pragma once

// Builds a table whose every entry is a generated function that forwards to
// Handler::Call<GLFunction, member pointer, Result, Arguments...>(arguments...). Used for the
// recording table and for the stand-ins of entry points the libraries lack.

#include "render/OpenGL.h"

namespace gldetail {

template <typename Handler, GLFunction F, auto Member, typename Fn>
struct GLStub;

template <typename Handler, GLFunction F, auto Member, typename R, typename... A>
struct GLStub<Handler, F, Member, R (*)(A...)> {
  static R Call(A... args) { return Handler::template Call<F, Member, R, A...>(args...); }
};

template <typename Handler>
constexpr GLApi MakeStubTable() {
  GLApi api;
#define VORT_GL_STUB(result, name, params) \
  api.name = &GLStub<Handler, GLFunction::name, &GLApi::name, decltype(GLApi::name)>::Call;
  VORT_GL_ALL_FUNCTIONS(VORT_GL_STUB)
#undef VORT_GL_STUB
  return api;
}

}  // namespace gldetail
