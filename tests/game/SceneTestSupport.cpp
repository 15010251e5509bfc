/*
 * Builds the surroundings in which scene tests draw and turns recorded GL calls into data they can
 * compare. The renderer works on globals, so the fixtures swap in known values when they are built
 * and put the old ones back when they are destroyed. Textures go through real TGA files into the
 * texture manager, which makes GL calls, so a recorder or a context must be in place first.
 * SceneRecording then clears that setup traffic, and Batches and the name lookups read what a test
 * draws.
 */
#include "tests/game/SceneTestSupport.h"

#include "game/FusewickMapOps.h"
#include "game/ObjectLibrary.h"
#include "game/SceneRenderer.h"
#include "models3ds/FusewickLoad3DS.h"
#include "models3ds/Writer3DS.h"
#include "render/FusewickFX.h"
#include "render/ImageWriters.h"

namespace scenetest {

// The texture coordinate is GL state: it stays in force until the next glTexCoord2f, even across
// glBegin, so s and t live outside the loop. A vertex given outside a glBegin ... glEnd pair is
// dropped.
std::vector<Batch> Batches(const std::vector<render::GLCall>& calls) {
  std::vector<Batch> batches;
  bool open = false;
  double s = 0;
  double t = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const render::GLCall& call = calls[i];
    const std::string_view name = call.name;
    if (name == "glBegin") {
      batches.push_back(Batch{static_cast<GLenum>(call.args[0]), {}, i});
      open = true;
    } else if (name == "glEnd") {
      open = false;
    } else if (name == "glTexCoord2f") {
      s = call.args[0];
      t = call.args[1];
    } else if (name == "glVertex3f" && open) {
      batches.back().vertices.push_back(Vertex{call.args[0], call.args[1], call.args[2], s, t});
    }
  }
  return batches;
}

// The manager and the map are moved out, not copied, so both globals are assigned anew before
// anything uses them. The selection is not saved, only cleared.
SceneGlobals::SceneGlobals()
    : mSavedManager(std::move(render::TextureManager)),
      mSavedMap(std::move(Map)),
      mSavedGame(Game),
      mSavedPicked(PickedName),
      mSavedShowObjects(ShowObjects) {
  render::TextureManager = std::make_unique<render::TTextureManager>();
  Map = TMap{};
  Game = TFusewickGame{};
  PickedName = -1;
  SelectedField = nullptr;
  SelectedX = 0;
  SelectedZ = 0;
  ShowObjects = true;
  ParticleSystem.reset();
}

// Replacing the manager destroys the one made for the test, so the GL table it used must still be
// current here.
SceneGlobals::~SceneGlobals() {
  render::TextureManager = std::move(mSavedManager);
  Map = std::move(mSavedMap);
  Game = mSavedGame;
  PickedName = mSavedPicked;
  ShowObjects = mSavedShowObjects;
  SelectedField = nullptr;
  ParticleSystem.reset();
}

// The globals come last because their texture manager belongs to the context made current just
// before.
HeadlessScene::HeadlessScene(int width, int height)
    : mDevice(render::GLDevice::Headless(width, height)),
      mContext(render::CreateGLContext(*mDevice, {render::TRCOption::DoubleBuffered}, 32, 24, 8, 0,
                                       0, 0)) {
  render::ActivateGLContext(*mDevice, *mContext);
  mGlobals = std::make_unique<SceneGlobals>();
}

// The reverse order of construction: the globals go while the context is still current, then the
// loop also undoes activations a test left behind, and only then is the context deleted.
HeadlessScene::~HeadlessScene() {
  mGlobals.reset();
  while (render::ActivationCount() > 0) {
    render::DeactivateGLContext();
  }
  render::DeleteGLContext(mContext);
}

void SceneGlobals::RegisterTextures(const std::vector<SolidTexture>& textures) {
  for (const SolidTexture& texture : textures) {
    render::PixelBuffer image;
    image.width = 4;
    image.height = 4;
    image.format = GL_RGBA;
    // 4 x 4 pixels of four bytes each, 64 bytes in all.
    for (int i = 0; i < 16; ++i) {
      image.pixels.insert(image.pixels.end(), texture.rgba.begin(), texture.rgba.end());
    }
    render::TgaOptions options;
    options.bitsPerPixel = 32;
    const std::string path = mDir.File(texture.name + ".tga");
    render::WriteImageFile(path, render::EncodeTga(image, options));
    render::TextureManager->AddTexture(path, texture.name, false);
  }
}

