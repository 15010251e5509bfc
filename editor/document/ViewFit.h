#pragma once

// The main view's camera worked out on the CPU, for the commands that move it: the whole map
// fitted into the view, zooming towards the point under the pointer, and the part of the ground
// the view shows. Turned and top-down cameras included. Pixels count from the view's top left
// corner, as the mouse reports them.

#include "game/Camera.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace viewfit {

// Zoom limits of the fit and the pointer zoom. The far limit keeps the map well inside the
// view's far plane.
inline constexpr int kNearestDistance = 5;
inline constexpr int kFarthestDistance = 480;
// The top-down view's cell sizes, in device pixels: a 2048-cell map whole in 512 pixels, and a
// single cell filling a small view.
inline constexpr float kSmallestCellPixels = 0.25f;
inline constexpr float kLargestCellPixels = 256.0f;

struct TGroundPoint {
  double X = 0;
  double Z = 0;
};

struct TPixel {
  double X = 0;
  double Y = 0;
};

// The point of the ground plane (y = 0) seen at `pixel`; none when the pixel looks above the
// horizon or the view has no area.
std::optional<TGroundPoint> GroundPointAt(const TViewCamera& camera, std::int32_t mapSize,
                                          int width, int height, TPixel pixel);

// The pixel a world point is seen at; none when it lies behind the eye or the view has no area.
std::optional<TPixel> ProjectPoint(const TViewCamera& camera, std::int32_t mapSize, int width,
                                   int height, double x, double y, double z);

// The camera that shows the whole map, blocks included, as large as it fits: unscrolled, at the
// nearest whole distance within the limits, the tilt and the turn kept. From above: the cell
// size that fits, within its limits.
TViewCamera FitMap(const TViewCamera& camera, std::int32_t mapSize, int width, int height);

// The camera moved nearer (factor < 1) or farther (factor > 1) along its axis, within the limits,
// and scrolled so that the ground point under `pointer` stays under it. From above the cells grow
// (factor < 1) or shrink by the factor.
TViewCamera ZoomTowards(const TViewCamera& camera, std::int32_t mapSize, int width, int height,
                        TPixel pointer, double factor);

// The ground the view shows, as a polygon of kFootprintPoints points round its edge (clockwise on
// the screen from the top left corner); the points of the edge that look above the horizon are
// left out. Empty without a view.
inline constexpr std::size_t kFootprintPoints = 64;
std::vector<TGroundPoint> ViewFootprint(const TViewCamera& camera, std::int32_t mapSize, int width,
                                        int height);

}  // namespace viewfit
