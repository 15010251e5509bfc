// The batched, culled drawing against the cell-by-cell drawing it replaces, on a real headless
// context: the same pixels but for the rounding of edges.
#include "game/FusewickMapOps.h"
#include "game/ObjectLibrary.h"
#include "game/SceneRenderer.h"
#include "game/ViewFrame.h"
#include "models3ds/FusewickLoad3DS.h"
#include "models3ds/Writer3DS.h"
#include "platform/FloatingPoint.h"
#include "render/FusewickTextureManager.h"
#include "render/GLContext.h"
#include "render/ImageWriters.h"
#include "tests/game/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;

// A pattern in every channel, alpha too (partly below the alpha test's 0.1), so that a texture
// coordinate or a blend drawn another way would show.
void WritePatternTexture(const std::string& path, std::uint8_t seed) {
  render::PixelBuffer image;
  image.width = 16;
  image.height = 16;
  image.format = GL_RGBA;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const auto v = static_cast<std::uint8_t>(x * 16 + seed);
      const auto w = static_cast<std::uint8_t>(y * 16 + seed * 3);
      const auto alpha = static_cast<std::uint8_t>((x + y) % 5 == 0 ? 10 : 128 + x * 8);
      image.pixels.insert(image.pixels.end(), {v, w, static_cast<std::uint8_t>(v ^ w), alpha});
    }
  }
  render::TgaOptions options;
  options.bitsPerPixel = 32;
  render::WriteImageFile(path, render::EncodeTga(image, options));
}

// A box model from `low` to `high` (file units; z up), of one plain or translucent colour.
Scene3DS MakeBox(std::array<float, 3> low, std::array<float, 3> high, float transparency,
                 const char* texture = "") {
  Scene3DS scene;
  scene.materials.push_back({.name = "Paint",
                             .ambient = {0.2f, 0.3f, 0.4f},
                             .diffuse = {0.8f, 0.5f, 0.2f},
                             .transparency = transparency,
                             .texture = texture});
  Mesh3DS& mesh = scene.meshes.emplace_back();
  mesh.name = "Box";
  for (int i = 0; i < 8; ++i) {
    mesh.vertices.push_back({(i & 1) != 0 ? high[0] : low[0], (i & 2) != 0 ? high[1] : low[1],
                             (i & 4) != 0 ? high[2] : low[2]});
    mesh.texCoords.push_back({(i & 1) != 0 ? 1.0f : 0.0f, (i & 2) != 0 ? 1.0f : 0.0f});
  }
  mesh.faces = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
  mesh.materialGroups = {{"Paint", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
  return scene;
}

const char* const kObjects[] = {"inside.3ds", "wide.3ds",  "sunken.3ds",
                                "glass.3ds",  "leafy.3ds", "none.3ds"};

// Every kind of cell and decoration, objects of every kind, effects switched as given.
void MakeMixedMap(std::int32_t n, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> percent(0, 99);
  const char* const textures[] = {"stone", "wall", "grass", "missing"};
  Map = TMap{};
  SetMapSize(Map, n);
  Map.Background = "sky";
  for (auto& column : Map.Fields) {
    for (TFieldType& cell : column) {
      const int kind = percent(random);
      cell.Texture = textures[percent(random) % 4];
      cell.FieldType = kind < 40   ? 0
                       : kind < 55 ? 1
                       : kind < 70 ? 2
                       : kind < 80 ? 3
                       : kind < 95 ? 4
                                   : 9;
      const int extra = percent(random);
      if (extra < 10) {
        cell.Object = kObjects[percent(random) % 6];
      } else if (extra < 20) {
        cell.Special = static_cast<std::uint8_t>(1 + percent(random) % 10);
        cell.Explosion = static_cast<float>(percent(random) % 14);
      }
    }
  }
}

// How a batched frame differs from the cell-by-cell one. The library rounds the edges of a
// triangle a little differently depending on what else its draw holds, so an edge may move by a
// pixel and a colour by a few levels; anything else is a fault of the batching.
struct Likeness {
  int differing = 0;    // pixels not equal byte for byte
  int unexplained = 0;  // pixels near neither the reference pixel nor one of its neighbours
};

Likeness Compare(const std::vector<std::uint8_t>& actual,
                 const std::vector<std::uint8_t>& expected) {
  constexpr int kRounding = 8;
  const auto near = [&](int pixel, int reference) {
    for (int channel = 0; channel < 3; ++channel) {
      const auto a = (static_cast<std::size_t>(pixel) * 4) + static_cast<std::size_t>(channel);
      const auto e = (static_cast<std::size_t>(reference) * 4) + static_cast<std::size_t>(channel);
      if (std::abs(actual[a] - expected[e]) > kRounding) {
        return false;
      }
    }
    return true;
  };
  Likeness likeness;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int pixel = y * kWidth + x;
      const auto at = static_cast<std::size_t>(pixel) * 4;
      if (std::equal(&actual[at], &actual[at] + 4, &expected[at])) {
        continue;
      }
      ++likeness.differing;
      bool explained = false;
      for (int dy = -1; dy <= 1 && !explained; ++dy) {
        for (int dx = -1; dx <= 1 && !explained; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          explained =
              nx >= 0 && nx < kWidth && ny >= 0 && ny < kHeight && near(pixel, ny * kWidth + nx);
        }
      }
      likeness.unexplained += explained ? 0 : 1;
    }
  }
  return likeness;
}

