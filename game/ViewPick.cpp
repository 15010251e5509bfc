/*
 * Runs a GL selection pass and reduces its hit records to one name. The constructor enters
 * selection mode, the caller draws the scene, and Finish leaves the mode and reads the buffer.
 */
#include "game/ViewPick.h"

#include "game/Camera.h"

TViewPick::TViewPick(int x, int y, int width, int height, const TViewCamera& camera) {
  const GLApi& gl = GL();
  gl.glSelectBuffer(kBufferWords, mBuffer.data());
  gl.glRenderMode(GL_SELECT);
  GLint viewport[4] = {0, 0, 0, 0};
  gl.glGetIntegerv(GL_VIEWPORT, viewport);
  gl.glInitNames();
  gl.glPushName(0);
  gl.glMatrixMode(GL_PROJECTION);
  gl.glLoadIdentity();
  GLMatrixSteps matrix;
  ApplyPickProjection(matrix, x, y, width, height, viewport, camera);
  gl.glMatrixMode(GL_MODELVIEW);
}

TViewPick::~TViewPick() {
  if (mActive) {
    GL().glRenderMode(GL_RENDER);
  }
}

std::int32_t TViewPick::Finish() {
  mActive = false;
  // Leaving selection mode returns the number of records, or a negative number after an overflow,
  // for which the loop in NearestHitName does not run.
  const GLint hits = GL().glRenderMode(GL_RENDER);
  return NearestHitName(mBuffer, hits);
}

std::int32_t NearestHitName(std::span<const GLuint> words, GLint hits) {
  std::int32_t best = -1;
  bool found = false;
  GLuint bestDepth = 0;
  std::size_t at = 0;
  for (GLint record = 0; record < hits; ++record) {
    if (at + 3 > words.size()) {
      break;
    }
    const GLuint count = words[at];
    const GLuint minDepth = words[at + 1];
    // The check above keeps this unsigned subtraction from wrapping below zero.
    if (count > words.size() - at - 3) {
      break;
    }
    // With a name stack of depth one the record carries exactly one name.
    if (count >= 1 && (!found || minDepth < bestDepth)) {
      best = static_cast<std::int32_t>(words[at + 3 + count - 1]);
      bestDepth = minDepth;
      found = true;
    }
    at += 3 + count;
  }
  return best;
}
