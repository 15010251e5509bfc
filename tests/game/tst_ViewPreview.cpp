// The previews on a real headless context: a changed cell shows its new texture and field type
// translucent over the old, its new object as the model itself with every other pixel of it, its
// new start point; the map itself stays as it is.
#include "game/ViewPreview.h"

#include "game/FusewickMapOps.h"
#include "game/ObjectLibrary.h"
#include "game/ViewFrame.h"
#include "models3ds/FusewickLoad3DS.h"
#include "models3ds/Writer3DS.h"
#include "tests/game/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int kSize = 96;

using Rgb = std::array<int, 3>;

// A box of 40 x 40 x 60 model units on the cell's centre.
Scene3DS MakePost() {
  Scene3DS scene;
  Mesh3DS& mesh = scene.meshes.emplace_back();
  mesh.name = "Post";
  for (int i = 0; i < 8; ++i) {
    mesh.vertices.push_back({(i & 1) != 0 ? 20.0f : -20.0f, (i & 2) != 0 ? 20.0f : -20.0f,
                             (i & 4) != 0 ? 60.0f : 0.0f});
  }
  const std::uint16_t faces[][3] = {{4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4}, {2, 3, 7},
                                    {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 3, 7}, {1, 7, 5}};
  for (const auto& face : faces) {
    mesh.faces.push_back({face[0], face[1], face[2]});
  }
  return scene;
}

class ViewPreview : public testing::Test {
 protected:
  void SetUp() override {
    mScene = std::make_unique<scenetest::HeadlessScene>(kSize, kSize);
    mScene->Globals().RegisterTextures({{"grass", {0, 160, 0, 255}},
                                        {"brick", {200, 40, 40, 255}},
                                        {"sky", {0, 0, 200, 255}},
                                        {"player2", {250, 250, 0, 255}}});
    ASSERT_TRUE(Save3DS(mDir.File("post.3ds"), MakePost()));
    LoadObjectFolder(mDir.Path());
    ASSERT_EQ(Models.size(), 1u);
    scenetest::MakeMap(5, fieldtype::kFloor, "grass");
    Map.Background = "sky";
    SetUpViewContext();
    Game.Shadows = false;
  }

  void TearDown() override { mScene.reset(); }

  std::vector<std::uint8_t> Frame(const std::vector<TCellPreview>& previews) {
    TViewCamera camera;
    camera.TopDown = true;
    camera.CellPixels = 18;
    DrawViewFrame(camera, kSize, kSize);
    preview::DrawCellPreviews(previews);
    return ReadViewPixels(kSize, kSize);
  }

  // Cell (x, z) of the 5 x 5 map from above at 18 pixels a cell: its centre pixel.
  static Rgb CellCentre(const std::vector<std::uint8_t>& pixels, int x, int z, int dx = 0,
                        int dy = 0) {
    const int px = kSize / 2 + (x - 2) * 18 + dx;
    const int py = kSize / 2 + (z - 2) * 18 + dy;
    const std::size_t i = (static_cast<std::size_t>(py) * kSize + static_cast<std::size_t>(px)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }

  testsupport::TempDir mDir;
  scenetest::ModelListReset mModels;
  std::unique_ptr<scenetest::HeadlessScene> mScene;
};

TEST_F(ViewPreview, ShowsWhatChangesTranslucentAndLeavesTheMap) {
  const std::vector<std::uint8_t> plain = Frame({});
  const TMap before = Map;
  TFieldType block = FieldAt(Map, 1, 1);
  block.Texture = "brick";
  block.FieldType = fieldtype::kBlock;
  TFieldType post = FieldAt(Map, 3, 1);
  post.Object = "post.3ds";
  TFieldType start = FieldAt(Map, 1, 3);
  start.Special = 2;
  const std::vector<std::uint8_t> shown = Frame({{{1, 1}, FieldAt(Map, 1, 1), block},
                                                 {{3, 1}, FieldAt(Map, 3, 1), post},
                                                 {{1, 3}, FieldAt(Map, 1, 3), start}});
  EXPECT_EQ(Map.Fields, before.Fields);

  // The block's brick over the grass, neither of them alone.
  const Rgb painted = CellCentre(shown, 1, 1);
  EXPECT_GT(painted[0], 60);
  EXPECT_LT(painted[0], 200);
  EXPECT_GT(painted[1], 20);
  // The start point's yellow over the grass.
  EXPECT_GT(CellCentre(shown, 1, 3)[0], 60);
  // The model on every other pixel: of two neighbouring pixels over it, one shows it.
  int modelPixels = 0;
  int grassPixels = 0;
  for (int dx = -3; dx <= 3; ++dx) {
    const Rgb seen = CellCentre(shown, 3, 1, dx);
    (seen == CellCentre(plain, 3, 1, dx) ? grassPixels : modelPixels) += 1;
  }
  EXPECT_GE(modelPixels, 3);
  EXPECT_GE(grassPixels, 3);
  // Cells that do not change look as they did.
  EXPECT_EQ(CellCentre(shown, 3, 3), CellCentre(plain, 3, 3));
  // Without previews the frame is as it was.
  EXPECT_EQ(Frame({}), plain);
}

}  // namespace
