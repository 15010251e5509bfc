// The view's camera on the CPU: pixels and ground points agree, the fitted map lies inside the
// view, and zooming keeps the point under the pointer.

#include "editor/document/ViewFit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;

TEST(ViewFit, TheGroundPointUnderAPixelIsSeenAtThatPixel) {
  const TViewCamera cameras[] = {{40, 90, 0, 0}, {10, 50, 2.5f, -1.5f}, {100, 20, -7, 3}};
  for (const TViewCamera& camera : cameras) {
    for (const viewfit::TPixel pixel :
         {viewfit::TPixel{500, 300}, viewfit::TPixel{10, 590}, viewfit::TPixel{990, 420}}) {
      const auto ground = viewfit::GroundPointAt(camera, 21, kWidth, kHeight, pixel);
      ASSERT_TRUE(ground) << camera.Tilt;
      const auto seen =
          viewfit::ProjectPoint(camera, 21, kWidth, kHeight, ground->X, 0.0, ground->Z);
      ASSERT_TRUE(seen);
      EXPECT_NEAR(seen->X, pixel.X, 1e-6);
      EXPECT_NEAR(seen->Y, pixel.Y, 1e-6);
    }
  }
  // Straight down without scrolling, the view's centre shows the map's centre (the eye sits half
  // a cell above the axis, so only nearly).
  const auto centre = viewfit::GroundPointAt({40, 90, 0, 0}, 21, kWidth, kHeight, {500, 300});
  EXPECT_NEAR(centre->X, 10.5, 1e-9);
  EXPECT_NEAR(centre->Z, 10.5 - 0.5, 1e-9);
  // Above the horizon, or without a view, there is no ground.
  EXPECT_FALSE(viewfit::GroundPointAt({40, 20, 0, 0}, 21, kWidth, kHeight, {500, 0}));
  EXPECT_FALSE(viewfit::GroundPointAt({40, 90, 0, 0}, 21, kWidth, 0, {0, 0}));
}

TEST(ViewFit, TheFittedMapFillsTheViewAsFarAsTheLimitsAllow) {
  const struct {
    std::int32_t size;
    int tilt;
    int width;
    int height;
  } cases[] = {{21, 90, kWidth, kHeight},
               {200, 90, kWidth, kHeight},
               {64, 40, 600, 900},
               {1, 90, kWidth, kHeight}};
  for (const auto& c : cases) {
    const TViewCamera fitted = viewfit::FitMap({40, c.tilt, 5, -5}, c.size, c.width, c.height);
    EXPECT_EQ(fitted.Tilt, c.tilt);
    EXPECT_EQ(fitted.ScrollX, 0);
    EXPECT_EQ(fitted.ScrollZ, 0);
    const auto inside = [&](const TViewCamera& camera) {
      for (const double x : {0.0, 1.0 * c.size}) {
        for (const double y : {0.0, 1.0}) {
          for (const double z : {0.0, 1.0 * c.size}) {
            const auto seen = viewfit::ProjectPoint(camera, c.size, c.width, c.height, x, y, z);
            if (!seen || seen->X < 0 || seen->X > c.width || seen->Y < 0 || seen->Y > c.height) {
              return false;
            }
          }
        }
      }
      return true;
    };
    EXPECT_TRUE(inside(fitted)) << c.size;
    // A little room is left around the map, not more.
    TViewCamera nearer = fitted;
    nearer.Distance = fitted.Distance * 9 / 10;
    EXPECT_TRUE(fitted.Distance == viewfit::kNearestDistance || !inside(nearer)) << c.size;
  }
  // Larger than the farthest distance shows: as far as it goes.
  EXPECT_EQ(viewfit::FitMap({}, 2048, kWidth, kHeight).Distance, viewfit::kFarthestDistance);
}

TEST(ViewFit, ZoomKeepsTheGroundPointUnderThePointer) {
  const TViewCamera start{40, 60, 1.5f, -2.0f};
  const viewfit::TPixel pointer{730, 410};
  const auto before = viewfit::GroundPointAt(start, 50, kWidth, kHeight, pointer);
  ASSERT_TRUE(before);
  for (const double factor : {0.8, 1.25, 0.5, 3.0}) {
    const TViewCamera zoomed = viewfit::ZoomTowards(start, 50, kWidth, kHeight, pointer, factor);
    EXPECT_EQ(zoomed.Distance, static_cast<int>(std::round(40 * factor)));
    EXPECT_EQ(zoomed.Tilt, start.Tilt);
    const auto after = viewfit::GroundPointAt(zoomed, 50, kWidth, kHeight, pointer);
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->X, before->X, 1e-3);
    EXPECT_NEAR(after->Z, before->Z, 1e-3);
  }
  // Within the limits, and a step even where rounding would keep the distance.
  EXPECT_EQ(viewfit::ZoomTowards({6, 90, 0, 0}, 50, kWidth, kHeight, pointer, 0.1).Distance,
            viewfit::kNearestDistance);
  EXPECT_EQ(viewfit::ZoomTowards({6, 90, 0, 0}, 50, kWidth, kHeight, pointer, 0.95).Distance, 5);
  EXPECT_EQ(viewfit::ZoomTowards({400, 90, 0, 0}, 50, kWidth, kHeight, pointer, 10).Distance,
            viewfit::kFarthestDistance);
}

}  // namespace
