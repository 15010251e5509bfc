// Display-list compilation, loading and drawing, checked call by call on a recording GL table.
#include "models3ds/FusewickLoad3DS.h"
#include "render/FusewickTextureManager.h"
#include "tests/models3ds/Fixtures3DS.h"
#include "tests/support/OpenGLRecorder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {

using namespace fixtures3ds;

// A call as GLCall::ToString shows it.
std::string C(const char* name, std::initializer_list<double> args = {},
              std::initializer_list<double> data = {}) {
  // Nine significant digits tell two different floats apart, and whole values print without a
  // decimal point, so a GL enum passed as a double comes out as a plain integer.
  const auto number = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return std::string(text);
  };
  std::string out = std::string(name) + "(";
  bool first = true;
  for (const double a : args) {
    out += (first ? "" : ", ") + number(a);
    first = false;
  }
  out += ")";
  // An empty data list adds nothing, not even empty brackets: C("f", {1, 2}, {5}) gives "f(1, 2)
  // [5]" and C("f") gives "f()".
  if (data.size() > 0) {
    out += " [";
    first = true;
    for (const double d : data) {
      out += (first ? "" : ", ") + number(d);
      first = false;
    }
    out += "]";
  }
  return out;
}

// The text keeps name, arguments, data and order of the calls, so one vector comparison checks
// them all and a failure prints readable calls.
std::vector<std::string> Lines(const render::GLRecorder& recorder) {
  std::vector<std::string> lines;
  for (const render::GLCall& call : recorder.Calls()) {
    lines.push_back(call.ToString());
  }
  return lines;
}

// An empty material leaves the mesh without a material group; otherwise one group of that name
// holds face 0.
Mesh3DS Triangle(const std::string& name, const std::string& material = {}) {
  Mesh3DS mesh;
  mesh.name = name;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh.faces = {{0, 1, 2}};
  if (!material.empty()) {
    mesh.materialGroups = {{material, {0}}};
  }
  return mesh;
}

// The calls expected at the head of a mesh list. Pointer arguments are expected as 0, since real
// addresses differ between runs; the indices are checked through the bracketed data of the draw
// call.
std::vector<std::string> MeshListStart(double list, GLenum frontFace) {
  return {C("glGenLists", {1}),
          C("glNewList", {list, GL_COMPILE}),
          C("glFrontFace", {static_cast<double>(frontFace)}),
          C("glVertexPointer", {3, GL_FLOAT, 0, 0}),
          C("glEnableClientState", {GL_VERTEX_ARRAY}),
          C("glNormalPointer", {GL_FLOAT, 0, 0}),
          C("glEnableClientState", {GL_NORMAL_ARRAY}),
          C("glDisableClientState", {GL_TEXTURE_COORD_ARRAY})};
}