ModelListReset::ModelListReset() {
  Models.clear();
  ModelNames.clear();
}

ModelListReset::~ModelListReset() {
  Models.clear();
  ModelNames.clear();
}

bool WriteTriangleModel(const std::string& path) {
  Scene3DS scene;
  Mesh3DS& mesh = scene.meshes.emplace_back();
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh.faces = {{0, 1, 2}};
  return Save3DS(path, scene);
}

// Needs a current GL table, since the state calls go straight to it. The drawing mode is left as
// it is.
void StartBatchedScene(const std::string& folder) {
  Models.clear();
  ModelNames.clear();
  LoadObjectFolder(folder);
  const GLApi& gl = GL();
  gl.glEnable(GL_TEXTURE_2D);
  gl.glEnable(GL_DEPTH_TEST);
  gl.glDepthFunc(GL_LESS);
  gl.glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void EndBatchedScene() {
  SetDrawingMode(DrawingMode::Batched);
  Models.clear();
  ModelNames.clear();
}

// Resizes the global Map and sets only the type and texture of its cells; their other fields stay
// as SetMapSize leaves them.
void MakeMap(std::int32_t n, std::uint8_t fieldType, const std::string& texture) {
  SetMapSize(Map, n);
  for (auto& column : Map.Fields) {
    for (TFieldType& cell : column) {
      cell.FieldType = fieldType;
      cell.Texture = texture;
    }
  }
}

// Registration has to come before Clear, or the texture uploads would stand in front of the calls
// a test looks at.
void SceneRecording::SetUp() {
  mGlobals.RegisterTextures({{"stone", {128, 128, 128, 255}},
                             {"wall", {200, 0, 0, 255}},
                             {"grass", {0, 200, 0, 255}},
                             {"sky", {0, 0, 200, 255}},
                             {"bombable", {255, 255, 0, 255}},
                             {"player1", {255, 0, 255, 255}},
                             {"player3", {0, 255, 255, 255}},
                             {"bomb", {10, 10, 10, 255}},
                             {"range", {20, 20, 20, 255}},
                             {"speed", {30, 30, 30, 255}},
                             {"skull", {40, 40, 40, 255}},
                             {"wasser2", {0, 0, 255, 255}},
                             {"explosion", {255, 128, 0, 255}},
                             {"caust0", {255, 255, 255, 255}},
                             {"caust1", {255, 255, 255, 255}}});
  SetDrawingMode(DrawingMode::OneByOne);
  mRecorder.Clear();
}

void SceneRecording::TearDown() { SetDrawingMode(DrawingMode::Batched); }

// Relies on TextureIds and Names running in parallel. An id the manager does not know gives a
// readable mark instead of a failure, for example "?7" for id 7.
std::string SceneRecording::NameOf(GLuint id) const {
  const auto& ids = render::TextureManager->TextureIds();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == id) {
      return render::TextureManager->Names()[i];
    }
  }
  return "?" + std::to_string(id);
}

std::vector<std::string> SceneRecording::BoundNames() const {
  std::vector<std::string> names;
  for (const render::GLCall& call : mRecorder.CallsOf("glBindTexture")) {
    // The arguments of glBindTexture are the target and then the texture id.
    names.push_back(NameOf(static_cast<GLuint>(call.args[1])));
  }
  return names;
}

void SceneRecording::EnterSelectionMode() { GL().glRenderMode(GL_SELECT); }

// The indices count all recorded calls, as Batch::firstCall does, so the two can be compared to
// check the order of drawing.
std::vector<std::size_t> SceneRecording::IndicesOf(std::string_view name) const {
  std::vector<std::size_t> found;
  const auto& calls = mRecorder.Calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].name == name) {
      found.push_back(i);
    }
  }
  return found;
}

}  // namespace scenetest
