// The batched drawing leaves out what the map's own cells cover and draws the rest in another
// order; its pictures must still be the cell-by-cell ones but at a few pixels of polygon edges.
// Solid-coloured opaque textures make every face one colour, so that the edges of the
// cell-by-cell picture are where its colour changes.
#include "game/FusewickMapOps.h"
#include "game/ObjectLibrary.h"
#include "game/SceneBatches.h"
#include "game/SceneRenderer.h"
#include "game/ViewFrame.h"
#include "models3ds/FusewickLoad3DS.h"
#include "models3ds/Writer3DS.h"
#include "platform/FloatingPoint.h"
#include "render/GLLibraries.h"
#include "render/ImageWriters.h"
#include "tests/game/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

void WriteSolidTexture(const std::string& path, std::array<std::uint8_t, 3> rgb) {
  render::PixelBuffer image;
  image.width = 4;
  image.height = 4;
  image.format = GL_RGB;
  for (int i = 0; i < 16; ++i) {
    image.pixels.insert(image.pixels.end(), rgb.begin(), rgb.end());
  }
  render::WriteImageFile(path, render::EncodeTga(image));
}

// A box mesh from `low` to `high` (file units, z up), its front faces counter-clockwise from
// outside; without its bottom when `bottom` is false.
Mesh3DS BoxMesh(const char* name, const char* material, std::array<float, 3> low,
                std::array<float, 3> high, bool bottom) {
  Mesh3DS mesh;
  mesh.name = name;
  for (int i = 0; i < 8; ++i) {
    mesh.vertices.push_back({(i & 1) != 0 ? high[0] : low[0], (i & 2) != 0 ? high[1] : low[1],
                             (i & 4) != 0 ? high[2] : low[2]});
    mesh.texCoords.push_back({(i & 1) != 0 ? 1.0f : 0.0f, (i & 4) != 0 ? 1.0f : 0.0f});
  }
  mesh.faces = {{4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4}, {2, 7, 3}, {2, 6, 7},
                {0, 6, 2}, {0, 4, 6}, {1, 3, 7}, {1, 7, 5}, {0, 3, 1}, {0, 2, 3}};
  if (!bottom) {
    mesh.faces.resize(10);
  }
  MaterialGroup3DS& group = mesh.materialGroups.emplace_back();
  group.material = material;
  for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
    group.faces.push_back(static_cast<std::uint16_t>(f));
  }
  return mesh;
}

// A tree-like object inside its cell: a post of one colour, open at its base, under a textured
// cap; a closed model, whose back faces the batched drawing culls.
Scene3DS MakePost() {
  Scene3DS scene;
  scene.materials.push_back(
      {.name = "Wood", .ambient = {0.3f, 0.2f, 0.1f}, .diffuse = {0.6f, 0.4f, 0.2f}});
  scene.materials.push_back({.name = "Cap", .texture = "crate.tga"});
  scene.meshes.push_back(BoxMesh("Post", "Wood", {-30, -30, 0}, {30, 30, 140}, false));
  scene.meshes.push_back(BoxMesh("Cap", "Cap", {-20, -20, 145}, {20, 20, 170}, true));
  return scene;
}

// An arena as the sample maps build them: a wall, pillars, crates, ponds, posts, items and start
// points, every texture opaque; a few empty cells when `holes` is set. An open arena has pillars
// only every sixth cell and long walls across, so that long runs of ground and of block tops form.
void MakeArena(std::int32_t n, bool holes, bool open = false) {
  Map = TMap{};
  SetMapSize(Map, n);
  FillPlayfield(Map, "grass", 0);
  FillBorder(Map, "wall", 1);
  Map.Background = "sky";
  for (std::int32_t x = 1; x < n - 1; ++x) {
    for (std::int32_t z = 1; z < n - 1; ++z) {
      TFieldType& cell = Map.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
      const auto set = [&](const char* texture, std::uint8_t fieldType) {
        cell.Texture = texture;
        cell.FieldType = fieldType;
      };
      const int step = open ? 6 : 2;
      if ((x % step == 0 && z % step == 0) || (open && z % 13 == 5 && x % 17 > 3)) {
        set("wall", 1);
      } else if ((x * 31 + z * 17) % (open ? 23 : 7) < 2) {
        set("crate", 2);
      } else if ((x * 13 + z * 7) % 23 == 0) {
        set("sand", 3);
      } else if ((x * 5 + z * 11) % 29 == 0) {
        cell.Object = "post.3ds";
      } else if ((x * 3 + z * 19) % 41 == 0) {
        cell.Special = static_cast<std::uint8_t>(7 + (x + z) % 4);
      } else if (holes && (x * 7 + z * 3) % 53 == 0) {
        cell.FieldType = 4;
      }
    }
  }
  Map.Fields[1][1].Special = 1;
  Map.Fields[static_cast<std::size_t>(n - 2)][1].Special = 2;
}

