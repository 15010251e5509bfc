/*
 * Builds 3DS files in memory chunk by chunk and checks how TFile3DS reads them. Opening a file
 * parses the chunk tree, and the tests compare its ids in preorder, the release levels, and the
 * errors for short or missing files. Meshes and materials are converted later, when Mesh(i) or
 * Material(i) is called, so a file with a bad entry still opens, and the E3DSError comes at that
 * call.
 */
#include "models3ds/Const3DS.h"
#include "models3ds/File3DS.h"
#include "models3ds/Writer3DS.h"
#include "tests/models3ds/Fixtures3DS.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace fixtures3ds;
namespace c = chunk3ds;

// Node indices run parent before children and siblings in file order, so a plain loop gives the
// preorder.
std::vector<uint16_t> PreorderIds(const TChunkTree3DS& tree) {
  std::vector<uint16_t> ids;
  for (size_t i = 0; i < tree.NodeCount(); ++i) {
    ids.push_back(tree.Node(static_cast<ChunkIndex>(i)).Id);
  }
  return ids;
}

// Bytes that would read as a chunk header if the reader looked for sub-chunks in them.
std::string LooksLikeChunk() { return Chunk3DS(0x0002).U32(1).Bytes(); }

TEST(File3DSTree, SkipsOwnDataByIdAndKeepsFileOrder) {
  // The face list holds a count of 1 and four 16-bit values for that face, so the reader must pass
  // 10 bytes to reach the smoothing chunk. The point list, the light and 0xB010 carry bytes shaped
  // like a chunk with id 0x0002; a second 0x0002 in the result would mean they were searched for
  // children.
  const std::string bytes =
      Chunk3DS(c::kMain3DS)
          .Add(Chunk3DS(c::kM3DVersion).U32(3))
          .Add(Chunk3DS(c::kMData)
                   .Add(Chunk3DS(c::kMeshVersion).U32(3))
                   .Add(Chunk3DS(c::kMatEntry)
                            .Add(Chunk3DS(c::kMatName).Str("m"))
                            .Add(ColorChunk3DS(c::kMatDiffuse, {1, 1, 1})))
                   .Add(Chunk3DS(c::kNamedObject)
                            .Str("obj")
                            .Add(Chunk3DS(c::kNTriObject)
                                     .Add(Chunk3DS(c::kPointArray).U16(0).Raw(LooksLikeChunk()))
                                     .Add(Chunk3DS(c::kFaceArray)
                                              .U16(1)
                                              .U16(0)
                                              .U16(0)
                                              .U16(0)
                                              .U16(0)
                                              .Add(Chunk3DS(c::kSmoothGroup).U32(1)))))
                   .Add(Chunk3DS(c::kNamedObject)
                            .Str("lamp")
                            .Add(Chunk3DS(c::kNDirectLight).Raw(LooksLikeChunk()))))
          .Add(Chunk3DS(c::kKfData)
                   .Add(Chunk3DS(0xB002).Add(Chunk3DS(0xB010).Raw(LooksLikeChunk()))))
          .Bytes();
  const auto file = Open(bytes);
  EXPECT_EQ(PreorderIds(file->Tree()),
            (std::vector<uint16_t>{0x4D4D, 0x0002, 0x3D3D, 0x3D3E, 0xAFFF, 0xA000, 0xA020, 0x0011,
                                   0x4000, 0x4100, 0x4110, 0x4120, 0x4150, 0x4000, 0x4600, 0xB000,
                                   0xB002, 0xB010}));
  // Light and camera objects are no meshes.
  EXPECT_EQ(file->Objects().MeshCount(), 1);
}

TEST(File3DSTree, ExtraDataSectionKeepsOnlyItsEntries) {
  // `last` is the odd entry, and 0x8003 stands behind it. Neither is in the expected ids, so
  // reading the section stops at the odd entry in both cases.
  const auto section = [](const Chunk3DS& last) {
    return Chunk3DS(c::kXData).Add(Chunk3DS(c::kXDataSection)
                                       .Add(Chunk3DS(0x8002).Raw(LooksLikeChunk()))
                                       .Add(Chunk3DS(0x800F).U8(1))
                                       .Add(last)
                                       .Add(Chunk3DS(0x8003)));
  };
  // A foreign id ends the section; an entry running past its end is dropped.
  for (const Chunk3DS& last : {Chunk3DS(0x9000), Chunk3DS(0x8004).ForceLength(200)}) {
    const auto file = Open(SceneWith({section(last)}));
    EXPECT_EQ(PreorderIds(file->Tree()),
              (std::vector<uint16_t>{0x4D4D, 0x3D3D, 0x8000, 0x8001, 0x8002, 0x800F}));
  }
}

TEST(File3DSTree, UnknownRootYieldsNothing) {
  // Unknown data, a length far past the end and a length below the 6 bytes of a chunk header: with
  // an unknown root none of them raises an error.
  for (const std::string& bytes :
       {Chunk3DS(0x1234).Raw("garbage").Bytes(), Chunk3DS(0x1234).ForceLength(0xFFFFFFFF).Bytes(),
        Chunk3DS(0x4D4C).ForceLength(2).Bytes()}) {
    const auto file = Open(bytes);
    EXPECT_EQ(file->Objects().MeshCount(), 0);
    EXPECT_EQ(file->Materials().Count(), 0);
    EXPECT_EQ(file->FileVersion(), TReleaseLevel::NotKnown);
    EXPECT_EQ(file->MeshVersion(), TReleaseLevel::NotKnown);
  }
}

