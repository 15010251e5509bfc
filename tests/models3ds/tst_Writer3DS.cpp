/*
 * Checks the 3DS writer byte by byte. The first two tests build small chunks and compare them with
 * hex written out by hand, which fixes the header layout, the length rule and the number formats.
 * The scene test then relies on that chunk builder to assemble the file expected from Write3DS, so
 * a fault in the builder should be looked for in the first tests. The last test compares a saved
 * file with the bytes Write3DS returns for the same scene.
 */
#include "models3ds/Const3DS.h"
#include "models3ds/Writer3DS.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Turns each byte into two digits, high half first, so a mismatch prints readably even for zero
// bytes. The cast to unsigned char matters: a negative char would shift to a negative index into
// digits.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

TEST(Writer3DS, ChunkLengthCountsHeaderDataAndChildren) {
  // The inner chunk is 6 + 4 = 10 bytes (0A). The outer one adds 2 for the U16 and 3 for "ab" with
  // its closing zero, giving 21, or 15 in hex, stored low byte first.
  const std::string bytes =
      Chunk3DS(0x4D4D).U16(0x0102).Add(Chunk3DS(0x0002).U32(3)).Str("ab").Bytes();
  EXPECT_EQ(Hex(bytes),
            "4D4D"
            "15000000"  // 6 + 2 + 10 + 3
            "0201"
            "02000A00000003000000"
            "616200");
}

TEST(Writer3DS, ForcedLengthAndRawBytes) {
  // The forced length replaces the field and nothing else: it reads 3 although 8 bytes are
  // written.
  EXPECT_EQ(Hex(Chunk3DS(0x4110).Raw("\x01\x02").ForceLength(3).Bytes()), "1041030000000102");
  EXPECT_EQ(Hex(Chunk3DS(0x0031).F32(1.0f).Bytes()),
            "3100"
            "0A000000"
            "0000803F");
}

TEST(Writer3DS, SceneWritesVersionsMaterialAndMesh) {
  Scene3DS scene;
  scene.fileVersion = 3;
  scene.meshVersion = 2;
  // The green value 0.5 becomes 0.5 * 255 = 127.5 and is expected as 128, so cutting off the
  // fraction would fail.
  scene.materials.push_back({.name = "M", .diffuse = {1.0f, 0.5f, 0.0f}, .texture = "t.bmp"});
  Mesh3DS& mesh = scene.meshes.emplace_back();
  mesh.name = "O";
  mesh.hidden = true;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh.faces = {{0, 1, 2}};
  // Without the matrix, the mesh chunk holds just the point and face arrays.
  mesh.writeMatrix = false;
  const std::string bytes = Write3DS(scene);

  const std::string expectedMaterial =
      Chunk3DS(chunk3ds::kMatEntry)
          .Add(Chunk3DS(chunk3ds::kMatName).Str("M"))
          .Add(Chunk3DS(chunk3ds::kMatAmbient).Add(Chunk3DS(chunk3ds::kColor24).U8(0).U8(0).U8(0)))
          .Add(Chunk3DS(chunk3ds::kMatDiffuse)
                   .Add(Chunk3DS(chunk3ds::kColor24).U8(255).U8(128).U8(0)))
          .Add(Chunk3DS(chunk3ds::kMatSpecular).Add(Chunk3DS(chunk3ds::kColor24).U8(0).U8(0).U8(0)))
          .Add(Chunk3DS(chunk3ds::kMatShininess).Add(Chunk3DS(chunk3ds::kIntPercentage).I16(0)))
          .Add(Chunk3DS(chunk3ds::kMatTransparency).Add(Chunk3DS(chunk3ds::kIntPercentage).I16(0)))
          .Add(Chunk3DS(chunk3ds::kMatTexMap)
                   .Add(Chunk3DS(chunk3ds::kIntPercentage).I16(100))
                   .Add(Chunk3DS(chunk3ds::kMatMapName).Str("t.bmp")))
          .Bytes();
  // The hidden mark is an empty chunk ahead of the mesh. The face record carries a fourth word, 0,
  // after its three indices.
  const std::string expectedObject =
      Chunk3DS(chunk3ds::kNamedObject)
          .Str("O")
          .Add(Chunk3DS(chunk3ds::kObjHidden))
          .Add(Chunk3DS(chunk3ds::kNTriObject)
                   .Add(Chunk3DS(chunk3ds::kPointArray)
                            .U16(3)
                            .F32(0)
                            .F32(0)
                            .F32(0)
                            .F32(1)
                            .F32(0)
                            .F32(0)
                            .F32(0)
                            .F32(1)
                            .F32(0))
                   .Add(Chunk3DS(chunk3ds::kFaceArray).U16(1).U16(0).U16(1).U16(2).U16(0)))
          .Bytes();
  const std::string expected = Chunk3DS(chunk3ds::kMain3DS)
                                   .Add(Chunk3DS(chunk3ds::kM3DVersion).U32(3))
                                   .Add(Chunk3DS(chunk3ds::kMData)
                                            .Add(Chunk3DS(chunk3ds::kMeshVersion).U32(2))
                                            .Raw(expectedMaterial)
                                            .Raw(expectedObject))
                                   .Bytes();
  EXPECT_EQ(Hex(bytes), Hex(expected));
}

TEST(Writer3DS, SaveWritesTheBytes) {
  testsupport::TempDir dir;
  Scene3DS scene;
  ASSERT_TRUE(Save3DS(dir.File("a.3ds"), scene));
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("a.3ds")), Write3DS(scene));
  // Saving does not create a missing folder; it reports failure through the return value.
  EXPECT_FALSE(Save3DS(dir.File("missing/a.3ds"), scene));
}

}  // namespace