class SceneBatchesPictures : public testing::Test {
 protected:
  void SetUp() override {
    platform::MaskFloatingPointExceptions();
    StartScene();
  }

  void TearDown() override {
    EndScene();
    render::HideGLExtensionEntryPoints({});
  }

  void StartScene() {
    mScene = std::make_unique<scenetest::HeadlessScene>(kWidth, kHeight);
    const std::pair<const char*, std::array<std::uint8_t, 3>> textures[] = {
        {"grass", {40, 160, 40}},   {"wall", {120, 120, 130}},   {"crate", {170, 110, 40}},
        {"sand", {210, 190, 120}},  {"sky", {90, 140, 230}},     {"bombable", {250, 60, 60}},
        {"player1", {250, 250, 0}}, {"player2", {0, 250, 250}},  {"bomb", {20, 20, 20}},
        {"range", {200, 0, 200}},   {"speed", {0, 0, 220}},      {"skull", {240, 240, 240}},
        {"wasser2", {30, 60, 140}}, {"caust0", {230, 250, 255}}, {"caust1", {200, 230, 250}},
        {"caust2", {220, 240, 255}}};
    for (const auto& [name, rgb] : textures) {
      const std::string path = mDir.File(std::string(name) + ".tga");
      WriteSolidTexture(path, rgb);
      render::TextureManager->AddTexture(path, name, false);
    }
    ASSERT_TRUE(Save3DS(mDir.File("post.3ds"), MakePost()));
    scenetest::StartBatchedScene(mDir.Path());
    const int post = FindModel("post.3ds");
    ASSERT_GE(post, 0);
    EXPECT_TRUE(Models[static_cast<std::size_t>(post)].Closed);
  }

  void EndScene() {
    scenetest::EndBatchedScene();
    mScene.reset();
  }

  // A frame drawn the given way, the map's animation state put back afterwards.
  static std::vector<std::uint8_t> Frame(DrawingMode mode, const TViewCamera& camera) {
    const TMap before = Map;
    SetDrawingMode(mode);
    DrawViewFrame(camera, kWidth, kHeight);
    std::vector<std::uint8_t> pixels = ReadViewPixels(kWidth, kHeight);
    Map = before;
    return pixels;
  }

  testsupport::TempDir mDir;
  std::unique_ptr<scenetest::HeadlessScene> mScene;
};

// Differing pixels, and those of them that lie more than one pixel away from every edge of the
// reference: no pixel within two of them differs from them by more than fog's gradient.
struct EdgeLikeness {
  int differing = 0;
  int awayFromEdges = 0;
};

EdgeLikeness CompareAtEdges(const std::vector<std::uint8_t>& actual,
                            const std::vector<std::uint8_t>& expected) {
  constexpr int kGradient = 3;
  const auto at = [](int x, int y) { return static_cast<std::size_t>(y * kWidth + x) * 4; };
  const auto nearEdge = [&](int x, int y) {
    for (int ny = std::max(0, y - 2); ny <= std::min(kHeight - 1, y + 2); ++ny) {
      for (int nx = std::max(0, x - 2); nx <= std::min(kWidth - 1, x + 2); ++nx) {
        for (std::size_t c = 0; c < 3; ++c) {
          if (std::abs(expected[at(nx, ny) + c] - expected[at(x, y) + c]) > kGradient) {
            return true;
          }
        }
      }
    }
    return false;
  };
  EdgeLikeness likeness;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!std::equal(&actual[at(x, y)], &actual[at(x, y)] + 3, &expected[at(x, y)])) {
        ++likeness.differing;
        likeness.awayFromEdges += nearEdge(x, y) ? 0 : 1;
      }
    }
  }
  return likeness;
}