class SceneBatches : public testing::Test {
 protected:
  void SetUp() override {
    platform::MaskFloatingPointExceptions();
    mScene = std::make_unique<scenetest::HeadlessScene>(kWidth, kHeight);
    std::uint8_t seed = 1;
    for (const char* name :
         {"stone", "wall", "grass", "sky", "bombable", "player1", "player3", "player6", "bomb",
          "skull", "wasser2", "explosion", "caust0", "leaf"}) {
      const std::string path = mDir.File(std::string(name) + ".tga");
      WritePatternTexture(path, seed++);
      render::TextureManager->AddTexture(path, name, false);
    }
    ASSERT_TRUE(Save3DS(mDir.File("inside.3ds"), MakeBox({-40, -40, 0}, {40, 40, 90}, 0)));
    ASSERT_TRUE(Save3DS(mDir.File("wide.3ds"), MakeBox({-80, -30, 0}, {80, 30, 150}, 0)));
    ASSERT_TRUE(Save3DS(mDir.File("sunken.3ds"), MakeBox({-30, -30, -40}, {30, 30, 60}, 0)));
    ASSERT_TRUE(Save3DS(mDir.File("glass.3ds"), MakeBox({-45, -45, 0}, {45, 45, 120}, 0.45f)));
    ASSERT_TRUE(
        Save3DS(mDir.File("leafy.3ds"), MakeBox({-35, -35, 10}, {35, 35, 80}, 0, "leaf.tga")));
    scenetest::StartBatchedScene(mDir.Path());
  }

  void TearDown() override {
    scenetest::EndBatchedScene();
    mScene.reset();
  }

  // A frame drawn the given way; the map's animation state is put back afterwards, so that both
  // ways start from the same state.
  std::vector<std::uint8_t> Frame(DrawingMode mode, const TViewCamera& camera) {
    const TMap before = Map;
    SetDrawingMode(mode);
    DrawViewFrame(camera, kWidth, kHeight);
    std::vector<std::uint8_t> pixels = ReadViewPixels(kWidth, kHeight);
    const TFieldType* selected = SelectedField;
    Map = before;
    mSelected = selected == nullptr ? -1 : static_cast<int>(selected - &Map.Fields[0][0]);
    return pixels;
  }

  testsupport::TempDir mDir;
  std::unique_ptr<scenetest::HeadlessScene> mScene;
  int mSelected = -1;
};

TEST_F(SceneBatches, DrawTheSamePixelsAsTheCellByCellDrawing) {
  struct Case {
    const char* what;
    std::int32_t size;
    bool shadows;
    bool mirror;
    bool underWater;
    bool waterPlane;
  };
  const Case cases[] = {
      {"plain", 12, false, false, false, false},
      {"shadows", 12, true, false, false, true},
      {"mirror", 12, false, true, false, false},
      {"under water", 12, false, false, true, false},
      {"shadows under water", 9, true, false, true, false},
      {"mirror under water", 9, false, true, true, true},
      {"large", 40, true, false, false, false},
  };
  std::mt19937 random(3);
  std::uniform_int_distribution<int> tilt(1, 9);
  std::uniform_int_distribution<int> distance(1, 12);
  std::uniform_real_distribution<float> scroll(-8, 8);
  for (const Case& c : cases) {
    MakeMixedMap(c.size, static_cast<std::uint32_t>(c.size * 7 + c.shadows));
    Game.Shadows = c.shadows;
    Game.TimeFactor = 1;
    Map.Mirror = c.mirror;
    Map.UnderWater = c.underWater;
    Map.WaterPlane = c.waterPlane;
    for (int view = 0; view < 6; ++view) {
      const TViewCamera camera{distance(random) * 5, tilt(random) * 10, scroll(random),
                               scroll(random)};
      PickedName = view * 7 % (c.size * c.size);
      const std::vector<std::uint8_t> oneByOne = Frame(DrawingMode::OneByOne, camera);
      const int selectedOneByOne = mSelected;
      const std::vector<std::uint8_t> batched = Frame(DrawingMode::Batched, camera);
      const Likeness likeness = Compare(batched, oneByOne);
      // A cell drawn wrongly or left out differs in far more pixels.
      EXPECT_LE(likeness.unexplained, kWidth * kHeight / 5000)
          << c.what << ", camera " << camera.Distance << "/" << camera.Tilt << "/" << camera.ScrollX
          << "/" << camera.ScrollZ;
      EXPECT_LE(likeness.differing, kWidth * kHeight / 1000) << c.what;
      EXPECT_EQ(mSelected, selectedOneByOne) << c.what;
    }
  }
}

}  // namespace