// These calls reset client arrays, culling, blending and colour, so that one mesh does not affect
// the next. Lighting and texturing are not among them.
std::vector<std::string> MeshListEnd() {
  return {C("glDisableClientState", {GL_VERTEX_ARRAY}),
          C("glDisableClientState", {GL_NORMAL_ARRAY}),
          C("glDisableClientState", {GL_TEXTURE_COORD_ARRAY}),
          C("glDisable", {GL_CULL_FACE}),
          C("glDisable", {GL_BLEND}),
          C("glColor3f", {1, 1, 1}),
          C("glEndList")};
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// The model's own list takes id 1 before the meshes take 2 and 3, yet it is compiled last, because
// OpenGL does not allow one glNewList inside another.
TEST(BuildModelLists, CompilesMeshListsAndTheModelList) {
  Scene3DS scene;
  scene.materials = {
      {.name = "Glass", .ambient = {0, 0, 1}, .diffuse = {1, 0, 0}, .transparency = 0.25f}};
  Mesh3DS hidden = Triangle("hidden", "Glass");
  hidden.hidden = true;
  scene.meshes = {Triangle("shown", "Glass"), hidden};
  const auto file = Open(Write3DS(scene));
  render::GLRecorder recorder;
  EXPECT_EQ(BuildModelLists(*file, false, 1.0f), 1u);

  std::vector<std::string> expected = {C("glGenLists", {1})};
  for (const double list : {2, 3}) {
    Append(expected, MeshListStart(list, GL_CCW));
    // Diffuse goes to glColor3f and glMaterialfv, ambient to the later glColor4f, and transparency
    // is the alpha of the last two. The blend factors are swapped against the usual pair: at alpha
    // 0.25 the material weighs 0.75 and the background 0.25.
    Append(expected,
           {C("glDisable", {GL_ALPHA_TEST}), C("glDisable", {GL_TEXTURE_2D}),
            C("glColor3f", {1, 0, 0}),
            C("glMaterialfv", {GL_FRONT, GL_AMBIENT_AND_DIFFUSE, 0}, {1, 0, 0, 0.25}),
            C("glEnable", {GL_BLEND}), C("glBlendFunc", {GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA}),
            C("glTexEnvi", {GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE}),
            C("glColor4f", {0, 0, 1, 0.25}),
            C("glDrawElements", {GL_TRIANGLES, 3, GL_UNSIGNED_INT, 0}, {0, 1, 2})});
    Append(expected, MeshListEnd());
  }
  // The hidden mesh has its list but the model does not call it.
  Append(expected, {C("glNewList", {1, GL_COMPILE}), C("glRotatef", {90, -1, 0, 0}),
                    C("glScalef", {0.0085f, 0.0085f, 0.0085f}), C("glCallList", {2}),
                    C("glEnable", {GL_TEXTURE_2D}), C("glEndList")});
  EXPECT_EQ(Lines(recorder), expected);
}

TEST(BuildModelLists, ShadowListIsFlatTranslucentBlack) {
  Scene3DS scene;
  scene.fileVersion = 1;
  scene.meshVersion = 2;
  scene.meshes = {Triangle("a")};
  const auto file = Open(Write3DS(scene));
  render::GLRecorder recorder;
  // The third argument becomes the alpha of the black, and 0.4 with the blend function below keeps
  // 60 % of what lies behind.
  EXPECT_EQ(BuildModelLists(*file, true, 0.4f), 1u);
  std::vector<std::string> expected = {C("glGenLists", {1})};
  Append(expected, MeshListStart(2, GL_CW));
  // Lighting goes off here, and neither MeshListEnd nor the model list turns it on again, so it
  // stays off after a shadow is drawn.
  Append(expected, {C("glDisable", {GL_TEXTURE_2D}), C("glDisable", {GL_LIGHTING}),
                    C("glColor4f", {0, 0, 0, 0.4f}), C("glEnable", {GL_BLEND}),
                    C("glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}),
                    C("glDrawElements", {GL_TRIANGLES, 3, GL_UNSIGNED_INT, 0}, {0, 1, 2})});
  Append(expected, MeshListEnd());
  Append(expected, {C("glNewList", {1, GL_COMPILE}), C("glRotatef", {90, -1, 0, 0}),
                    C("glScalef", {0.0085f, 0.0085f, 0.0085f}), C("glCallList", {2}),
                    C("glEnable", {GL_TEXTURE_2D}), C("glEndList")});
  EXPECT_EQ(Lines(recorder), expected);
}

struct BlendCase {
  const char* what;
  std::optional<float> transparency;  // none: a file without materials
  bool blends;
  float colour;  // red of glColor3f
};

class MaterialBlending : public testing::TestWithParam<BlendCase> {};

TEST_P(MaterialBlending, OnlyAlphaBelowOneBlends) {
  const BlendCase& b = GetParam();
  Scene3DS scene;
  // Material and group must come and go together, as the group refers to the material by name.
  if (b.transparency) {
    scene.materials = {{.name = "m", .diffuse = {1, 1, 1}, .transparency = *b.transparency}};
  }
  scene.meshes = {Triangle("a", b.transparency ? "m" : "")};
  const auto file = Open(Write3DS(scene));
  render::GLRecorder recorder;
  BuildModelLists(*file, false, 1.0f);
  EXPECT_EQ(recorder.CountOf("glBlendFunc"), b.blends ? 1 : 0) << b.what;
  // The first glColor3f carries the group's colour, the second is the reset to white at the end of
  // the list. The assertion ends the test before a shorter result is indexed.
  ASSERT_EQ(recorder.CallsOf("glColor3f").size(), 2u);
  EXPECT_EQ(recorder.CallsOf("glColor3f")[0].args,
            (std::vector<double>{b.colour, b.colour, b.colour}));
}

// Transparency 0 still blends, but with the swapped factors the material weighs 1 - 0 = 1 and
// looks opaque. At 1 blending stays off. A file without materials draws in mid grey.
INSTANTIATE_TEST_SUITE_P(Cases, MaterialBlending,
                         testing::Values(BlendCase{"opaque by 0", 0.0f, true, 1.0f},
                                         BlendCase{"quarter", 0.25f, true, 1.0f},
                                         BlendCase{"full", 1.0f, false, 1.0f},
                                         BlendCase{"no materials", std::nullopt, false, 0.5f}));

TEST(BuildModelLists, TexturedGroupsBindThroughTheRegistry) {
  testsupport::TempDir dir;
  QImage picture(4, 4, QImage::Format_RGB888);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(QString::fromStdString(dir.File("wood.bmp")), "BMP"));
  Scene3DS scene;
  // Registered (by its short name) and unknown texture names.
  scene.materials = {{.name = "known", .texture = "ModelTestWood.jpg"},
                     {.name = "unknown", .texture = "nowhere.jpg"}};
  Mesh3DS mesh = Triangle("a");
  // Both groups name face 0, so one triangle serves both texture cases. The known one comes first,
  // which makes it the first draw found below.
  mesh.materialGroups = {{"known", {0}}, {"unknown", {0}}};
  mesh.texCoords = {{0, 0}, {1, 0}, {0, 1}};
  scene.meshes = {mesh};
  const auto file = Open(Write3DS(scene));

  // The recorder has to exist before AddTexture so that the GL calls for the texture go to it;
  // Clear then drops them and leaves the list calls alone to be compared.
  render::GLRecorder recorder;
  render::TextureManager->AddTexture(dir.File("wood.bmp"), "ModelTestWood", false);
  const GLuint texture = render::TextureManager->TextureIds().back();
  recorder.Clear();
  BuildModelLists(*file, false, 1.0f);
  const std::vector<std::string> lines = Lines(recorder);
  const auto draw = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("glDrawElements");
  });
  ASSERT_NE(draw, lines.end());
  // The slice runs from four calls before the first draw to the one after it, six in all: the
  // texture and alpha test are set up ahead of the draw, and texturing goes off right behind it.
  EXPECT_EQ(std::vector<std::string>(draw - 4, draw + 2),
            (std::vector<std::string>{
                C("glBindTexture", {GL_TEXTURE_2D, static_cast<double>(texture)}),
                C("glEnable", {GL_ALPHA_TEST}), C("glAlphaFunc", {GL_GREATER, 0.1f}),
                C("glEnable", {GL_TEXTURE_2D}),
                C("glDrawElements", {GL_TRIANGLES, 3, GL_UNSIGNED_INT, 0}, {0, 1, 2}),
                C("glDisable", {GL_TEXTURE_2D})}));
  // The coordinates are set once for the mesh, not once for each of its two groups.
  EXPECT_EQ(recorder.CountOf("glTexCoordPointer"), 1);
  EXPECT_EQ(recorder.CallsOf("glEnableClientState").back().args,
            (std::vector<double>{GL_TEXTURE_COORD_ARRAY}));
  // Neither group takes the plain-colour path, which calls glMaterialfv in the first test, so an
  // unregistered texture name does not fall back to it.
  EXPECT_EQ(recorder.CountOf("glMaterialfv"), 0);
}

