// The top-down and the turned views on a real headless context: each cell's square lies where the
// camera's definition puts it, worked out here without the GL matrices, in the batched drawing and
// in the cell-by-cell one alike.
#include "game/Camera.h"
#include "game/FusewickMapOps.h"
#include "game/SceneRenderer.h"
#include "game/ViewFrame.h"
#include "tests/game/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr std::int32_t kMapSize = 8;

using Rgb = std::array<int, 3>;

// Every cell's texture says where it lies: the column in red, the row in green.
std::string TextureOf(std::int32_t x, std::int32_t z) {
  return "cell" + std::to_string(x) + "_" + std::to_string(z);
}
Rgb ColourOf(std::int32_t x, std::int32_t z) { return {40 + 25 * x, 40 + 25 * z, 90}; }

class ViewCameraPixels : public testing::Test {
 protected:
  void SetUp() override {
    mScene = std::make_unique<scenetest::HeadlessScene>(kWidth, kHeight);
    std::vector<scenetest::SolidTexture> textures{{"sky", {0, 0, 255, 255}}};
    SetMapSize(Map, kMapSize);
    for (std::int32_t x = 0; x < kMapSize; ++x) {
      for (std::int32_t z = 0; z < kMapSize; ++z) {
        const Rgb c = ColourOf(x, z);
        textures.push_back({TextureOf(x, z),
                            {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                             static_cast<std::uint8_t>(c[2]), 255}});
        FieldAt(Map, x, z).Texture = TextureOf(x, z);
      }
    }
    Map.Background = "sky";
    mScene->Globals().RegisterTextures(textures);
    SetUpViewContext();
    Game.Shadows = false;
  }

  void TearDown() override {
    SetDrawingMode(DrawingMode::Batched);
    mScene.reset();
  }

  Rgb PixelAt(const std::vector<std::uint8_t>& pixels, double x, double y) const {
    const auto px = static_cast<std::size_t>(std::floor(x));
    const auto py = static_cast<std::size_t>(std::floor(y));
    const std::size_t i = (py * kWidth + px) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }

  std::unique_ptr<scenetest::HeadlessScene> mScene;
};

// Seen from above, cell (x, z) is a square of CellPixels pixels round its centre: the map's centre
// moved by the scroll and turned by the turn (a quarter turn to the right puts the east at the
// top), from the middle of the view.
TEST_F(ViewCameraPixels, FromAboveEveryCellIsASquareWhereItMustBe) {
  for (const DrawingMode mode : {DrawingMode::Batched, DrawingMode::OneByOne}) {
    SetDrawingMode(mode);
    for (const float turn : {0.0f, 90.0f, 30.0f}) {
      TViewCamera camera;
      camera.TopDown = true;
      camera.CellPixels = 18;
      camera.ScrollX = 0.5f;
      camera.ScrollZ = -1.0f;
      camera.Turn = turn;
      DrawViewFrame(camera, kWidth, kHeight);
      const std::vector<std::uint8_t> pixels = ReadViewPixels(kWidth, kHeight);
      const double radians = turn * std::numbers::pi / 180.0;
      for (std::int32_t x = 0; x < kMapSize; ++x) {
        for (std::int32_t z = 0; z < kMapSize; ++z) {
          const double lx = x + 0.5 - kMapSize / 2.0 + camera.ScrollX;
          const double lz = z + 0.5 - kMapSize / 2.0 + camera.ScrollZ;
          const double right = std::cos(radians) * lx + std::sin(radians) * lz;
          const double down = -std::sin(radians) * lx + std::cos(radians) * lz;
          // Off the centre each way, within the turned square: the cell's, not a neighbour's.
          for (const double off : {-5.0, 0.0, 5.0}) {
            const Rgb seen = PixelAt(pixels, kWidth / 2.0 + right * camera.CellPixels + off,
                                     kHeight / 2.0 + down * camera.CellPixels - off);
            const Rgb expected = ColourOf(x, z);
            for (std::size_t i = 0; i < 3; ++i) {
              EXPECT_NEAR(seen[i], expected[i], 3)
                  << "cell " << x << "," << z << " turn " << turn << " channel " << i
                  << (mode == DrawingMode::Batched ? " batched" : " cell by cell");
            }
          }
        }
      }
      // Beside the map the background.
      const Rgb corner = PixelAt(pixels, 1, 1);
      EXPECT_EQ(corner, (Rgb{0, 0, 255})) << turn;
    }
  }
}

// The turned perspective view shows the cell in the middle of the view that the unturned one
// shows there, and a half turn puts the cells before it behind it.
TEST_F(ViewCameraPixels, ATurnedCameraTurnsAboutTheMiddleOfTheView) {
  TViewCamera camera{12, 60, 0.5f, 0.0f};
  DrawViewFrame(camera, kWidth, kHeight);
  const std::vector<std::uint8_t> north = ReadViewPixels(kWidth, kHeight);
  camera.Turn = 180;
  DrawViewFrame(camera, kWidth, kHeight);
  const std::vector<std::uint8_t> turned = ReadViewPixels(kWidth, kHeight);
  const Rgb middle = PixelAt(north, kWidth / 2.0, kHeight / 2.0);
  EXPECT_EQ(PixelAt(turned, kWidth / 2.0, kHeight / 2.0), middle);
  // Below the middle the view shows cells nearer the eye: further south at north, further north
  // after the half turn; the column stays.
  const Rgb nearNorth = PixelAt(north, kWidth / 2.0, kHeight * 0.8);
  const Rgb nearTurned = PixelAt(turned, kWidth / 2.0, kHeight * 0.8);
  EXPECT_GT(nearNorth[1], middle[1]);
  EXPECT_LT(nearTurned[1], middle[1]);
  EXPECT_EQ(nearNorth[0], middle[0]);
  EXPECT_EQ(nearTurned[0], middle[0]);
}

}  // namespace
