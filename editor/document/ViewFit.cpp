#include "editor/document/ViewFit.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace viewfit {

namespace {

// Room left around a fitted map, as a part of the view's half size.
constexpr double kFitMargin = 0.96;
// Samples along each side of the view for its footprint on the ground.
constexpr int kFootprintSamples = static_cast<int>(kFootprintPoints / 4);

struct TFrustum {
  double focal;   // 1 / tan(half the vertical field of view)
  double aspect;  // width / height
  double cosTilt;
  double sinTilt;
  double half;  // half the map size
  double cosTurn;
  double sinTurn;
  double pivot;       // the turn's axis in the tilt's frame (TurnPivot)
  double halfWidth;   // from above: half the view in cells
  double halfHeight;  // from above
};

std::optional<TFrustum> FrustumOf(const TViewCamera& camera, std::int32_t mapSize, int width,
                                  int height) {
  if (width <= 0 || height <= 0) {
    return std::nullopt;
  }
  const double tilt = camera.Tilt * std::numbers::pi / 180.0;
  const double turn = camera.Turn * std::numbers::pi / 180.0;
  return TFrustum{1.0 / std::tan(camera::kFieldOfView * std::numbers::pi / 360.0),
                  static_cast<double>(width) / height,
                  std::cos(tilt),
                  std::sin(tilt),
                  static_cast<double>(mapSize) / 2.0,
                  std::cos(turn),
                  std::sin(turn),
                  TurnPivot(camera),
                  width / (2.0 * camera.CellPixels),
                  height / (2.0 * camera.CellPixels)};
}

// A point relative to the scrolled map's origin, turned about the pivot as glRotatef turns it
// (`sign` 1), or back (`sign` -1).
TGroundPoint Turned(const TFrustum& f, double x, double z, double sign) {
  const double s = sign * f.sinTurn;
  const double dz = z - f.pivot;
  return {f.cosTurn * x + s * dz, f.pivot - s * x + f.cosTurn * dz};
}

// Normalised device coordinates of a world point; none behind the eye.
std::optional<TPixel> DeviceCoordinates(const TViewCamera& camera, const TFrustum& f, double x,
                                        double y, double z) {
  TGroundPoint local{x - f.half + camera.ScrollX, z - f.half + camera.ScrollZ};
  if (camera.Turn != 0) {
    local = Turned(f, local.X, local.Z, 1);
  }
  if (camera.TopDown) {
    return TPixel{local.X / f.halfWidth, -local.Z / f.halfHeight};
  }
  const double eyeX = local.X;
  const double eyeY = y * f.cosTilt - local.Z * f.sinTilt - camera::kEyeDrop;
  const double eyeZ = y * f.sinTilt + local.Z * f.cosTilt - camera.Distance;
  if (eyeZ >= 0) {
    return std::nullopt;
  }
  return TPixel{f.focal / f.aspect * eyeX / -eyeZ, f.focal * eyeY / -eyeZ};
}

bool MapFits(const TViewCamera& camera, std::int32_t mapSize, int width, int height) {
  const std::optional<TFrustum> f = FrustumOf(camera, mapSize, width, height);
  const double size = mapSize;
  for (const double x : {0.0, size}) {
    for (const double y : {0.0, 1.0}) {
      for (const double z : {0.0, size}) {
        const std::optional<TPixel> ndc = DeviceCoordinates(camera, *f, x, y, z);
        if (!ndc || std::abs(ndc->X) > kFitMargin || std::abs(ndc->Y) > kFitMargin) {
          return false;
        }
      }
    }
  }
  return true;
}

// The distance `factor` times as far, within the limits; each step moves by at least one unit, or
// small distances would never change.
int ZoomedDistance(int distance, double factor) {
  const double wanted = std::round(distance * factor);
  const int zoomed = static_cast<int>(std::clamp(wanted, static_cast<double>(kNearestDistance),
                                                 static_cast<double>(kFarthestDistance)));
  if (zoomed == distance && factor != 1.0) {
    return std::clamp(distance + (factor < 1.0 ? -1 : 1), kNearestDistance, kFarthestDistance);
  }
  return zoomed;
}

}  // namespace

