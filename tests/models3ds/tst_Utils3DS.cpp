/*
 * Builds 3DS files in memory and checks what the reader makes of them, good files and broken ones
 * alike. The bytes come from hand-nested chunks or from a Scene3DS given to Write3DS; Open turns
 * them into a file object whose Materials() and Objects() hand out decoded records by index. Some
 * faults show while opening and others when a record is requested, so the table of malformed files
 * states the point for each case. A last test damages a good file at random and accepts either a
 * normal read or one of the reader's own errors.
 */
#include "models3ds/Const3DS.h"
#include "models3ds/File3DS.h"
#include "models3ds/Writer3DS.h"
#include "tests/models3ds/Fixtures3DS.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using namespace fixtures3ds;
namespace c = chunk3ds;

Chunk3DS Colour(uint16_t id, uint8_t r, uint8_t g, uint8_t b) {
  return Chunk3DS(id).U8(r).U8(g).U8(b);
}

// Wraps one material entry in a scene and reads it back. The record is returned by value because
// the file that owns it is gone when the function returns.
TMaterial3DS ReadOne(const Chunk3DS& entry) {
  const auto file = Open(SceneWith({entry}));
  EXPECT_EQ(file->Materials().Count(), 1);
  return file->Materials().Material(0);
}

TEST(Utils3DSMaterials, ColoursPercentagesAndTextureMap) {
  const TMaterial3DS m =
      ReadOne(Chunk3DS(c::kMatEntry)
                  .Add(Chunk3DS(c::kMatName).Str("Stone"))
                  .Add(Chunk3DS(c::kMatAmbient).Add(Colour(c::kColor24, 255, 0, 51)))
                  // Float colour first, then the 24-bit colour, then the linear one, which wins.
                  .Add(Chunk3DS(c::kMatDiffuse)
                           .Add(Chunk3DS(c::kColorF).F32(0.9f).F32(0.9f).F32(0.9f))
                           .Add(Colour(c::kColor24, 10, 20, 30))
                           .Add(Colour(c::kLinColor24, 0, 255, 102)))
                  .Add(Chunk3DS(c::kMatSpecular).Add(Colour(c::kColor24, 0, 0, 255)))
                  .Add(Chunk3DS(c::kMatShininess).Add(Chunk3DS(c::kFloatPercentage).F32(0.75f)))
                  .Add(Chunk3DS(c::kMatShin2Pct).Add(Chunk3DS(c::kIntPercentage).I16(10)))
                  .Add(Chunk3DS(c::kMatTransparency).Add(Chunk3DS(c::kIntPercentage).I16(50)))
                  .Add(Chunk3DS(c::kMatTexMap)
                           .Add(Chunk3DS(c::kIntPercentage).I16(100))
                           .Add(Chunk3DS(c::kMatMapName).Str("stone.jpg"))
                           .Add(Chunk3DS(0xA351).U16(0))));
  EXPECT_EQ(m.Name, "Stone");
  EXPECT_FLOAT_EQ(m.Ambient.R, 1.0f);
  EXPECT_FLOAT_EQ(m.Ambient.G, 0.0f);
  // A byte channel is divided by 255: 51 reads as 0.2 here, and 102 as 0.4 in the diffuse blue.
  EXPECT_FLOAT_EQ(m.Ambient.B, 0.2f);
  EXPECT_FLOAT_EQ(m.Diffuse.R, 0.0f);
  EXPECT_FLOAT_EQ(m.Diffuse.G, 1.0f);
  EXPECT_FLOAT_EQ(m.Diffuse.B, 0.4f);
  EXPECT_FLOAT_EQ(m.Specular.B, 1.0f);
  // A float percentage is taken as it stands, while a whole one is divided by 100, so 50 becomes
  // 0.5 for the transparency.
  EXPECT_FLOAT_EQ(m.Shininess, 0.75f);
  EXPECT_FLOAT_EQ(m.Transparency, 0.5f);
  EXPECT_EQ(m.TextureMap.Name, "stone.jpg");
}

TEST(Utils3DSMaterials, TransparencyNegationFollowsFileOrder) {
  // The marker acts on what has been read before it: after the percentage it turns 0.5 into -0.5,
  // ahead of it the percentage is stored later and stays 0.5.
  const auto material = [](bool markerFirst) {
    Chunk3DS entry(c::kMatEntry);
    entry.Add(Chunk3DS(c::kMatName).Str("glass"));
    if (markerFirst) {
      entry.Add(Chunk3DS(c::kMatXpFallIn));
    }
    entry.Add(Chunk3DS(c::kMatTransparency).Add(Chunk3DS(c::kIntPercentage).I16(50)));
    if (!markerFirst) {
      entry.Add(Chunk3DS(c::kMatXpFallIn));
    }
    return ReadOne(entry);
  };
  EXPECT_FLOAT_EQ(material(false).Transparency, -0.5f);
  EXPECT_FLOAT_EQ(material(true).Transparency, 0.5f);
}

