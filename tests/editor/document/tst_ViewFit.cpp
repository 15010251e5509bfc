// The view's camera on the CPU: pixels and ground points agree, the fitted map lies inside the
// view, and zooming keeps the point under the pointer.

#include "editor/document/ViewFit.h"
#include "game/ViewPickMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Both tests of pixels and tests of fitting use this view, so the literal pixel {500, 300} further
// down is its centre and has to change along with these two numbers.
constexpr int kWidth = 1000;
constexpr int kHeight = 600;

TEST(ViewFit, TheGroundPointUnderAPixelIsSeenAtThatPixel) {
  // The fields in order are Distance, Tilt, ScrollX and ScrollZ. Later cameras add Turn, TopDown
  // and CellPixels.
  const TViewCamera cameras[] = {{40, 90, 0, 0}, {10, 50, 2.5f, -1.5f}, {100, 20, -7, 3}};
  for (const TViewCamera& camera : cameras) {
    // The three pixels lie on or below the middle row. At a tilt of 20 degrees the top row already
    // looks above the horizon and would give no ground point to project back.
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
  // Looking straight down, the eye's half cell becomes half a cell along Z: the middle of 21 cells
  // is 10.5, and the view's centre shows 10.0.
  EXPECT_NEAR(centre->Z, 10.5 - 0.5, 1e-9);
  // Above the horizon, or without a view, there is no ground.
  EXPECT_FALSE(viewfit::GroundPointAt({40, 20, 0, 0}, 21, kWidth, kHeight, {500, 0}));
  // A view of height 0 has to give an empty result and not a point computed from a division by
  // zero.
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
    // The camera passed in is scrolled by (5, -5), so the checks below show that fitting keeps the
    // tilt but drops the scrolling.
    const TViewCamera fitted = viewfit::FitMap({40, c.tilt, 5, -5}, c.size, c.width, c.height);
    EXPECT_EQ(fitted.Tilt, c.tilt);
    EXPECT_EQ(fitted.ScrollX, 0);
    EXPECT_EQ(fitted.ScrollZ, 0);
    // Projects the eight corners of a box one cell high over the whole map. Corners are enough,
    // because a box in front of the eye is seen within the outline its corners span. A corner with
    // no projection counts as outside.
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
    // Integer division rounds down, so the nearer camera is at least one step closer even for
    // small distances: 5 * 9 / 10 is 4.
    nearer.Distance = fitted.Distance * 9 / 10;
    // A small map may stop at the nearest distance with room to spare, so only there may the
    // nearer camera still show everything.
    EXPECT_TRUE(fitted.Distance == viewfit::kNearestDistance || !inside(nearer)) << c.size;
  }
  // Larger than the farthest distance shows: as far as it goes.
  EXPECT_EQ(viewfit::FitMap({}, 2048, kWidth, kHeight).Distance, viewfit::kFarthestDistance);
}

TEST(ViewFit, ZoomKeepsTheGroundPointUnderThePointer) {
  const TViewCamera start{40, 60, 1.5f, -2.0f};
  // The pointer is away from the view's centre, so changing the distance alone would move the
  // ground under it. ZoomTowards has to correct the scrolling as well.
  const viewfit::TPixel pointer{730, 410};
  const auto before = viewfit::GroundPointAt(start, 50, kWidth, kHeight, pointer);
  ASSERT_TRUE(before);
  for (const double factor : {0.8, 1.25, 0.5, 3.0}) {
    const TViewCamera zoomed = viewfit::ZoomTowards(start, 50, kWidth, kHeight, pointer, factor);
    // A factor above 1 moves the eye away. From 40 the four factors give 32, 50, 20 and 120, all
    // whole numbers within the limits.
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
  // 6 * 0.95 is 5.7, which rounds back to 6. The expected 5 shows that the zoom still takes a
  // whole step, without which a slow wheel would get stuck.
  EXPECT_EQ(viewfit::ZoomTowards({6, 90, 0, 0}, 50, kWidth, kHeight, pointer, 0.95).Distance, 5);
  EXPECT_EQ(viewfit::ZoomTowards({400, 90, 0, 0}, 50, kWidth, kHeight, pointer, 10).Distance,
            viewfit::kFarthestDistance);
}

}  // namespace

