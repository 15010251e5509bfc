/*
 * Finds out from OpenGL's state which window pixels see the ground inside a square, and whether a
 * texture is opaque. TGroundView::Current captures the viewport, the combined matrix and its
 * inverse. RectSeeingSquare then projects the square's corners into the window for a first guess,
 * and SeesSquare checks each candidate the other way, casting its widened corners back onto the
 * ground. A view describes the moment it was captured, so it has to be taken again after the
 * matrices or the viewport change.
 */
#include "game/SceneCover.h"

#include "game/Matrix4.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace scene::detail {

std::optional<std::array<double, 16>> CurrentModelViewProjection() {
  // A query that writes nothing leaves the NaN, which spreads into each sum it enters and is
  // caught by the finite check below.
  constexpr GLfloat kUnread = std::numeric_limits<GLfloat>::quiet_NaN();
  std::array<GLfloat, 16> modelView;
  std::array<GLfloat, 16> projection;
  modelView.fill(kUnread);
  projection.fill(kUnread);
  const GLApi& gl = GL();
  gl.glGetFloatv(GL_MODELVIEW_MATRIX, modelView.data());
  gl.glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
  std::array<double, 16> mvp{};
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t column = 0; column < 4; ++column) {
      double sum = 0;
      for (std::size_t k = 0; k < 4; ++k) {
        // Element (row, column) lies at column * 4 + row in both matrices; with the projection on
        // the left, the model-view applies first.
        sum += static_cast<double>(projection[k * 4 + row]) *
               static_cast<double>(modelView[column * 4 + k]);
      }
      if (!std::isfinite(sum)) {
        return std::nullopt;
      }
      mvp[column * 4 + row] = sum;
    }
  }
  return mvp;
}

bool TTextureOpacity::Opaque(std::optional<GLuint> texture) {
  if (!texture) {
    return true;
  }
  if (*texture == 0) {
    return false;
  }
  // Remembered by texture name alone: texels replaced under the same name keep the old answer
  // until Forget is called.
  if (const auto known = mKnown.find(*texture); known != mKnown.end()) {
    return known->second;
  }
  const GLApi& gl = GL();
  GLint bound = 0;
  GLint alignment = 4;
  gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  gl.glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
  gl.glBindTexture(GL_TEXTURE_2D, *texture);
  // An unanswered query leaves -1, which takes neither branch below, so the texture counts as not
  // opaque.
  GLint alphaBits = -1;
  GLint width = 0;
  GLint height = 0;
  gl.glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alphaBits);
  gl.glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  gl.glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  bool opaque = false;
  if (width > 0 && height > 0) {
    if (alphaBits == 0) {
      opaque = true;  // the format has no alpha: it reads as one
    } else if (alphaBits > 0) {
      // The mipmaps average level 0, so they are as opaque as it is.
      std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
      // The buffer holds exactly width * height bytes. Under an alignment of 4, rows of 5 texels
      // would start 8 bytes apart and run past its end.
      gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
      gl.glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
      gl.glPixelStorei(GL_PACK_ALIGNMENT, alignment);
      opaque = std::all_of(alpha.begin(), alpha.end(), [](std::uint8_t a) { return a == 255; });
    }
  }
  // The readback works on the bound texture, so the binding found on entry is put back.
  gl.glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  mKnown.emplace(*texture, opaque);
  return opaque;
}

TGroundView TGroundView::Current() {
  // Below this the view is taken as degenerate: its window points would have no ground point.
  constexpr double kSmallestPivot = 1e-12;
  TGroundView view;
  GLint viewport[4] = {0, 0, 0, 0};
  GL().glGetIntegerv(GL_VIEWPORT, viewport);
  // GL gives a width and height, stored here as exclusive ends: (10, 20, 640, 480) becomes 10, 20
  // to 650, 500. The viewport is kept even when the matrices turn out unusable.
  view.mViewport = {viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3]};
  const std::optional<std::array<double, 16>> mvp = CurrentModelViewProjection();
  const std::optional<std::array<double, 16>> inverse =
      mvp ? InverseMatrix(*mvp, kSmallestPivot) : std::optional<std::array<double, 16>>{};
  if (inverse && !view.mViewport.Empty()) {
    view.mMvp = *mvp;
    view.mInverse = *inverse;
    view.mKnown = true;
  }
  return view;
}

// Takes window coordinates and a depth from -1 (near plane) to 1 (far plane). It needs a known
// view, which also ensures that the viewport's width and height are not zero. In a viewport from 0
// to 640, x = 320 becomes 0.
std::array<double, 3> TGroundView::Unproject(double x, double y, double depth) const {
  const double ndc[4] = {2 * (x - mViewport.x0) / (mViewport.x1 - mViewport.x0) - 1,
                         2 * (y - mViewport.y0) / (mViewport.y1 - mViewport.y0) - 1, depth, 1};
  double world[4] = {0, 0, 0, 0};
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t k = 0; k < 4; ++k) {
      world[row] += mInverse[k * 4 + row] * ndc[k];
    }
  }
  return {world[0] / world[3], world[1] / world[3], world[2] / world[3]};
}