TEST(Utils3DSMaterials, MissingPiecesReadAsZero) {
  // The sub-chunks are present but empty, and the name chunk is absent; both read as zero or an
  // empty string, not as an error.
  const TMaterial3DS m = ReadOne(Chunk3DS(c::kMatEntry)
                                     .Add(Chunk3DS(c::kMatDiffuse))
                                     .Add(Chunk3DS(c::kMatShininess))
                                     .Add(Chunk3DS(c::kMatTexMap)));
  EXPECT_EQ(m.Name, "");
  EXPECT_FLOAT_EQ(m.Diffuse.G, 0.0f);
  EXPECT_FLOAT_EQ(m.Shininess, 0.0f);
  EXPECT_EQ(m.TextureMap.Name, "");
}

TEST(Utils3DSMaterials, EntriesOfSceneDataOrOfAMaterialLibrary) {
  const auto entry = [](const char* name) {
    return Chunk3DS(c::kMatEntry).Add(Chunk3DS(c::kMatName).Str(name));
  };
  // Entries are the first 0xAFFF and its later 0xAFFF siblings only.
  const auto scene = Open(SceneWith(
      {Chunk3DS(c::kMeshVersion).U32(3), entry("a"), Chunk3DS(0x0100).U32(0), entry("b")}));
  ASSERT_EQ(scene->Materials().Count(), 2);
  EXPECT_EQ(scene->Materials().Material(1).Name, "b");

  // In a library file the entries sit directly under the root chunk.
  const auto library = Open(Chunk3DS(c::kMLibMagic).Add(entry("x")).Add(entry("y")).Bytes());
  ASSERT_EQ(library->Materials().Count(), 2);
  EXPECT_EQ(library->Materials().Material(0).Name, "x");
}

TEST(Utils3DSMeshes, DecodesEveryField) {
  Scene3DS scene;
  Mesh3DS& mesh = scene.meshes.emplace_back();
  mesh.name = "Pyramid";
  mesh.hidden = true;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // One pair for each vertex, as the reader refuses a mesh with coordinates for just some of them.
  mesh.texCoords = {{0, 0}, {1, 0}, {0, 1}, {0.5f, 0.5f}};
  mesh.faces = {{0, 1, 2}, {0, 1, 3}, {1, 2, 3}};
  mesh.faceFlags = {7, 0, 3};
  mesh.smoothGroups = {1, 6, 0};
  // Group A lists its faces out of order to show that the order is kept, and the empty group B
  // must survive as a group of zero faces.
  mesh.materialGroups = {{"A", {2, 0}}, {"B", {}}};
  // Adding an element may move the first mesh in memory, so the reference above is not used after
  // this line.
  Mesh3DS& other = scene.meshes.emplace_back();
  other.name = "Other";
  other.vertices = {{0, 0, 0}};
  const auto file = Open(Write3DS(scene));
  ASSERT_EQ(file->Objects().MeshCount(), 2);

  const TMesh3DS& m = file->Objects().Mesh(0);
  EXPECT_EQ(m.Name, "Pyramid");
  EXPECT_TRUE(m.Hidden);
  EXPECT_EQ(m.VertexCount, 4);
  EXPECT_FLOAT_EQ(m.Vertices[3].Z, 1.0f);
  EXPECT_EQ(m.TexVertexCount, 4);
  EXPECT_FLOAT_EQ(m.TexVertices[3].U, 0.5f);
  ASSERT_EQ(m.FaceCount, 3);
  EXPECT_EQ(m.Faces[2].V1, 1);
  EXPECT_EQ(m.Faces[2].V3, 3);
  EXPECT_EQ(m.Faces[0].Flag, 7);
  EXPECT_EQ(m.SmoothGroups, (std::vector<uint32_t>{1, 6, 0}));
  ASSERT_EQ(m.MaterialGroupCount, 2);
  EXPECT_EQ(m.MaterialGroups[0].Name, "A");
  EXPECT_EQ(m.MaterialGroups[0].FaceIndex, (std::vector<uint16_t>{2, 0}));
  EXPECT_EQ(m.MaterialGroups[1].NFaces, 0);
  EXPECT_FLOAT_EQ(m.LocalMatrix[0], 1.0f);
  EXPECT_FLOAT_EQ(m.LocalMatrix[1], 0.0f);

  const TMesh3DS& o = file->Objects().Mesh(1);
  EXPECT_EQ(o.Name, "Other");
  EXPECT_FALSE(o.Hidden);
  // A mesh without a smoothing list has an empty one, not a zero for each face.
  EXPECT_TRUE(o.SmoothGroups.empty());
  EXPECT_EQ(o.MaterialGroupCount, 0);
  // The record is kept: a second request gives the same one.
  EXPECT_EQ(&file->Objects().Mesh(1), &o);
}

