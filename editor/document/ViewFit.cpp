#include "editor/document/ViewFit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace viewfit {

namespace {

// Room left around a fitted map, as a part of the view's half size.
constexpr double kFitMargin = 0.96;

struct TFrustum {
  double focal;   // 1 / tan(half the vertical field of view)
  double aspect;  // width / height
  double cosTilt;
  double sinTilt;
  double half;  // half the map size
};

std::optional<TFrustum> FrustumOf(const TViewCamera& camera, std::int32_t mapSize, int width,
                                  int height) {
  if (width <= 0 || height <= 0) {
    return std::nullopt;
  }
  const double tilt = camera.Tilt * std::numbers::pi / 180.0;
  return TFrustum{1.0 / std::tan(camera::kFieldOfView * std::numbers::pi / 360.0),
                  static_cast<double>(width) / height, std::cos(tilt), std::sin(tilt),
                  static_cast<double>(mapSize) / 2.0};
}

// Normalised device coordinates of a world point; none behind the eye.
std::optional<TPixel> DeviceCoordinates(const TViewCamera& camera, const TFrustum& f, double x,
                                        double y, double z) {
  const double localX = x - f.half + camera.ScrollX;
  const double localZ = z - f.half + camera.ScrollZ;
  const double eyeX = localX;
  const double eyeY = y * f.cosTilt - localZ * f.sinTilt - camera::kEyeDrop;
  const double eyeZ = y * f.sinTilt + localZ * f.cosTilt - camera.Distance;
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

}  // namespace

std::optional<TGroundPoint> GroundPointAt(const TViewCamera& camera, std::int32_t mapSize,
                                          int width, int height, TPixel pixel) {
  const std::optional<TFrustum> f = FrustumOf(camera, mapSize, width, height);
  if (!f) {
    return std::nullopt;
  }
  const double ndcX = 2.0 * pixel.X / width - 1.0;
  const double ndcY = 1.0 - 2.0 * pixel.Y / height;
  // The ray from the eye through the pixel, in eye space, meets the ground at eye * t.
  const double rayX = ndcX * f->aspect / f->focal;
  const double rayY = ndcY / f->focal;
  const double denominator = f->sinTilt - rayY * f->cosTilt;
  const double t = (camera::kEyeDrop * f->cosTilt + camera.Distance * f->sinTilt) / denominator;
  if (denominator <= 0 || !std::isfinite(t) || t <= 0) {
    return std::nullopt;
  }
  const double localX = t * rayX;
  const double localZ =
      -(t * rayY + camera::kEyeDrop) * f->sinTilt + (camera.Distance - t) * f->cosTilt;
  return TGroundPoint{localX + f->half - camera.ScrollX, localZ + f->half - camera.ScrollZ};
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
  const double wanted = std::round(camera.Distance * factor);
  zoomed.Distance = static_cast<int>(std::clamp(wanted, static_cast<double>(kNearestDistance),
                                                static_cast<double>(kFarthestDistance)));
  // Each step moves by at least one unit, or small distances would never change.
  if (zoomed.Distance == camera.Distance && factor != 1.0) {
    zoomed.Distance =
        std::clamp(camera.Distance + (factor < 1.0 ? -1 : 1), kNearestDistance, kFarthestDistance);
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

}  // namespace viewfit