TEST(BuildModelLists, FileWithoutUsableMeshes) {
  render::GLRecorder recorder;
  EXPECT_EQ(BuildModelLists(*Open(Write3DS(Scene3DS{})), false, 1.0f), 0u);
  EXPECT_TRUE(recorder.Calls().empty());

  // A mesh of two vertices is left out: the model list calls nothing.
  Scene3DS scene;
  Mesh3DS line = Triangle("line");
  line.vertices.pop_back();
  // Corner 2 would point past the two remaining vertices and make the reader refuse the file, so
  // the face goes too.
  line.faces.clear();
  scene.meshes = {line};
  // The result is still a list id, as the file does have a mesh. The single glGenLists is the
  // model list's; the two-point mesh gets none.
  EXPECT_EQ(BuildModelLists(*Open(Write3DS(scene)), false, 1.0f), 1u);
  EXPECT_EQ(recorder.CountOf("glCallList"), 0);
  EXPECT_EQ(recorder.CountOf("glGenLists"), 1);
}

// Models and ModelNames are globals, so they are emptied before and after each test. Each test
// also has its own recorder, on which list ids start at 1.
class LoadModelTest : public testing::Test {
 protected:
  void SetUp() override {
    Models.clear();
    ModelNames.clear();
  }
  void TearDown() override {
    Models.clear();
    ModelNames.clear();
  }
  testsupport::TempDir dir;
  render::GLRecorder recorder;
};

