#pragma once

// The GL state a batched drawer changes between its draws, remembered so that a change that
// would set what is already set is not sent (the way LeoCAD's context does it). It knows only
// what went through it: after anything else touches that state (a display list, the drawing
// code of another unit) call Forget, and the next request of each kind is sent again.
//
//   render::GLStateCache state;
//   state.Texture(id);                      // binds and enables texturing
//   state.AlphaTest(true);                  // GL_GREATER 0.1, as the registry's BindTexture
//   state.Blend(render::BlendMode::Alpha);  // nothing is sent when blending is already so

#include "render/OpenGL.h"

#include <array>
#include <optional>

namespace render {

// Alpha: source alpha and one minus source alpha. Add: source colour and one.
enum class BlendMode { Off, Alpha, Add };

class GLStateCache {
 public:
  // A texture of the registry: bound, 2D texturing on. None: 2D texturing off.
  void Texture(std::optional<GLuint> texture);
  // On: the alpha test with GL_GREATER 0.1, as the registry's BindTexture sets it.
  void AlphaTest(bool on);
  void Colour(const std::array<GLfloat, 4>& rgba);
  void Blend(BlendMode mode);
  void DepthFunc(GLenum function);
  void DepthMask(bool write);
  // On: faces wound clockwise on the screen are not drawn (GL_BACK with GL_CCW in front).
  void CullBackFaces(bool on);
  void Forget();

 private:
  // Each empty while not known.
  std::optional<bool> mTextured;
  std::optional<GLuint> mBound;
  std::optional<bool> mAlphaTest;
  std::optional<std::array<GLfloat, 4>> mColour;
  std::optional<BlendMode> mBlend;
  std::optional<GLenum> mDepthFunc;
  std::optional<bool> mDepthMask;
  std::optional<bool> mCullBack;
};

}  // namespace render
