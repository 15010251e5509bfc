#pragma once

// What the map's own opaque ground hides, so that the batched drawing can leave out what would
// be drawn and then covered: the window pixels that see the ground plane inside a square of it,
// and the textures whose every texel is opaque (the alpha test can pass nothing less there).

#include "render/OpenGL.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace scene::detail {

// Projection times model-view as now set, column after column; none when a matrix cannot be read
// (a recording table answers nothing).
std::optional<std::array<double, 16>> CurrentModelViewProjection();

// Whether a texture's texels are all fully opaque, read back once per texture. With such a
// texture the alpha test (GL_GREATER 0.1) lets every fragment of an opaque colour through.
class TTextureOpacity {
 public:
  // None (texturing off) is opaque; texture 0 (a file that could not be read) is not.
  bool Opaque(std::optional<GLuint> texture);
  void Forget() { mKnown.clear(); }

 private:
  std::unordered_map<GLuint, bool> mKnown;
};

// Window pixels from (x0, y0) to before (x1, y1), GL's window coordinates.
struct TPixelRect {
  GLint x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
  friend bool operator==(const TPixelRect&, const TPixelRect&) = default;
};

// The current viewport, model-view and projection, and where their pixels meet the ground y = 0.
class TGroundView {
 public:
  // Sees nothing when the matrices cannot be read or cannot be inverted.
  static TGroundView Current();

  const TPixelRect& Viewport() const { return mViewport; }
  // Whether every pixel of `rect`, and a pixel's width around it, sees the ground inside the
  // square from `low` to `high` in x and z, between the near and the far plane.
  bool SeesSquare(const TPixelRect& rect, float low, float high) const;
  // A rectangle of pixels, as large as is easily found, that SeesSquare holds for; none when no
  // such rectangle is found.
  std::optional<TPixelRect> RectSeeingSquare(float low, float high) const;

 private:
  // Whether the ray through window point (x, y) meets the ground inside the square.
  bool SeesPoint(double x, double y, float low, float high) const;
  std::array<double, 3> Unproject(double x, double y, double depth) const;
  // Window coordinates of a ground point; none behind the eye.
  std::optional<std::array<double, 2>> Project(double x, double z) const;

  TPixelRect mViewport;
  std::array<double, 16> mMvp{};
  std::array<double, 16> mInverse{};
  bool mKnown = false;
};

// The screen outside `hole`, within `viewport`, as up to four rectangles (below, above, left and
// right of it).
std::array<TPixelRect, 4> AroundHole(const TPixelRect& viewport, const TPixelRect& hole);

}  // namespace scene::detail
