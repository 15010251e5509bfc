// The pick on the CPU against the selection pass it replaces, on a real headless context.
#include "game/ViewPick.h"

#include "game/FusewickMapOps.h"
#include "game/ObjectLibrary.h"
#include "game/ViewFrame.h"
#include "models3ds/FusewickLoad3DS.h"
#include "models3ds/Writer3DS.h"
#include "platform/FloatingPoint.h"
#include "render/GLContext.h"
#include "tests/game/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <utility>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// A lumpy object that reaches below the ground, above the blocks and into the neighbouring cells.
Scene3DS MakeCrystal(std::uint32_t seed) {
  // A fixed seed gives the same shape on every run, so a disagreement between the two picks can be
  // reproduced.
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> across(-90, 90);
  std::uniform_real_distribution<float> up(-25, 210);
  Scene3DS scene;
  Mesh3DS& mesh = scene.meshes.emplace_back();
  mesh.name = "Crystal";
  for (int i = 0; i < 60; ++i) {
    mesh.vertices.push_back({across(random), across(random), up(random)});
  }
  // The faces form a strip over consecutive vertices: 60 vertices give 58 triangles, from 0, 1, 2
  // to 57, 58, 59. The sum i + 2 is computed as int, so the 16-bit counter does not wrap in the
  // comparison.
  for (std::uint16_t i = 0; i + 2 < 60; ++i) {
    mesh.faces.push_back({i, static_cast<std::uint16_t>(i + 1), static_cast<std::uint16_t>(i + 2)});
  }
  return scene;
}

// Every kind of cell the selection pass draws: floors, water, blocks, bombable blocks, empty cells
// and unknown codes, objects, start points, items and explosions.
void MakeMixedMap(std::int32_t n, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> percent(0, 99);
  // Starts from a default map, so nothing of the previous case, its mirror flag included, carries
  // over.
  Map = TMap{};
  SetMapSize(Map, n);
  for (auto& column : Map.Fields) {
    for (TFieldType& cell : column) {
      const int kind = percent(random);
      cell.Texture = "stone";
      // The thresholds cut 0 to 99 into shares: 40 percent type 0, 15 each types 1 and 2, 8 type
      // 3, 17 type 4 and 5 the unknown code 9. A draw of 72, for example, passes 70 and gives 3.
      cell.FieldType = kind < 40   ? 0
                       : kind < 55 ? 1
                       : kind < 70 ? 2
                       : kind < 78 ? 3
                       : kind < 95 ? 4
                                   : 9;
      // A second draw, independent of the field type, so extras can land on any kind of field. 0
      // to 7 give an object, 8 to 15 a special, never both in one cell.
      const int extra = percent(random);
      if (extra < 8) {
        // "Spike" lacks the extension and differs in case from the saved spike.3ds, a spelling
        // FindModel resolves. "missing.3ds" is not among the files SetUp saves, so a cell naming
        // an absent model is compared too.
        cell.Object = extra < 4 ? "crystal.3ds" : extra < 7 ? "Spike" : "missing.3ds";
      } else if (extra < 16) {
        // The remainder is 0 to 9, so the special is 1 to 10: a draw of 37 gives 8.
        cell.Special = static_cast<std::uint8_t>(1 + percent(random) % 10);
      }
    }
  }
}

// Provides the context and the two models that MakeMixedMap places. SelectionPass gives the
// reference answer by drawing, and WindowOf aims at chosen ground points through the view's own
// matrices. Both read the global Map, so a test fills it first.
class ViewPickAgreement : public testing::Test {
 protected:
  void SetUp() override {
    platform::MaskFloatingPointExceptions();
    mScene = std::make_unique<scenetest::HeadlessScene>(kWidth, kHeight);
    // A fatal assertion ends SetUp and GoogleTest then skips the test body, so nothing is compared
    // with a model file missing.
    ASSERT_TRUE(Save3DS(mDir.File("crystal.3ds"), MakeCrystal(7)));
    ASSERT_TRUE(Save3DS(mDir.File("spike.3ds"), MakeCrystal(11)));
    // The lists are global: emptied first, they hold only this folder's models when the count is
    // checked.
    Models.clear();
    ModelNames.clear();
    LoadObjectFolder(mDir.Path());
    ASSERT_EQ(Models.size(), 2u);
    SetViewProjection(kWidth, kHeight);
  }

