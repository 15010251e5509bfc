// A model and its shadow drawn on a real headless context: pixels and the state left behind.
#include "models3ds/FusewickLoad3DS.h"
#include "render/GLContext.h"
#include "render/OpenGL.h"
#include "tests/models3ds/Fixtures3DS.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using namespace fixtures3ds;

constexpr GLenum kModelviewStackDepth = 0x0BA3;  // GL_MODELVIEW_STACK_DEPTH

class ModelPixels : public testing::Test {
 protected:
  void SetUp() override {
    mDevice = render::GLDevice::Headless(32, 32);
    mContext =
        render::CreateGLContext(*mDevice, {render::TRCOption::DoubleBuffered}, 32, 24, 8, 0, 0, 0);
    render::ActivateGLContext(*mDevice, *mContext);
    Models.clear();
    ModelNames.clear();
  }

  void TearDown() override {
    // The models go while the context is still current, and the context is deactivated before it
    // is deleted.
    Models.clear();
    ModelNames.clear();
    render::DeactivateGLContext();
    render::DeleteGLContext(mContext);
  }

  // A square of 200 file units across, upright after the model's turn, coloured red.
  void LoadSquare(uint32_t meshVersion) {
    Scene3DS scene;
    scene.meshVersion = meshVersion;
    scene.fileVersion = meshVersion;
    scene.materials = {{.name = "red", .diffuse = {1, 0, 0}, .transparency = 1.0f}};
    Mesh3DS& square = scene.meshes.emplace_back();
    // The model list's quarter turn takes file z to view y, so (100, 0, 100) lands at (0.85, 0.85)
    // after scaling by 0.0085. Both faces then run counterclockwise as the viewer sees them.
    square.vertices = {{-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}};
    square.faces = {{0, 1, 2}, {0, 2, 3}};
    square.materialGroups = {{"red", {0, 1}}};
    // A failed assertion here leaves this helper, not the test that called it.
    ASSERT_TRUE(Save3DS(mDir.File("Square.3ds"), scene));
    LoadModel(Models.emplace_back(), mDir.File("Square.3ds"));
    ASSERT_EQ(ModelNames.size(), 1u);
  }

  static void ClearWhite() {
    GL().glViewport(0, 0, 32, 32);
    GL().glMatrixMode(GL_PROJECTION);
    GL().glLoadIdentity();
    GL().glOrtho(-1, 1, -1, 1, -1, 1);
    // DrawModel pushes the current matrix and the list transforms it, so the mode has to be left
    // at GL_MODELVIEW.
    GL().glMatrixMode(GL_MODELVIEW);
    GL().glLoadIdentity();
    GL().glClearColor(1, 1, 1, 1);
    GL().glClear(GL_COLOR_BUFFER_BIT);
  }

  // Coordinates count from the lower left corner; alpha is read but not returned.
  static std::array<int, 3> Pixel(int x, int y) {
    GL().glFinish();
    std::uint8_t rgba[4] = {};
    GL().glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
  }

  static GLint Integer(GLenum name) {
    GLint value = 0;
    GL().glGetIntegerv(name, &value);
    return value;
  }

  static bool Enabled(GLenum cap) { return GL().glIsEnabled(cap) == GL_TRUE; }

  static std::array<float, 4> CurrentColour() {
    std::array<float, 4> colour{};
    GL().glGetFloatv(GL_CURRENT_COLOR, colour.data());
    return colour;
  }

  testsupport::TempDir mDir;
  // Declared before the context, so that the device is destroyed after it.
  std::unique_ptr<render::GLDevice> mDevice;
  std::unique_ptr<render::GLContext> mContext;
};

TEST_F(ModelPixels, ModelDrawsInItsColourAndLeavesItsState) {
  LoadSquare(3);
  ClearWhite();
  // Switched on beforehand so that the check below shows the list turning it off. The square still
  // appears, because its faces are counterclockwise and GL_CCW is the front.
  GL().glEnable(GL_CULL_FACE);
  DrawModel("square", false);
  EXPECT_EQ(Pixel(16, 16), (std::array<int, 3>{255, 0, 0}));
  // 200 units scaled by 0.0085 span 1.7 of the 2 across the view: the corners stay white.
  EXPECT_EQ(Pixel(0, 0), (std::array<int, 3>{255, 255, 255}));

  EXPECT_EQ(Integer(GL_FRONT_FACE), GL_CCW);
  EXPECT_TRUE(Enabled(GL_TEXTURE_2D));
  EXPECT_FALSE(Enabled(GL_BLEND));
  EXPECT_FALSE(Enabled(GL_CULL_FACE));
  EXPECT_FALSE(Enabled(GL_ALPHA_TEST));
  // The closing glColor3f of the mesh list also sets alpha to 1.
  EXPECT_EQ(CurrentColour(), (std::array<float, 4>{1, 1, 1, 1}));
  // Depth 1 means that the push in DrawModel was matched by its pop.
  EXPECT_EQ(Integer(kModelviewStackDepth), 1);
  EXPECT_EQ(GL().glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ModelPixels, ShadowDrawsTranslucentBlackAndLeavesLightingOff) {
  LoadSquare(1);
  ClearWhite();
  // Lighting is off by default, so without this line the check below would pass even if the shadow
  // list left lighting alone.
  GL().glEnable(GL_LIGHTING);
  DrawModel("SQUARE.3DS", true);
  // 40 % black over white.
  const std::array<int, 3> shade = Pixel(16, 16);
  for (const int channel : shade) {
    // Black at alpha 0.4 leaves 255 * 0.6 = 153 in each channel; the tolerance of 1 covers
    // rounding.
    EXPECT_NEAR(channel, 153, 1);
  }
  EXPECT_EQ(Pixel(0, 0), (std::array<int, 3>{255, 255, 255}));

  EXPECT_EQ(Integer(GL_FRONT_FACE), GL_CW);
  EXPECT_FALSE(Enabled(GL_LIGHTING));
  EXPECT_TRUE(Enabled(GL_TEXTURE_2D));
  EXPECT_FALSE(Enabled(GL_BLEND));
  EXPECT_EQ(CurrentColour(), (std::array<float, 4>{1, 1, 1, 1}));
  EXPECT_EQ(GL().glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