namespace {

// A world point's pixel as the GL matrices of the camera put it (the pick's copy of them).
viewfit::TPixel PixelOfMatrices(const TViewCamera& camera, std::int32_t size, double x, double y,
                                double z) {
  TPickMatrix projection;
  ApplyViewProjection(projection, camera, kWidth, kHeight);
  TPickMatrix view;
  ApplyViewCamera(view, camera, size);
  // The view matrix has to act on the point first, so it stands on the right.
  const TPickMatrix mvp = projection * view;
  const TPickMatrix::Values& m = mvp.Get();
  double clip[4] = {};
  for (std::size_t row = 0; row < 4; ++row) {
    // The values are stored column by column, so a row's entries are four apart. The last column
    // is added unscaled because the point's fourth coordinate is 1.
    clip[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
  }
  // Dividing by the fourth coordinate gives -1 to 1 across the view. Y is flipped because pixel
  // rows count downwards: 1 becomes row 0, -1 becomes row 600, and (0, 0) lands on (500, 300).
  return {(clip[0] / clip[3] + 1.0) / 2.0 * kWidth, (1.0 - clip[1] / clip[3]) / 2.0 * kHeight};
}

TEST(ViewFit, TurnedAndTopDownCamerasAreTheCamerasTheFrameDraws) {
  std::vector<TViewCamera> cameras;
  for (const float turn : {37.0f, 90.0f, 200.0f}) {
    cameras.push_back({40, 60, 2.5f, -1.5f, turn});
    cameras.push_back({10, 20, 0, 0, turn});
    // From above, CellPixels sets the scale in place of the distance: at 12.5 pixels a cell the
    // view spans 80 by 48 cells.
    cameras.push_back({40, 90, -3, 4, turn, true, 12.5f});
  }
  for (const TViewCamera& camera : cameras) {
    for (const viewfit::TPixel pixel :
         {viewfit::TPixel{500, 300}, viewfit::TPixel{10, 590}, viewfit::TPixel{990, 420}}) {
      const auto ground = viewfit::GroundPointAt(camera, 21, kWidth, kHeight, pixel);
      ASSERT_TRUE(ground) << camera.Turn;
      const auto seen =
          viewfit::ProjectPoint(camera, 21, kWidth, kHeight, ground->X, 0.0, ground->Z);
      ASSERT_TRUE(seen);
      EXPECT_NEAR(seen->X, pixel.X, 1e-6);
      EXPECT_NEAR(seen->Y, pixel.Y, 1e-6);
      // Where the frame's matrices put it, to single precision.
      const viewfit::TPixel drawn = PixelOfMatrices(camera, 21, ground->X, 1.0, ground->Z);
      // The comparison is made one cell above the ground, so that a difference in how the two ways
      // treat height would show too.
      const auto projected =
          viewfit::ProjectPoint(camera, 21, kWidth, kHeight, ground->X, 1.0, ground->Z);
      EXPECT_NEAR(drawn.X, projected->X, 0.05) << camera.Turn << " top-down " << camera.TopDown;
      EXPECT_NEAR(drawn.Y, projected->Y, 0.05) << camera.Turn << " top-down " << camera.TopDown;
    }
    // The turn keeps the ground point in the middle of the view where it is.
    TViewCamera north = camera;
    // Only the turn differs between the two cameras, so equal middle points prove that the turn's
    // axis goes through the ground point at {500, 300}.
    north.Turn = 0;
    const auto middle = viewfit::GroundPointAt(camera, 21, kWidth, kHeight, {500, 300});
    const auto middleNorth = viewfit::GroundPointAt(north, 21, kWidth, kHeight, {500, 300});
    EXPECT_NEAR(middle->X, middleNorth->X, 1e-6);
    EXPECT_NEAR(middle->Z, middleNorth->Z, 1e-6);
    // A cell the view is sent to lies in its middle, however it is turned.
    const TViewCamera centred = CameraCentredOn(camera, 21, 4, 17);
    const auto shown = viewfit::ProjectPoint(centred, 21, kWidth, kHeight, 4.5, 0, 17.5);
    EXPECT_NEAR(shown->X, 500, 1e-3);
    EXPECT_NEAR(shown->Y, 300, 1e-3);
  }
}

TEST(ViewFit, FromAboveTheFitAndTheZoomChangeTheCellSize) {
  for (const float turn : {0.0f, 45.0f, 90.0f}) {
    for (const std::int32_t size : {21, 512}) {
      const TViewCamera above{40, 90, 3, 3, turn, true, 16};
      const TViewCamera fitted = viewfit::FitMap(above, size, kWidth, kHeight);
      EXPECT_EQ(fitted.ScrollX, 0);
      EXPECT_EQ(fitted.Distance, 40);
      // One height is enough here: seen from straight above without perspective, a point's height
      // does not move its pixel.
      const auto inside = [&](const TViewCamera& camera) {
        for (const double x : {0.0, 1.0 * size}) {
          for (const double z : {0.0, 1.0 * size}) {
            const auto seen = viewfit::ProjectPoint(camera, size, kWidth, kHeight, x, 1, z);
            if (seen->X < 0 || seen->X > kWidth || seen->Y < 0 || seen->Y > kHeight) {
              return false;
            }
          }
        }
        return true;
      };
      EXPECT_TRUE(inside(fitted)) << size << " turned " << turn;
      TViewCamera larger = fitted;
      // Ten per cent larger cells must push a corner out, which bounds the margin the fit leaves.
      // Turned by 45 degrees, 21 cells span about 29.7, so at most about 20 pixels a cell fit into
      // 600.
      larger.CellPixels *= 1.1f;
      EXPECT_FALSE(inside(larger)) << size << " turned " << turn;
    }
  }
  // With a turn of 30 degrees, the scrolling that holds the pointer's ground point has to allow
  // for the turned axes.
  const TViewCamera start{40, 90, 1.5f, -2.0f, 30, true, 10};
  const viewfit::TPixel pointer{730, 410};
  const auto before = viewfit::GroundPointAt(start, 50, kWidth, kHeight, pointer);
  for (const double factor : {0.8, 1.25}) {
    const TViewCamera zoomed = viewfit::ZoomTowards(start, 50, kWidth, kHeight, pointer, factor);
    // The factor works as for the distance, above 1 meaning farther away, so it divides the cell
    // size: 10 becomes 12.5 for 0.8 and 8 for 1.25.
    EXPECT_FLOAT_EQ(zoomed.CellPixels, static_cast<float>(10 / factor));
    EXPECT_EQ(zoomed.Distance, start.Distance);
    const auto after = viewfit::GroundPointAt(zoomed, 50, kWidth, kHeight, pointer);
    EXPECT_NEAR(after->X, before->X, 1e-3);
    EXPECT_NEAR(after->Z, before->Z, 1e-3);
  }
  // 10 / 1000 would be 0.01 pixels a cell, so the lower limit takes over.
  EXPECT_EQ(viewfit::ZoomTowards(start, 50, kWidth, kHeight, pointer, 1000).CellPixels,
            viewfit::kSmallestCellPixels);
}

}  // namespace