std::optional<TGroundPoint> GroundPointAt(const TViewCamera& camera, std::int32_t mapSize,
                                          int width, int height, TPixel pixel) {
  const std::optional<TFrustum> f = FrustumOf(camera, mapSize, width, height);
  if (!f) {
    return std::nullopt;
  }
  const double ndcX = 2.0 * pixel.X / width - 1.0;
  const double ndcY = 1.0 - 2.0 * pixel.Y / height;
  TGroundPoint local;
  if (camera.TopDown) {
    local = {ndcX * f->halfWidth, -ndcY * f->halfHeight};
  } else {
    // The ray from the eye through the pixel, in eye space, meets the ground at eye * t.
    const double rayX = ndcX * f->aspect / f->focal;
    const double rayY = ndcY / f->focal;
    const double denominator = f->sinTilt - rayY * f->cosTilt;
    const double t = (camera::kEyeDrop * f->cosTilt + camera.Distance * f->sinTilt) / denominator;
    if (denominator <= 0 || !std::isfinite(t) || t <= 0) {
      return std::nullopt;
    }
    local = {t * rayX,
             -(t * rayY + camera::kEyeDrop) * f->sinTilt + (camera.Distance - t) * f->cosTilt};
  }
  if (camera.Turn != 0) {
    local = Turned(*f, local.X, local.Z, -1);
  }
  return TGroundPoint{local.X + f->half - camera.ScrollX, local.Z + f->half - camera.ScrollZ};
}

std::optional<TPixel> ProjectPoint(const TViewCamera& camera, std::int32_t mapSize, int width,
                                   int height, double x, double y, double z) {
  const std::optional<TFrustum> f = FrustumOf(camera, mapSize, width, height);
  if (!f) {
    return std::nullopt;
  }
  const std::optional<TPixel> ndc = DeviceCoordinates(camera, *f, x, y, z);
  if (!ndc) {
    return std::nullopt;
  }
  return TPixel{(ndc->X + 1.0) / 2.0 * width, (1.0 - ndc->Y) / 2.0 * height};
}

TViewCamera FitMap(const TViewCamera& camera, std::int32_t mapSize, int width, int height) {
  TViewCamera fitted = camera;
  fitted.ScrollX = 0;
  fitted.ScrollZ = 0;
  if (camera.TopDown) {
    if (width > 0 && height > 0) {
      fitted.CellPixels = std::clamp(CellPixelsShowingWholeMap(fitted, mapSize, width, height),
                                     kSmallestCellPixels, kLargestCellPixels);
    }
    return fitted;
  }
  fitted.Distance = kFarthestDistance;
  if (width <= 0 || height <= 0) {
    return fitted;
  }
  for (int distance = kNearestDistance; distance < kFarthestDistance; ++distance) {
    fitted.Distance = distance;
    if (MapFits(fitted, mapSize, width, height)) {
      return fitted;
    }
  }
  fitted.Distance = kFarthestDistance;
  return fitted;
}

TViewCamera ZoomTowards(const TViewCamera& camera, std::int32_t mapSize, int width, int height,
                        TPixel pointer, double factor) {
  TViewCamera zoomed = camera;
  if (camera.TopDown) {
    zoomed.CellPixels = static_cast<float>(std::clamp(camera.CellPixels / factor,
                                                      static_cast<double>(kSmallestCellPixels),
                                                      static_cast<double>(kLargestCellPixels)));
  } else {
    zoomed.Distance = ZoomedDistance(camera.Distance, factor);
  }
  const std::optional<TGroundPoint> before = GroundPointAt(camera, mapSize, width, height, pointer);
  const std::optional<TGroundPoint> after = GroundPointAt(zoomed, mapSize, width, height, pointer);
  if (before && after) {
    // The ground point moves against the scroll one for one.
    zoomed.ScrollX = static_cast<float>(camera.ScrollX + (after->X - before->X));
    zoomed.ScrollZ = static_cast<float>(camera.ScrollZ + (after->Z - before->Z));
  }
  return zoomed;
}

std::vector<TGroundPoint> ViewFootprint(const TViewCamera& camera, std::int32_t mapSize, int width,
                                        int height) {
  std::vector<TGroundPoint> points;
  if (width <= 0 || height <= 0) {
    return points;
  }
  const double w = width;
  const double h = height;
  // The corners in clockwise order; each side from its corner to the next.
  const TPixel corners[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  for (std::size_t side = 0; side < std::size(corners); ++side) {
    const TPixel from = corners[side];
    const TPixel to = corners[(side + 1) % std::size(corners)];
    for (int i = 0; i < kFootprintSamples; ++i) {
      const double t = static_cast<double>(i) / kFootprintSamples;
      const TPixel pixel{from.X + t * (to.X - from.X), from.Y + t * (to.Y - from.Y)};
      if (const std::optional<TGroundPoint> ground =
              GroundPointAt(camera, mapSize, width, height, pixel)) {
        points.push_back(*ground);
      }
    }
  }
  return points;
}

}  // namespace viewfit
