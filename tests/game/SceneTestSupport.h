#pragma once

// Fixtures for the scene renderer's tests: clean globals, a texture registry of small solid
// textures, and readers that turn a recorded call stream into quads and bound names.

#include "game/FusewickGlobal.h"
#include "render/FusewickTextureManager.h"
#include "render/GLContext.h"
#include "tests/support/OpenGLRecorder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace scenetest {

struct Vertex {
  double x, y, z;  // position
  double s, t;     // texture coordinate given before it
  friend bool operator==(const Vertex&, const Vertex&) = default;
};

// One glBegin ... glEnd with its vertices, and where it starts in the call list.
struct Batch {
  GLenum mode = 0;
  std::vector<Vertex> vertices;
  std::size_t firstCall = 0;
};
std::vector<Batch> Batches(const std::vector<render::GLCall>& calls);

// A solid-coloured texture to register (RGBA bytes).
struct SolidTexture {
  std::string name;
  std::array<std::uint8_t, 4> rgba;
};

// Puts the renderer's globals into a known state and restores what it replaced: Map, Game,
// PickedName (-1), SelectedField, ShowObjects (true), ParticleSystem (none), TextureManager (a
// fresh, empty one).
class SceneGlobals {
 public:
  SceneGlobals();
  ~SceneGlobals();
  SceneGlobals(const SceneGlobals&) = delete;
  SceneGlobals& operator=(const SceneGlobals&) = delete;

  // Writes each texture as a 4 x 4 TGA (32-bit, so alpha counts) and registers it with the current
  // GL table (a recorder or a real context).
  void RegisterTextures(const std::vector<SolidTexture>& textures);

 private:
  testsupport::TempDir mDir;
  std::unique_ptr<render::TTextureManager> mSavedManager;
  TMap mSavedMap;
  TFusewickGame mSavedGame;
  std::int32_t mSavedPicked = 0;
  bool mSavedShowObjects = false;
};

// A headless context of the given size, made current, with the renderer's globals in a known state;
// at the end the globals are restored, every activation undone and the context deleted.
class HeadlessScene {
 public:
  HeadlessScene(int width, int height);
  ~HeadlessScene();
  HeadlessScene(const HeadlessScene&) = delete;
  HeadlessScene& operator=(const HeadlessScene&) = delete;

  SceneGlobals& Globals() { return *mGlobals; }

 private:
  std::unique_ptr<render::GLDevice> mDevice;
  std::unique_ptr<render::GLContext> mContext;
  std::unique_ptr<SceneGlobals> mGlobals;
};

// Empties the model list (Models, ModelNames) at creation and again at the end, so that each
// test starts and leaves it clean.
class ModelListReset {
 public:
  ModelListReset();
  ~ModelListReset();
  ModelListReset(const ModelListReset&) = delete;
  ModelListReset& operator=(const ModelListReset&) = delete;
};

// Writes a 3DS file of one triangle, without material.
bool WriteTriangleModel(const std::string& path);

// For the tests of the batched drawing: the models of `folder` loaded into an empty model list,
// and the main view's start-up state (texturing, depth test, perspective hint).
void StartBatchedScene(const std::string& folder);
// Back to the batched drawing, the model list empty.
void EndBatchedScene();

// A map of n x n cells, all of one field type and texture.
void MakeMap(std::int32_t n, std::uint8_t fieldType, const std::string& texture);

// Recording fixture: globals as above, textures registered under the recorder, then the
// recording cleared so that tests see only their own calls. The scene is drawn cell by cell, in
// the drawing order the batched drawing is checked against (tst_SceneBatches).
class SceneRecording : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Names bound through glBindTexture, in order, via the registry's ids.
  std::vector<std::string> BoundNames() const;
  std::string NameOf(GLuint id) const;
  void EnterSelectionMode();
  // Indices of calls with this name.
  std::vector<std::size_t> IndicesOf(std::string_view name) const;
  std::vector<Batch> Quads() const { return Batches(mRecorder.Calls()); }

  // The recorder outlives the globals, so the registry's textures are deleted into the recording.
  render::GLRecorder mRecorder;
  SceneGlobals mGlobals;
};

}  // namespace scenetest