TEST_F(SceneBatchesPictures, DifferFromTheCellByCellOnesOnlyAtAFewEdgePixels) {
  struct Case {
    const char* what;
    std::int32_t size;
    bool shadows, mirror, underWater, waterPlane, holes;
    bool open = false;
  };
  const Case cases[] = {
      {"plain", 40, false, false, false, false, false},
      {"shadows", 40, true, false, false, true, false},
      {"mirror", 40, false, true, false, false, false},
      {"under water", 40, false, false, true, false, false},
      {"shadows under water, empty cells", 40, true, false, true, false, true},
      {"plain, empty cells", 100, false, false, false, true, true},
      {"shadows", 100, true, false, false, false, false},
      {"mirror under water", 100, false, true, true, false, false},
      {"open", 100, false, false, false, false, false, true},
      {"open, shadows, empty cells", 100, true, false, false, true, true, true},
      {"open mirror", 40, false, true, false, false, false, true},
  };
  std::mt19937 random(11);
  std::uniform_int_distribution<int> tilt(1, 90);
  std::uniform_real_distribution<double> distance(0.05, 1.4);
  std::uniform_real_distribution<float> scroll(-0.5f, 0.5f);
  Game.TimeFactor = 1;
  PickedName = -1;
  for (const Case& c : cases) {
    MakeArena(c.size, c.holes, c.open);
    Game.Shadows = c.shadows;
    Map.Mirror = c.mirror;
    Map.UnderWater = c.underWater;
    Map.WaterPlane = c.waterPlane;
    const auto n = static_cast<float>(c.size);
    for (int view = 0; view < 5; ++view) {
      const TViewCamera camera{static_cast<int>(5 + distance(random) * n), tilt(random),
                               scroll(random) * n, scroll(random) * n};
      PickedName = view == 0 ? c.size * c.size / 2 : -1;
      const std::vector<std::uint8_t> oneByOne = Frame(DrawingMode::OneByOne, camera);
      const std::vector<std::uint8_t> batched = Frame(DrawingMode::Batched, camera);
      const EdgeLikeness likeness = CompareAtEdges(batched, oneByOne);
      std::ostringstream where;
      where.precision(9);
      where << c.what << " " << c.size << ", camera " << camera.Distance << "/" << camera.Tilt
            << "/" << camera.ScrollX << "/" << camera.ScrollZ;
      EXPECT_LE(likeness.differing, kWidth * kHeight / 1000) << where.str();
      EXPECT_EQ(likeness.awayFromEdges, 0) << where.str();
    }
  }
}

// Cameras the random ones once found faults with.
TEST_F(SceneBatchesPictures, ShadowRegionsLeaveNoPixelUncoveredWhereTheyMeet) {
  Game.TimeFactor = 1;
  Game.Shadows = true;
  PickedName = -1;
  MakeArena(40, false);
  Map.WaterPlane = true;
  // A pixel inside a shadow, where two regions' triangles met in a corner inside an edge.
  const TViewCamera camera{30, 57, 0.941438675f, -9.22785854f};
  const EdgeLikeness likeness =
      CompareAtEdges(Frame(DrawingMode::Batched, camera), Frame(DrawingMode::OneByOne, camera));
  EXPECT_LE(likeness.differing, kWidth * kHeight / 1000);
  EXPECT_EQ(likeness.awayFromEdges, 0);
}

TEST_F(SceneBatchesPictures, WithoutBufferObjectsTheClientArraysDrawTheSamePictures) {
  Game.TimeFactor = 0;
  PickedName = -1;
  MakeArena(60, false, true);
  const TViewCamera cameras[] = {{84, 90, 0, 0}, {40, 35, 6, -9}, {20, 60, -12, 15}};
  std::vector<std::vector<std::uint8_t>> withBuffers;
  for (const TViewCamera& camera : cameras) {
    withBuffers.push_back(Frame(DrawingMode::Batched, camera));
  }
  for (const char* hidden : {"glBindBuffer", "glMultiDrawArrays"}) {
    const TMap map = Map;
    EndScene();
    render::HideGLExtensionEntryPoints({hidden});
    StartScene();
    Map = map;
    EXPECT_NE(render::GLFeatureAvailable(render::GLFeature::BufferObjects),
              std::string(hidden) == "glBindBuffer");
    for (std::size_t i = 0; i < std::size(cameras); ++i) {
      EXPECT_EQ(Frame(DrawingMode::Batched, cameras[i]), withBuffers[i]) << hidden << " " << i;
    }
  }
}