std::optional<std::array<double, 2>> TGroundView::Project(double x, double z) const {
  double clip[4];
  for (std::size_t row = 0; row < 4; ++row) {
    // The point lies at y = 0, so the matrix's second column drops out.
    clip[row] = mMvp[row] * x + mMvp[8 + row] * z + mMvp[12 + row];
  }
  // At or behind the eye the division would blow up or mirror the point to the wrong side.
  if (clip[3] <= 1e-9) {
    return std::nullopt;
  }
  const double width = mViewport.x1 - mViewport.x0;
  const double height = mViewport.y1 - mViewport.y0;
  return std::array<double, 2>{mViewport.x0 + (clip[0] / clip[3] + 1) / 2 * width,
                               mViewport.y0 + (clip[1] / clip[3] + 1) / 2 * height};
}

bool TGroundView::SeesPoint(double x, double y, float low, float high) const {
  const std::array<double, 3> nearPoint = Unproject(x, y, -1);
  const std::array<double, 3> farPoint = Unproject(x, y, 1);
  // From above the ground to below it between the two planes: the ground lies in view there.
  if (!(nearPoint[1] > 0 && farPoint[1] < 0)) {
    return false;
  }
  // The share of the way from near to far at which the height reaches 0: heights 3 and -1 give 3 /
  // 4. The signs checked above keep the divisor positive.
  const double t = nearPoint[1] / (nearPoint[1] - farPoint[1]);
  const double groundX = nearPoint[0] + t * (farPoint[0] - nearPoint[0]);
  const double groundZ = nearPoint[2] + t * (farPoint[2] - nearPoint[2]);
  return groundX > low && groundX < high && groundZ > low && groundZ < high;
}

bool TGroundView::SeesSquare(const TPixelRect& rect, float low, float high) const {
  if (!mKnown || rect.Empty()) {
    return false;
  }
  // The pixels that see the ground in the square in front of the eye form a convex region (the
  // preimage of a convex part of the plane under the view's projective map), so its corners
  // decide. A pixel's width around the rectangle keeps its pixels clear of the square's edges.
  for (const double x : {rect.x0 - 1.0, rect.x1 + 1.0}) {
    for (const double y : {rect.y0 - 1.0, rect.y1 + 1.0}) {
      if (!SeesPoint(x, y, low, high)) {
        return false;
      }
    }
  }
  return true;
}

std::optional<TPixelRect> TGroundView::RectSeeingSquare(float low, float high) const {
  if (!mKnown) {
    return std::nullopt;
  }
  // First guess: the viewport, within the inner box of the square's corners when all of them
  // lie in front of the eye; then shrunk towards its middle until it fits.
  double box[4] = {static_cast<double>(mViewport.x0), static_cast<double>(mViewport.y0),
                   static_cast<double>(mViewport.x1), static_cast<double>(mViewport.y1)};
  std::vector<double> xs;
  std::vector<double> ys;
  for (const double cornerX : {static_cast<double>(low), static_cast<double>(high)}) {
    for (const double cornerZ : {static_cast<double>(low), static_cast<double>(high)}) {
      if (const auto window = Project(cornerX, cornerZ)) {
        xs.push_back((*window)[0]);
        ys.push_back((*window)[1]);
      }
    }
  }
  // Sorted, the two middle values bound the inner box: window x of 100, 140, 500 and 560 keep 140
  // to 500. With a corner behind the eye there are fewer values, and the whole viewport stays the
  // first guess.
  if (xs.size() == 4) {
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    box[0] = std::max(box[0], xs[1]);
    box[1] = std::max(box[1], ys[1]);
    box[2] = std::min(box[2], xs[2]);
    box[3] = std::min(box[3], ys[2]);
  }
  constexpr int kShrinkSteps = 12;
  constexpr double kShrink = 0.8;
  // Each step keeps the middle and 0.8 of the size, so the twelfth and last candidate has about
  // 0.086 of the first one's width.
  for (int step = 0; step < kShrinkSteps; ++step) {
    // Rounded inwards, so the pixels stay within the box: 10.3 to 20.7 becomes 11 to 20.
    const TPixelRect rect{
        static_cast<GLint>(std::ceil(box[0])), static_cast<GLint>(std::ceil(box[1])),
        static_cast<GLint>(std::floor(box[2])), static_cast<GLint>(std::floor(box[3]))};
    if (rect.Empty()) {
      return std::nullopt;
    }
    if (SeesSquare(rect, low, high)) {
      return rect;
    }
    const double middleX = (box[0] + box[2]) / 2;
    const double middleY = (box[1] + box[3]) / 2;
    const double halfX = (box[2] - box[0]) / 2 * kShrink;
    const double halfY = (box[3] - box[1]) / 2 * kShrink;
    box[0] = middleX - halfX;
    box[1] = middleY - halfY;
    box[2] = middleX + halfX;
    box[3] = middleY + halfY;
  }
  return std::nullopt;
}

// The bands below and above take the full width, those beside the hole only its height, so no
// pixel is covered twice. The hole must lie within the viewport; where it touches an edge, that
// band is Empty. A hole from 20 to 80 both ways in a viewport of 100 by 100 leaves 2000 + 2000 +
// 1200 + 1200 = 6400 pixels, which is 10000 - 3600.
std::array<TPixelRect, 4> AroundHole(const TPixelRect& viewport, const TPixelRect& hole) {
  return {{{viewport.x0, viewport.y0, viewport.x1, hole.y0},
           {viewport.x0, hole.y1, viewport.x1, viewport.y1},
           {viewport.x0, hole.y0, hole.x0, hole.y1},
           {hole.x1, hole.y0, viewport.x1, hole.y1}}};
}

}  // namespace scene::detail