TEST_F(LoadModelTest, LoadsBothListsAndDrawsByName) {
  Scene3DS scene;
  scene.meshes = {Triangle("a")};
  ASSERT_TRUE(Save3DS(dir.File("Bomb.3ds"), scene));
  TModel3DS& model = Models.emplace_back();
  LoadModel(model, dir.File("Bomb.3ds"));
  EXPECT_EQ(model.Name, "Bomb.3ds");
  EXPECT_EQ(model.DisplayList, 1u);
  // Ids are handed out in order: 1 for the model, 2 for its mesh, 3 for the shadow, with the
  // shadow's mesh after that.
  EXPECT_EQ(model.ShadowList, 3u);
  EXPECT_EQ(ModelNames, (std::vector<std::string>{"Bomb.3ds"}));

  recorder.Clear();
  // Case does not matter and the extension may be left out, but a different extension or an empty
  // name makes no GL call. Push and pop surround the list because it rotates and scales the
  // current matrix.
  DrawModel("bomb", false);
  DrawModel("BOMB.3DS", true);
  DrawModel("bomb.obj", false);
  DrawModel("", false);
  EXPECT_EQ(Lines(recorder),
            (std::vector<std::string>{C("glPushMatrix"), C("glCallList", {1}), C("glPopMatrix"),
                                      C("glPushMatrix"), C("glCallList", {3}), C("glPopMatrix")}));
}

TEST_F(LoadModelTest, MissingAndBrokenFilesLeaveTheModelUnchanged) {
  TModel3DS model;
  LoadModel(model, dir.File("none.3ds"));
  EXPECT_EQ(model.Name, "");
  // One face with corners 0, 1 and 7 on three vertices: valid indices end at 2, so the file is
  // refused before a name or list id is stored.
  testsupport::WriteFileBytes(
      dir.File("bad.3ds"),
      SceneWith(
          {MeshObject("m", {Points(3), Chunk3DS(0x4120).U16(1).U16(0).U16(1).U16(7).U16(0)})}));
  ExpectError3DS([&] { LoadModel(model, dir.File("bad.3ds")); }, messages3ds::kInvalidChunk);
  EXPECT_EQ(model.DisplayList, 0u);
  EXPECT_EQ(model.Name, "");
  EXPECT_TRUE(ModelNames.empty());
}

}  // namespace
