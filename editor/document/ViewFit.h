#pragma once

// The main view's camera worked out on the CPU, for the commands that move it: the whole map
// fitted into the view, and zooming towards the point under the pointer. Pixels count from the
// view's top left corner, as the mouse reports them.

#include "game/Camera.h"

#include <cstdint>
#include <optional>

namespace viewfit {

// Zoom limits of the fit and the pointer zoom. The far limit keeps the map well inside the
// view's far plane.
inline constexpr int kNearestDistance = 5;
inline constexpr int kFarthestDistance = 480;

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
// nearest whole distance within the limits, the tilt kept.
TViewCamera FitMap(const TViewCamera& camera, std::int32_t mapSize, int width, int height);

// The camera moved nearer (factor < 1) or farther (factor > 1) along its axis, within the limits,
// and scrolled so that the ground point under `pointer` stays under it.
TViewCamera ZoomTowards(const TViewCamera& camera, std::int32_t mapSize, int width, int height,
                        TPixel pointer, double factor);

}  // namespace viewfit