// --- Malformed files: every one is refused with the invalid-structure error. ---

struct MalformedCase {
  const char* what;
  // A function, so that the bytes are built when the case runs and not while the table is set up.
  std::function<std::string()> bytes;
  bool failsOnOpen;  // else on the mesh or material request
};

// googletest prints a parameter through this operator, so a failing case shows its description.
std::ostream& operator<<(std::ostream& out, const MalformedCase& m) { return out << m.what; }

// Each face takes 8 bytes, three corners and a flag of 0. Nested chunks such as material groups
// can be added to the result, since they follow the face list.
Chunk3DS Faces(std::initializer_list<std::array<uint16_t, 3>> faces) {
  Chunk3DS chunk(c::kFaceArray);
  chunk.U16(static_cast<uint16_t>(faces.size()));
  for (const auto& f : faces) {
    chunk.U16(f[0]).U16(f[1]).U16(f[2]).U16(0);
  }
  return chunk;
}

Chunk3DS Deep(int depth) {
  Chunk3DS chunk(c::kKfData);
  // Starts with one chunk and wraps it depth times, so Deep(40) is 41 chunks inside each other.
  for (int i = 0; i < depth; ++i) {
    chunk = Chunk3DS(c::kKfData).Add(chunk);
  }
  return chunk;
}

// A chunk starts with a 2-byte id and a 4-byte length that counts this header too, so a length
// below 6 cannot be right.
const MalformedCase kMalformed[] = {
    {"root length below 6", [] { return Chunk3DS(c::kMain3DS).ForceLength(5).Bytes() + "x"; },
     true},
    {"child length below 6",
     [] { return SceneWith({Chunk3DS(c::kMeshVersion).U32(3).ForceLength(4)}); }, true},
    {"child beyond its parent",
     [] {
       // The inner chunk is 6 + 4 = 10 bytes long but claims 11, one more than its parent holds.
       // The zeros after the root give the file enough bytes, so it is the parent's end that is
       // passed and not the file's.
       return Chunk3DS(c::kMain3DS)
                  .Add(Chunk3DS(c::kMData).Add(Chunk3DS(0x0100).U32(0).ForceLength(11)))
                  .Bytes() +
              std::string(16, '\0');
     },
     true},
    {"header cut by the parent's end", [] { return Chunk3DS(c::kMain3DS).Raw("abc").Bytes(); },
     true},
    {"unterminated object name", [] { return SceneWith({Chunk3DS(c::kNamedObject).Raw("abc")}); },
     true},
    {"object name of 256 characters",
     [] { return SceneWith({Chunk3DS(c::kNamedObject).Str(std::string(256, 'n'))}); }, true},
    {"fixed-size chunk too short", [] { return SceneWith({Chunk3DS(c::kMeshVersion).U16(3)}); },
     true},
    {"face count beyond the face list",
     [] {
       // Two faces need 16 bytes and only 2 follow the count. This shows on opening, as nested
       // chunks begin where the face list ends.
       return SceneWith({MeshObject("m", {Points(3), Chunk3DS(c::kFaceArray).U16(2).U16(0)})});
     },
     true},
    {"nesting deeper than any real file", [] { return SceneWith({Deep(40)}); }, true},
    {"vertex count beyond the chunk",
     [] {
       // Two vertices need 24 bytes, and 12 follow the count.
       return SceneWith({MeshObject("m", {Chunk3DS(c::kPointArray).U16(2).F32(0).F32(0).F32(0)})});
     },
     false},
    {"texture count beyond the chunk",
     [] {
       return SceneWith({MeshObject("m", {Points(1), Chunk3DS(c::kTexVerts).U16(1).F32(0)})});
     },
     false},
    {"corner at VertexCount",
     [] {
       // Three vertices allow corners 0 to 2, so 3 is the first index out of range.
       return SceneWith({MeshObject("m", {Points(3), Faces({{0, 1, 3}})})});
     },
     false},
    {"corner without vertices",
     [] {
       // Without a point array even corner 0 has nothing to refer to.
       return SceneWith({MeshObject("m", {Faces({{0, 0, 0}})})});
     },
     false},
    {"material-group face at FaceCount",
     [] {
       // The mesh has one face, so 0 is the sole valid index and the group's 1 is just past it.
       return SceneWith({MeshObject(
           "m",
           {Points(3), Faces({{0, 1, 2}}).Add(Chunk3DS(c::kMshMatGroup).Str("x").U16(1).U16(1))})});
     },
     false},
    {"material-group count beyond the chunk",
     [] {
       // The group announces two faces but holds one index.
       return SceneWith({MeshObject(
           "m",
           {Points(3), Faces({{0, 1, 2}}).Add(Chunk3DS(c::kMshMatGroup).Str("x").U16(2).U16(0))})});
     },
     false},
    {"unterminated material-group name",
     [] {
       return SceneWith({MeshObject(
           "m", {Points(3), Faces({{0, 1, 2}}).Add(Chunk3DS(c::kMshMatGroup).Raw("xy"))})});
     },
     false},
    {"smoothing list shorter than the faces",
     [] {
       // Two faces need two 4-byte smoothing values, 8 bytes, and the chunk has 6.
       return SceneWith({MeshObject(
           "m", {Points(3),
                 Faces({{0, 1, 2}, {2, 1, 0}}).Add(Chunk3DS(c::kSmoothGroup).U32(1).U16(0))})});
     },
     false},
    {"texture coordinates for some vertices",
     [] {
       // The chunk is complete in itself; the fault is that it has two pairs for three vertices.
       return SceneWith({MeshObject(
           "m", {Points(3), Chunk3DS(c::kTexVerts).U16(2).F32(0).F32(0).F32(0).F32(0)})});
     },
     false},
    {"unterminated material name",
     [] { return SceneWith({Chunk3DS(c::kMatEntry).Add(Chunk3DS(c::kMatName).Raw("wood"))}); },
     true},
    {"linear colour of two bytes",
     [] {
       // A 24-bit colour needs three bytes, one for each channel.
       return SceneWith({Chunk3DS(c::kMatEntry)
                             .Add(Chunk3DS(c::kMatAmbient).Add(Chunk3DS(c::kLinColor24).U16(0)))});
     },
     false},
};

