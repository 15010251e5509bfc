#pragma once

// Small 3DS fixtures made by code, shared by the reader and model tests.

#include "models3ds/Const3DS.h"
#include "models3ds/File3DS.h"
#include "models3ds/Writer3DS.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace fixtures3ds {

inline std::unique_ptr<TFile3DS> Open(const std::string& bytes) {
  return TFile3DS::FromBytes(bytes, "fixture.3ds");
}

// A file of one root 0x4D4D holding one scene-data chunk with the given children.
inline std::string SceneWith(const std::vector<Chunk3DS>& children) {
  Chunk3DS data(chunk3ds::kMData);
  for (const Chunk3DS& child : children) {
    data.Add(child);
  }
  return Chunk3DS(chunk3ds::kMain3DS).Add(data).Bytes();
}

// A named object holding a triangle mesh with the given children.
inline Chunk3DS MeshObject(const std::string& name, const std::vector<Chunk3DS>& meshChildren) {
  Chunk3DS mesh(chunk3ds::kNTriObject);
  for (const Chunk3DS& child : meshChildren) {
    mesh.Add(child);
  }
  return Chunk3DS(chunk3ds::kNamedObject).Str(name).Add(mesh);
}

inline Chunk3DS Points(int count) {
  Chunk3DS chunk(chunk3ds::kPointArray);
  chunk.U16(static_cast<uint16_t>(count));
  for (int i = 0; i < count; ++i) {
    chunk.F32(static_cast<float>(i)).F32(0.0f).F32(static_cast<float>(i % 2));
  }
  return chunk;
}

// Unit cube: 8 corners, 12 triangles wound counter-clockwise seen from outside.
inline Mesh3DS Cube() {
  Mesh3DS cube;
  cube.name = "Cube";
  cube.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                   {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  cube.faces = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
  return cube;
}

// Runs `action`, which must fail with E3DSError carrying `message` after one error sound.
inline void ExpectError3DS(const std::function<void()>& action, const QString& message) {
  testsupport::MessageRecorder recorder;
  try {
    action();
    ADD_FAILURE() << "no E3DSError raised";
  } catch (const E3DSError& error) {
    EXPECT_EQ(error.Message(), message);
    EXPECT_EQ(recorder.Beeps(), 1);
  }
}

inline void ExpectError3DS(const std::function<void()>& action, const char* message) {
  ExpectError3DS(action, QString::fromLatin1(message));
}

}  // namespace fixtures3ds