  void TearDown() override {
    // The models go while the context still exists; the scene is released last.
    Models.clear();
    ModelNames.clear();
    mScene.reset();
  }

  // The window position (y from the top) of a point on the ground for `camera`.
  std::pair<int, int> WindowOf(const TViewCamera& camera, double x, double z) {
    // Lets the view code set its matrices and reads them back, so the point is projected as the
    // frame draws it. The matrices stay changed afterwards; SelectionPass sets the projection
    // again for itself.
    const GLApi& gl = GL();
    SetViewProjection(camera, kWidth, kHeight);
    SetViewCamera(camera, static_cast<std::int32_t>(Map.Fields.size()));
    GLdouble modelView[16];
    GLdouble projection[16];
    gl.glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    gl.glGetDoublev(GL_PROJECTION_MATRIX, projection);
    const GLint viewport[4] = {0, 0, kWidth, kHeight};
    GLdouble wx = 0;
    GLdouble wy = 0;
    GLdouble wz = 0;
    gl.gluProject(x, 0, z, modelView, projection, viewport, &wx, &wy, &wz);
    // GL counts window y from the bottom, the picks from the top: a wy of 60.7 is cut to 60 and
    // gives 180. A ground point out of view gives a position outside the window, which both picks
    // then receive alike.
    return {static_cast<int>(wx), kHeight - static_cast<int>(wy)};
  }

  // The frame must be drawn between the making of the pick and Finish, which reads the result. The
  // tests take a result of 0 or more as a hit.
  std::int32_t SelectionPass(const TViewCamera& camera, int x, int y) {
    SetViewProjection(camera, kWidth, kHeight);
    TViewPick pick(x, y, kWidth, kHeight, camera);
    DrawViewFrame(camera, kWidth, kHeight);
    return pick.Finish();
  }

  testsupport::TempDir mDir;
  std::unique_ptr<scenetest::HeadlessScene> mScene;
};

TEST_F(ViewPickAgreement, GivesTheSelectionPassCellEverywhere) {
  struct Case {
    std::int32_t size;
    bool mirror;
    bool objects;
  };
  const Case cases[] = {{1, false, true},  {6, false, true},  {6, true, true},
                        {17, false, true}, {17, true, false}, {40, false, true}};
  std::mt19937 random(5);
  std::uniform_int_distribution<int> tilt(1, 9);
  std::uniform_int_distribution<int> distance(1, 20);
  std::uniform_real_distribution<float> scroll(-6, 6);
  std::uniform_int_distribution<int> px(0, kWidth - 1);
  std::uniform_int_distribution<int> py(0, kHeight - 1);
  int compared = 0;
  int hits = 0;
  for (const Case& c : cases) {
    // The size is also the seed, so two cases of one size have the same cells and differ only in
    // mirroring or objects.
    MakeMixedMap(c.size, static_cast<std::uint32_t>(c.size));
    Map.Mirror = c.mirror;
    ShowObjects = c.objects;
    for (int view = 0; view < 12; ++view) {
      // Distances run from 5 to 100 in fives and tilts from 10 to 90 in tens. Braces evaluate the
      // draws from left to right, which keeps the sequence fixed.
      const TViewCamera camera{distance(random) * 5, tilt(random) * 10, scroll(random),
                               scroll(random)};
      for (int point = 0; point < 16; ++point) {
        // Half anywhere in the view, half on cell corners and edges, where neighbours tie.
        auto [x, y] = std::pair{px(random), py(random)};
        if (point % 2 == 1) {
          std::uniform_int_distribution<int> line(0, c.size * 2);
          std::tie(x, y) = WindowOf(camera, line(random) / 2.0, line(random) / 2.0);
        }
        const std::int32_t expected = SelectionPass(camera, x, y);
        EXPECT_EQ(PickCellName(Map, camera, x, y, kWidth, kHeight), expected)
            << "size " << c.size << " mirror " << c.mirror << " camera " << camera.Distance << "/"
            << camera.Tilt << "/" << camera.ScrollX << "/" << camera.ScrollZ << " at " << x << ","
            << y;
        ++compared;
        hits += expected >= 0 ? 1 : 0;
      }
    }
  }
  // Guards against an empty agreement: if both picks missed everywhere, each comparison above
  // would pass. Of 6 x 12 x 16 = 1152 points more than 384 must hit.
  EXPECT_GT(hits, compared / 3) << "many points lie on the map";
}

