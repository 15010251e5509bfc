#pragma once

// The editor's pick: one selection pass of the scene under a point of the view, answered with the
// selection name of the nearest hit. Draw the scene between the constructor and Finish.

#include "game/Camera.h"
#include "game/FusewickGlobal.h"
#include "render/OpenGL.h"

#include <array>
#include <cstdint>
#include <span>

class TViewPick {
 public:
  static constexpr int kBufferWords = 512;
  static constexpr double kRegion = 3.0;  // pixels each way

  // Switches to selection mode with a name stack of depth one, and sets the projection to a pick
  // matrix centred on (x, viewport height - y) over the current viewport, followed by the
  // camera's projection for width / height. x and y are in the view's pixels, y from the top.
  TViewPick(int x, int y, int width, int height, const TViewCamera& camera = {});
  // Leaves selection mode if Finish was not called.
  ~TViewPick();
  TViewPick(const TViewPick&) = delete;
  TViewPick& operator=(const TViewPick&) = delete;

  // Back to render mode; the name of the hit with the smallest minimum depth (unsigned; the earlier
  // record wins a tie), or -1 for no hit or an overflowing buffer.
  std::int32_t Finish();

 private:
  std::array<GLuint, kBufferWords> mBuffer{};
  bool mActive = true;
};

// The pick's projection onto `matrix` (which offers PickRegion, Perspective and MultiplyRight with
// the arguments of gluPickMatrix, gluPerspective and glMultMatrixd): a region of kRegion pixels
// each way centred on (x, viewport height - y) over `viewport`, then the camera's projection for
// width / height.
template <typename Matrix>
void ApplyPickProjection(Matrix& matrix, int x, int y, int width, int height,
                         const GLint (&viewport)[4], const TViewCamera& camera = {}) {
  matrix.PickRegion(static_cast<GLdouble>(x), static_cast<GLdouble>(viewport[3] - y),
                    TViewPick::kRegion, TViewPick::kRegion, viewport);
  ApplyViewProjection(matrix, camera, width, height);
}

// The cell name that the selection pass of the editor's view (TViewPick around DrawViewFrame)
// finds under (x, y) for `camera` and a view of width x height pixels (x and y in the view's
// pixels, y from the top), computed on the CPU without a GL context: the same hit records, from
// the geometry that pass draws for the cells the pick region can meet, with the GL library's own
// single-precision arithmetic. -1 when nothing is under the point.
std::int32_t PickCellName(const TMap& map, const TViewCamera& camera, int x, int y, int width,
                          int height);

// The nearest name among hit records (name count, min depth, max depth, names...); -1 when there is
// none. Records that run past the words given are ignored.
std::int32_t NearestHitName(std::span<const GLuint> words, GLint hits);