class Utils3DSMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(Utils3DSMalformed, IsRefusedWithTheInvalidStructureError) {
  const MalformedCase& m = GetParam();
  const std::string bytes = m.bytes();
  if (m.failsOnOpen) {
    ExpectError3DS([&] { Open(bytes); }, messages3ds::kInvalidChunk);
    return;
  }
  // Opening stands outside the expected error, so a case marked as failing later cannot pass by
  // failing here.
  const auto file = Open(bytes);
  ExpectError3DS(
      [&] {
        // Requesting a record is what decodes it, so all materials and meshes are visited to reach
        // the fault wherever it lies.
        for (int i = 0; i < file->Materials().Count(); ++i) {
          file->Materials().Material(i);
        }
        for (int i = 0; i < file->Objects().MeshCount(); ++i) {
          file->Objects().Mesh(i);
        }
      },
      messages3ds::kInvalidChunk);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utils3DSMalformed, testing::ValuesIn(kMalformed));

TEST(Utils3DSMalformed, LimitsThatStillRead) {
  // The counterparts of two refused cases: a name of 255 characters reads where 256 fails, and
  // nesting by Deep(20) reads where Deep(40) fails.
  const auto file = Open(
      SceneWith({MeshObject(std::string(255, 'n'), {Points(3), Faces({{0, 1, 2}})}), Deep(20)}));
  EXPECT_EQ(file->Objects().Mesh(0).Name.size(), 255u);
}

// Damaged copies of a good file: each one reads or fails with one of the reader's errors.
TEST(Utils3DSMalformed, DamagedFilesFailCleanly) {
  Scene3DS scene;
  scene.materials.push_back({.name = "m", .texture = "t.bmp"});
  Mesh3DS cube = Cube();
  // Smoothing, material groups and texture coordinates are filled in so that the damage can also
  // hit those lists, with sizes that match the cube.
  cube.smoothGroups.assign(cube.faces.size(), 1);
  cube.materialGroups = {{"m", {0, 1, 2}}};
  cube.texCoords.assign(cube.vertices.size(), {0.5f, 0.5f});
  scene.meshes.push_back(cube);
  const std::string good = Write3DS(scene);
  // The fixed seed gives the same damaged files on each run, so a failure can be repeated.
  std::mt19937 random(7);
  testsupport::MessageRecorder quiet;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = good;
    // Goes through 1, 2, 3 and 4 changes in turn: round 3 makes four, round 4 starts again at one.
    const int changes = 1 + round % 4;
    for (int i = 0; i < changes; ++i) {
      // The cast keeps the low 8 bits. A byte may be hit twice or get its old value back, so some
      // copies can still be good files, which is why a normal read also passes.
      bytes[random() % bytes.size()] = static_cast<char>(random());
    }
    // The two empty handlers accept the reader's own errors. Another exception type leaves the
    // test body and fails the test.
    try {
      const auto file = Open(bytes);
      for (int i = 0; i < file->Materials().Count(); ++i) {
        file->Materials().Material(i);
      }
      for (int i = 0; i < file->Objects().MeshCount(); ++i) {
        file->Objects().Mesh(i);
      }
    } catch (const E3DSError&) {
    } catch (const EStreamReadError&) {
    }
  }
}

}  // namespace