// The same over cameras turned about the vertical axis (free turns and quarters) and from above,
// turned or not, at any cell size: the pick follows the view wherever it looks from.
TEST_F(ViewPickAgreement, GivesTheSelectionPassCellAtTurnedAndTopDownCameras) {
  struct Case {
    std::int32_t size;
    bool mirror;
    bool topDown;
  };
  const Case cases[] = {{6, false, false}, {17, true, false}, {40, false, false},
                        {6, false, true},  {17, true, true},  {40, false, true}};
  std::mt19937 random(29);
  std::uniform_int_distribution<int> tilt(1, 9);
  std::uniform_int_distribution<int> distance(1, 20);
  std::uniform_real_distribution<float> scroll(-6, 6);
  std::uniform_real_distribution<float> freeTurn(0, 360);
  std::uniform_real_distribution<float> cellPixels(2, 40);
  std::uniform_int_distribution<int> px(0, kWidth - 1);
  std::uniform_int_distribution<int> py(0, kHeight - 1);
  const float turns[] = {37, 90, 180, 270, 0};
  int compared = 0;
  int hits = 0;
  for (const Case& c : cases) {
    MakeMixedMap(c.size, static_cast<std::uint32_t>(c.size + 1));
    Map.Mirror = c.mirror;
    ShowObjects = true;
    for (int view = 0; view < 12; ++view) {
      TViewCamera camera{distance(random) * 5, tilt(random) * 10, scroll(random), scroll(random)};
      // Views 0 to 4 take the listed turns, so the quarters are met exactly; views 5 to 11 draw a
      // free one.
      camera.Turn = view < static_cast<int>(std::size(turns)) ? turns[view] : freeTurn(random);
      camera.TopDown = c.topDown;
      // At 2 pixels a cell a map of 40 cells is 80 pixels wide and lies within the view; at 40 it
      // is 1600 and reaches far beyond it.
      camera.CellPixels = cellPixels(random);
      for (int point = 0; point < 16; ++point) {
        auto [x, y] = std::pair{px(random), py(random)};
        if (point % 2 == 1) {
          std::uniform_int_distribution<int> line(0, c.size * 2);
          std::tie(x, y) = WindowOf(camera, line(random) / 2.0, line(random) / 2.0);
        }
        const std::int32_t expected = SelectionPass(camera, x, y);
        EXPECT_EQ(PickCellName(Map, camera, x, y, kWidth, kHeight), expected)
            << "size " << c.size << " top-down " << c.topDown << " turn " << camera.Turn
            << " camera " << camera.Distance << "/" << camera.Tilt << "/" << camera.ScrollX << "/"
            << camera.ScrollZ << "/" << camera.CellPixels << " at " << x << "," << y;
        ++compared;
        hits += expected >= 0 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(hits, compared / 3) << "many points lie on the map";
}

// The selection pass made Mesa keep memory for every pick; the CPU pick keeps none.
TEST_F(ViewPickAgreement, MemoryStaysFlatOverTenThousandPicks) {
  MakeMixedMap(64, 64);
  Map.Mirror = true;
  const TViewCamera camera{40, 60, 0, 0};
  std::mt19937 random(9);
  std::uniform_int_distribution<int> px(0, kWidth - 1);
  std::uniform_int_distribution<int> py(0, kHeight - 1);
  // Keeps the greatest result: still -1 at the end would mean that no pick had met the map and the
  // measurement had shown little.
  std::int32_t anyHit = -1;
  const auto pick = [&] {
    anyHit = std::max(anyHit, PickCellName(Map, camera, px(random), py(random), kWidth, kHeight));
  };
  // Warm-up, so that memory taken once on first use is already counted in `before`.
  for (int i = 0; i < 100; ++i) {
    pick();
  }
  const std::size_t before = testsupport::HeapInUse();
  for (int i = 0; i < 10000; ++i) {
    pick();
  }
  const std::size_t after = testsupport::HeapInUse();
  // The allowance is less than half a byte a pick, so a single byte kept by each of the 10000
  // would fail. The difference is printed only on failure, when `after` is the larger, so the
  // unsigned subtraction does not wrap.
  EXPECT_LE(after, before + 4096) << "grew by " << after - before << " bytes";
  EXPECT_GE(anyHit, 0);
}

}  // namespace