TEST_F(SceneBatchesPictures, AnEditBuildsAndSendsOnlyTheChunkItTouchesAndTheShadowsItCasts) {
  Game.TimeFactor = 0;
  Game.Shadows = true;
  PickedName = -1;
  MakeArena(40, false, true);
  const TViewCamera camera{56, 90, 0, 0};
  Frame(DrawingMode::Batched, camera);
  const scene::detail::TMeshCounts before = scene::detail::MeshCounts();
  Frame(DrawingMode::Batched, camera);
  EXPECT_EQ(scene::detail::MeshCounts().builds, before.builds) << "nothing changed";
  EXPECT_EQ(scene::detail::MeshCounts().uploadedVertices, before.uploadedVertices);
  EXPECT_EQ(scene::detail::MeshCounts().shadowRegions, before.shadowRegions);

  TFieldType& cell = Map.Fields[19][21];
  cell.FieldType = 2;
  cell.Texture = "crate";
  const std::vector<std::uint8_t> batched = Frame(DrawingMode::Batched, camera);
  const scene::detail::TMeshCounts after = scene::detail::MeshCounts();
  EXPECT_EQ(after.builds, before.builds + 1);
  // One chunk's vertices of the 25 in view, in its old place or in a new one at the end.
  EXPECT_GT(after.uploadedVertices, before.uploadedVertices);
  EXPECT_LT(after.uploadedVertices - before.uploadedVertices, before.uploadedVertices / 10);
  // The regions the chunk casts into, of the 64 around the map.
  EXPECT_GE(after.shadowRegions - before.shadowRegions, 1u);
  EXPECT_LE(after.shadowRegions - before.shadowRegions, 9u);
  const EdgeLikeness likeness = CompareAtEdges(batched, Frame(DrawingMode::OneByOne, camera));
  EXPECT_LE(likeness.differing, kWidth * kHeight / 1000);
  EXPECT_EQ(likeness.awayFromEdges, 0);
}

// The editor's turned and top-down views: the batched drawing's sides and shadows follow the eye
// wherever it looks from.
TEST_F(SceneBatchesPictures, AtTurnedAndTopDownCamerasToo) {
  struct Case {
    const char* what;
    bool shadows, mirror, topDown;
  };
  const Case cases[] = {{"turned", false, false, false},
                        {"turned, shadows", true, false, false},
                        {"turned, mirror", false, true, false},
                        {"from above", false, false, true},
                        {"from above, shadows", true, false, true}};
  std::mt19937 random(29);
  std::uniform_int_distribution<int> tilt(2, 9);
  std::uniform_real_distribution<float> turn(0, 360);
  std::uniform_real_distribution<float> scroll(-10, 10);
  std::uniform_real_distribution<float> cellPixels(3, 30);
  Game.TimeFactor = 1;
  PickedName = -1;
  MakeArena(40, true);
  for (const Case& c : cases) {
    Game.Shadows = c.shadows;
    Map.Mirror = c.mirror;
    for (const float quarter : {37.0f, 90.0f, 180.0f, turn(random)}) {
      TViewCamera camera{30, tilt(random) * 10, scroll(random), scroll(random), quarter};
      camera.TopDown = c.topDown;
      camera.CellPixels = cellPixels(random);
      const std::vector<std::uint8_t> oneByOne = Frame(DrawingMode::OneByOne, camera);
      const EdgeLikeness likeness = CompareAtEdges(Frame(DrawingMode::Batched, camera), oneByOne);
      std::ostringstream where;
      where.precision(9);
      where << c.what << ", turn " << camera.Turn << " tilt " << camera.Tilt << " cell "
            << camera.CellPixels;
      EXPECT_LE(likeness.differing, kWidth * kHeight / 1000) << where.str();
      EXPECT_EQ(likeness.awayFromEdges, 0) << where.str();
    }
  }
}

}  // namespace