TEST(File3DSTree, ShortFilesFailWithTheStreamReadError) {
  const std::string good = Write3DS(Scene3DS{});
  // Nothing, half a header, one byte less than a header, and a complete file without its last
  // byte. "MM" is the id 0x4D4D, so the root is recognised before the bytes run out.
  for (const std::string& bytes :
       {std::string(), std::string("MM\x10"), good.substr(0, 5), good.substr(0, good.size() - 1)}) {
    EXPECT_THROW(Open(bytes), EStreamReadError) << bytes.size();
  }
}

TEST(File3DSTree, MissingFileRaisesTheInputOutputError) {
  testsupport::TempDir dir;
  EXPECT_THROW(TFile3DS(dir.File("none.3ds")), platform::EInOutError);
  testsupport::WriteFileBytes(dir.File("ok.3ds"), Write3DS(Scene3DS{}));
  EXPECT_EQ(TFile3DS(dir.File("ok.3ds")).FileVersion(), TReleaseLevel::Release3);
}

struct VersionCase {
  uint16_t root;
  // Empty leaves the version chunk out of the file.
  std::optional<uint32_t> fileVersion;
  std::optional<uint32_t> meshVersion;
  TReleaseLevel expectedFile;
  TReleaseLevel expectedMesh;
};

class File3DSVersions : public testing::TestWithParam<VersionCase> {};

TEST_P(File3DSVersions, MapStoredValuesToReleases) {
  const VersionCase& v = GetParam();
  Chunk3DS data(c::kMData);
  if (v.meshVersion) {
    data.Add(Chunk3DS(c::kMeshVersion).U32(*v.meshVersion));
  }
  Chunk3DS root(v.root);
  if (v.fileVersion) {
    root.Add(Chunk3DS(c::kM3DVersion).U32(*v.fileVersion));
  }
  const auto file = Open(root.Add(data).Bytes());
  EXPECT_EQ(file->FileVersion(), v.expectedFile);
  EXPECT_EQ(file->MeshVersion(), v.expectedMesh);
}

constexpr auto R1 = TReleaseLevel::Release1;
constexpr auto R2 = TReleaseLevel::Release2;
constexpr auto R3 = TReleaseLevel::Release3;
constexpr auto NK = TReleaseLevel::NotKnown;

// Under kMain3DS the stored 1, 2 and 3 map to releases, while a missing chunk, 0 and 4 give
// NotKnown. The other two roots do not report the stored file version 1: kCMagic gives release 2,
// and kMLibMagic gives release 3 and no mesh version, although 2 is stored.
INSTANTIATE_TEST_SUITE_P(Cases, File3DSVersions,
                         testing::Values(VersionCase{c::kMain3DS, 2, 3, R2, R3},
                                         VersionCase{c::kMain3DS, 1, 2, R1, R2},
                                         VersionCase{c::kMain3DS, {}, {}, NK, NK},
                                         VersionCase{c::kMain3DS, 4, 0, NK, NK},
                                         VersionCase{c::kCMagic, 1, 2, R2, R2},
                                         VersionCase{c::kMLibMagic, 1, 2, R3, NK}));

TEST(File3DSErrors, WrongObjectTypeForANestedMesh) {
  const std::string bytes =
      SceneWith({Chunk3DS(c::kNamedObject)
                     .Str("deep")
                     .Add(Chunk3DS(c::kKfData).Add(Chunk3DS(c::kNTriObject)))});
  const auto file = Open(bytes);
  // The mesh sits one level too deep, under kKfData, yet still counts; its place is checked when
  // it is read.
  ASSERT_EQ(file->Objects().MeshCount(), 1);
  ExpectError3DS([&] { file->Objects().Mesh(0); }, messages3ds::kWrongObjectType);
}

TEST(File3DSErrors, WrongDatabaseForMeshesOfAMaterialLibrary) {
  const std::string bytes =
      Chunk3DS(c::kMLibMagic).Add(Chunk3DS(c::kMData).Add(MeshObject("m", {Points(3)}))).Bytes();
  const auto file = Open(bytes);
  // The mesh is counted like one in a scene file; the root id makes reading it fail.
  ASSERT_EQ(file->Objects().MeshCount(), 1);
  ExpectError3DS([&] { file->Objects().Mesh(0); }, messages3ds::kWrongDatabase);
}

TEST(File3DSErrors, MaterialChildOutsideTheAcceptedList) {
  // Builds one material entry with a name and an empty extra chunk, so the id alone decides
  // whether it is accepted.
  const auto entry = [](uint16_t extra) {
    return SceneWith(
        {Chunk3DS(c::kMatEntry).Add(Chunk3DS(c::kMatName).Str("m")).Add(Chunk3DS(extra))});
  };
  EXPECT_EQ(Open(entry(0x8005))->Materials().Material(0).Name, "m");
  EXPECT_EQ(Open(entry(c::kMatSelfIllum))->Materials().Material(0).Name, "m");
  const auto file = Open(entry(0xA001));
  ExpectError3DS([&] { file->Materials().Material(0); }, messages3ds::kInvalidChunk);
  // The file has one entry, so index 1 is out of range.
  EXPECT_THROW(file->Materials().Material(1), platform::ERangeError);
}

}  // namespace
