#pragma once

// The editor's pick: one selection pass of the scene under a point of the view, answered with the
// selection name of the nearest hit. Draw the scene between the constructor and Finish.

#include "render/OpenGL.h"

#include <array>
#include <cstdint>
#include <span>

class TViewPick {
 public:
  static constexpr int kBufferWords = 512;
  static constexpr double kRegion = 3.0;  // pixels each way

  // Switches to selection mode with a name stack of depth one, and sets the projection to a pick
  // matrix centred on (x, viewport height - y) over the current viewport, followed by the view's
  // perspective for width / height. x and y are in the view's pixels, y from the top.
  TViewPick(int x, int y, int width, int height);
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

// The nearest name among hit records (name count, min depth, max depth, names...); -1 when there is
// none. Records that run past the words given are ignored.
std::int32_t NearestHitName(std::span<const GLuint> words, GLint hits);
