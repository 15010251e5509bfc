/*
 * Checks how a 3DS file becomes drawable meshes: the splitting of vertices by smoothing group,
 * normals, face groups, the material table, the choice of release and the lookup of models by
 * name. Most cases describe a scene in code, write it to bytes and read it back, so the builder
 * gets its input through the real reader. The material table is global and is filled before a mesh
 * is built, because face groups refer to materials by their index in it. Each new read replaces
 * that table, and the lookup test fills and empties the global model lists itself.
 */
#include "models3ds/FusewickLoad3DS.h"
#include "tests/models3ds/Fixtures3DS.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace fixtures3ds;

constexpr auto R1 = TReleaseLevel::Release1;
constexpr auto R2 = TReleaseLevel::Release2;
constexpr auto R3 = TReleaseLevel::Release3;
constexpr auto NK = TReleaseLevel::NotKnown;

// Reads the first mesh of a one-mesh scene, as a model build gets it.
struct ReadMesh {
  // Writes the mesh to bytes and reads them back. As the material table is global, the newest
  // ReadMesh decides its contents.
  explicit ReadMesh(const Mesh3DS& mesh, std::vector<Material3DS> materials = {}) {
    Scene3DS scene;
    scene.materials = std::move(materials);
    scene.meshes.push_back(mesh);
    file = Open(Write3DS(scene));
    BuildMaterialTable(file->Materials());
  }
  // The reference points into `file`, so it is valid only while this ReadMesh lives.
  TMesh3DS& Mesh() { return file->Objects().Mesh(0); }
  std::unique_ptr<TFile3DS> file;
};

// Compares with a tolerance, since normalised components carry rounding errors.
void ExpectVector(const TAffineVector& actual, const TAffineVector& expected) {
  EXPECT_NEAR(actual[0], expected[0], 1e-6f);
  EXPECT_NEAR(actual[1], expected[1], 1e-6f);
  EXPECT_NEAR(actual[2], expected[2], 1e-6f);
}

TEST(BuildMeshObject, CubeWithoutSmoothingGetsVerticesOfItsOwnAFace) {
  Mesh3DS cube = Cube();
  // Each texture coordinate equals the x and y of its vertex, so a split copy can be checked below
  // against its own position.
  cube.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
  ReadMesh read(cube);
  const auto object = BuildMeshObject(3, read.Mesh());
  ASSERT_TRUE(object);
  EXPECT_EQ(object->VertexCount, 36);
  ASSERT_EQ(object->Vertices.size(), 36u);
  ASSERT_EQ(object->TexCoords.size(), 36u);
  ASSERT_EQ(object->FaceGroups.size(), 1u);
  const TFaceGroup& group = object->FaceGroups[0];
  EXPECT_EQ(group.MaterialIndex, 0);
  EXPECT_EQ(group.IndexCount, 36);
  // 36 different indices mean that no two corners share a vertex: 12 faces x 3.
  EXPECT_EQ(std::set<uint32_t>(group.Indices.begin(), group.Indices.end()).size(), 36u);
  for (size_t i = 0; i < group.Indices.size(); i += 3) {
    // Flat shading: the three corners carry the face's unit normal, which points outwards.
    const TAffineVector& n = object->Normals[group.Indices[i]];
    EXPECT_NEAR(VectorLength(n), 1.0f, 1e-6f);
    for (size_t k = 0; k < 3; ++k) {
      const uint32_t v = group.Indices[i + k];
      ExpectVector(object->Normals[v], n);
      const TAffineVector& p = object->Vertices[v];
      // The distance of the corner from the cube's centre along the normal. On the top face, with
      // normal (0, 0, 1) and z = 1, it is 0.5; a normal pointing inwards would give -0.5.
      const float outward = (p[0] - 0.5f) * n[0] + (p[1] - 0.5f) * n[1] + (p[2] - 0.5f) * n[2];
      EXPECT_FLOAT_EQ(outward, 0.5f);
      // Split copies keep the texture coordinate of their original vertex.
      const TTexPoint& t = object->TexCoords[v];
      EXPECT_EQ(t[0], p[0]);
      EXPECT_EQ(t[1], p[1]);
    }
  }
}

TEST(BuildMeshObject, CubeInOneSmoothingGroupSharesItsCorners) {
  Mesh3DS cube = Cube();
  cube.smoothGroups.assign(cube.faces.size(), 1);
  ReadMesh read(cube);
  const auto object = BuildMeshObject(3, read.Mesh());
  ASSERT_TRUE(object);
  EXPECT_EQ(object->VertexCount, 8);
  // Corner 0 lies in two triangles of each of its three sides; corner 6 in two of the top, two
  // of the right side and one of the back: the sum weighs every triangle alike.
  const float third = 1.0f / std::sqrt(3.0f);
  ExpectVector(object->Normals[0], {-third, -third, -third});
  // The six unit normals at corner 0 sum to (-2, -2, -2). The five at corner 6 sum to (2, 1, 2),
  // which has length 3.
  ExpectVector(object->Normals[6], {2.0f / 3.0f, 1.0f / 3.0f, 2.0f / 3.0f});
  // A mesh without texture coordinates gets an empty list, not one of zeros, so code that reads it
  // must check first.
  EXPECT_TRUE(object->TexCoords.empty());
}

// One smoothing mask for each of the two triangles, and the vertex count expected after splitting.
struct MaskCase {
  std::vector<uint32_t> masks;  // empty: no smoothing list
  int vertices;
};

class SmoothingMasks : public testing::TestWithParam<MaskCase> {};

// The triangles have corners 0 and 2 in common. Shared, the quad keeps its 4 vertices; split, the
// second triangle gets two copies and the count is 6.
TEST_P(SmoothingMasks, OnlyTheLowestBitDecidesSharing) {
  Mesh3DS quad;
  quad.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  quad.faces = {{0, 1, 2}, {0, 2, 3}};
  quad.smoothGroups = GetParam().masks;
  ReadMesh read(quad);
  const auto object = BuildMeshObject(3, read.Mesh());
  EXPECT_EQ(object->VertexCount, GetParam().vertices);
  EXPECT_EQ(object->Normals.size(), static_cast<size_t>(GetParam().vertices));
}

// 6 is binary 110, so its lowest bit is 2: with 2 it shares, with 4 it does not, although both
// masks hold bit 4. 3 and 5 share through bit 1. A mask of 0 shares with nothing, not even another
// 0, and the top bit counts like the others.
INSTANTIATE_TEST_SUITE_P(Cases, SmoothingMasks,
                         testing::Values(MaskCase{{}, 6}, MaskCase{{1, 1}, 4}, MaskCase{{6, 2}, 4},
                                         MaskCase{{6, 4}, 6}, MaskCase{{0, 0}, 6},
                                         MaskCase{{1, 0}, 6}, MaskCase{{3, 5}, 4},
                                         MaskCase{{0x80000000u, 0x80000000u}, 4}));

TEST(BuildMeshObject, SplittingRewritesTheFaceCorners) {
  Mesh3DS quad;
  quad.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  quad.faces = {{0, 1, 2}, {0, 2, 3}, {3, 2, 1}};
  quad.smoothGroups = {2, 0, 2};
  ReadMesh read(quad);
  // Face 1 has no group: corners 0 and 2 are taken by face 0 and become copies 4 and 5, while 3 is
  // still free and stays.
  const auto object = BuildMeshObject(3, read.Mesh());
  // Face 2 meets 2 and 1 in group bit 1 (shared), and 3, taken by face 1 without a group, not.
  EXPECT_EQ(object->FaceGroups[0].Indices, (std::vector<uint32_t>{0, 1, 2, 4, 5, 3, 6, 2, 1}));
  // The build changes the faces of the mesh it is given, so a second build from the same mesh
  // would not start from the file's corners.
  EXPECT_EQ(read.Mesh().Faces[1].V1, 4);
  EXPECT_EQ(read.Mesh().Faces[2].V1, 6);
}

TEST(BuildMeshObject, FaceNormalWindingDependsOnTheRelease) {
  Mesh3DS tri;
  tri.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}};
  tri.faces = {{0, 1, 2}, {3, 3, 3}};
  for (const int release : {1, 2, 3}) {
    // Read anew for each release, because a build rewrites the mesh.
    ReadMesh read(tri);
    const auto object = BuildMeshObject(release, read.Mesh());
    // The corners run counter-clockwise seen from +z, and the cross product of the edges (1, 0, 0)
    // and (0, 1, 0) is (0, 0, 1). Release 3 keeps that direction, 1 and 2 reverse it.
    ExpectVector(object->Normals[0], {0, 0, release == 3 ? 1.0f : -1.0f});
    // A degenerate face has no direction: its normal stays 0.
    ExpectVector(object->Normals[3], {0, 0, 0});
  }
}

TEST(BuildMeshObject, SmallAndHiddenMeshes) {
  Mesh3DS line;
  line.vertices = {{0, 0, 0}, {1, 0, 0}};
  // Two vertices make no triangle, so the result is null and callers have to test for it.
  EXPECT_EQ(BuildMeshObject(3, ReadMesh(line).Mesh()), nullptr);

  Mesh3DS hidden = Cube();
  hidden.hidden = true;
  // A hidden mesh is still built and only marked. The temporary ReadMesh is gone after this
  // statement, so the checks below read what the object itself holds.
  const auto object = BuildMeshObject(3, ReadMesh(hidden).Mesh());
  ASSERT_TRUE(object);
  EXPECT_FALSE(object->Visible);
  EXPECT_EQ(object->Name, "Cube");
}

TEST(BuildMeshObject, RefusesMoreVerticesThan16BitCornersAddress) {
  // Every face of the same three corners gets three vertices of its own.
  const auto faces = [](size_t count) {
    Mesh3DS mesh;
    mesh.name = "Hull";
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.faces.assign(count, {0, 1, 2});
    return mesh;
  };
  // 21845 x 3 = 65535 vertices still fit. One face more needs 65538, beyond the 65536 that corner
  // numbers from 0 to 65535 can address.
  ReadMesh fits(faces(21845));
  EXPECT_EQ(BuildMeshObject(3, fits.Mesh())->VertexCount, 65535);
  // The file is not broken: the message names the mesh and the limit.
  ReadMesh tooMany(faces(21846));
  ExpectError3DS([&] { BuildMeshObject(3, tooMany.Mesh()); },
                 QStringLiteral("The mesh \"Hull\" needs more than 65536 vertices once its faces "
                                "are split: a mesh holds at most 65536, that is 21845 faces that "
                                "share no smoothing group."));
}

TEST(BuildMaterialTable, SortedFirstOfANameWinsAlphaIsTheTransparency) {
  std::vector<Material3DS> materials = {
      {.name = "Stone", .diffuse = {0.2f, 0.2f, 0.2f}, .transparency = 0.25f},
      {.name = "wood", .ambient = {1, 0, 0}, .texture = "wood.jpg"},
      {.name = "Apple"},
      {.name = "WOOD", .texture = "other.jpg"},
  };
  ReadMesh read(Cube(), materials);
  // Four materials give three entries: "WOOD" equals "wood" without regard to case and comes
  // later, so it is dropped with its texture. Case does not affect the order either, or "wood" and
  // "Stone" could not be told from a plain byte sort only by the merged name.
  ASSERT_EQ(MaterialTable.Count(), 3);
  EXPECT_EQ(MaterialTable.Name(0), "Apple");
  EXPECT_EQ(MaterialTable.Name(1), "Stone");
  EXPECT_EQ(MaterialTable.Name(2), "wood");
  EXPECT_EQ(MaterialTable.Material(2).TextureName, "wood.jpg");
  // The fourth component holds the transparency, not the opacity: "wood" states none and has 0,
  // "Stone" has 0.25.
  EXPECT_EQ(MaterialTable.Material(2).Ambient, (std::array<float, 4>{1, 0, 0, 0}));
  EXPECT_EQ(MaterialTable.Material(1).Diffuse[3], 0.25f);
  EXPECT_EQ(MaterialTable.Material(1).Ambient[3], 0.25f);
  EXPECT_EQ(MaterialTable.IndexOf("WOOD"), 2);
  EXPECT_EQ(MaterialTable.IndexOf("Pear"), -1);

  // Negative transparency (inward falloff) gives a positive alpha.
  const auto glass = Open(SceneWith({Chunk3DS(chunk3ds::kMatEntry)
                                         .Add(Chunk3DS(chunk3ds::kMatName).Str("Glass"))
                                         .Add(PercentChunk3DS(chunk3ds::kMatTransparency, 0.5f))
                                         .Add(Chunk3DS(chunk3ds::kMatXpFallIn))}));
  // Building again replaces the whole table, so index 0 is now "Glass".
  BuildMaterialTable(glass->Materials());
  EXPECT_EQ(MaterialTable.Material(0).Ambient[3], 0.5f);
}

// Sorting once gives the table that adding one by one gives: same order, same first of a name.
TEST(BuildMaterialTable, SortingOnceEqualsAddingOneByOne) {
  std::vector<std::pair<std::string, TMaterial>> items;
  // Each name comes up twice, 150 steps apart: 300 and 150 both end in 0 and, as multiples of 3,
  // have the same prefix. Their textures differ, so comparing TextureName shows which of the two
  // was kept.
  for (int i = 300; i > 0; --i) {
    const std::string name = (i % 3 == 0 ? "M\xc4t" : "m\xe4T") + std::to_string(i % 150);
    items.emplace_back(name, TMaterial{{}, {}, "texture" + std::to_string(i)});
  }
  TMaterialTable oneByOne;
  for (const auto& [name, material] : items) {
    oneByOne.Add(name, material);
  }
  TMaterialTable sorted;
  sorted.Assign(items);
  ASSERT_EQ(sorted.Count(), oneByOne.Count());
  for (int i = 0; i < sorted.Count(); ++i) {
    EXPECT_EQ(sorted.Name(i), oneByOne.Name(i));
    EXPECT_EQ(sorted.Material(i).TextureName, oneByOne.Material(i).TextureName);
  }
}

// The table gets one entry even without materials in the file, so index 0, which a face group
// falls back to, exists.
TEST(BuildMaterialTable, DefaultMaterialWhenTheFileHasNone) {
  ReadMesh read(Cube());
  ASSERT_EQ(MaterialTable.Count(), 1);
  EXPECT_EQ(MaterialTable.Name(0), "Default");
  EXPECT_EQ(MaterialTable.Material(0).Ambient, (std::array<float, 4>{0.1f, 0.1f, 0.1f, 1.0f}));
  EXPECT_EQ(MaterialTable.Material(0).Diffuse, (std::array<float, 4>{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(MaterialTable.Material(0).TextureName, "");
}

TEST(BuildMeshObject, FaceGroupsFollowTheMaterialGroups) {
  Mesh3DS quad;
  quad.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  quad.faces = {{0, 1, 2}, {0, 2, 3}, {1, 2, 3}};
  // One smoothing group for all faces prevents splitting, so the indices below are the corners as
  // written.
  quad.smoothGroups = {1, 1, 1};
  // Face 2 is in no group and is not drawn; an unknown name takes the first material by name.
  quad.materialGroups = {{"STONE", {1, 0}}, {"missing", {0}}, {"Apple", {}}};
  ReadMesh read(quad, {{.name = "Stone"}, {.name = "Apple"}});
  const auto object = BuildMeshObject(3, read.Mesh());
  ASSERT_EQ(object->FaceGroups.size(), 3u);
  // Sorted by name, "Apple" is 0 and "Stone" 1, and "STONE" finds the latter. The indices follow
  // the group's own list, face 1 before face 0.
  EXPECT_EQ(object->FaceGroups[0].MaterialIndex, 1);
  EXPECT_EQ(object->FaceGroups[0].Indices, (std::vector<uint32_t>{0, 2, 3, 0, 1, 2}));
  EXPECT_EQ(object->FaceGroups[1].MaterialIndex, 0);
  EXPECT_EQ(object->FaceGroups[1].IndexCount, 3);
  EXPECT_EQ(object->FaceGroups[2].MaterialIndex, 0);
  // A group without faces keeps its place with a count of 0, so the groups stay in step with those
  // of the file.
  EXPECT_EQ(object->FaceGroups[2].IndexCount, 0);
}

struct ReleaseCase {
  TReleaseLevel mesh;
  TReleaseLevel file;
  int release;
};

class ModelReleaseChoice : public testing::TestWithParam<ReleaseCase> {};

// An unknown mesh level gives way to the file's, so NK with R1 is 1. An unknown file level counts
// as release 3, even beside a mesh of R1.
TEST_P(ModelReleaseChoice, TakesTheHigherLevelAndRelease3ForUnknown) {
  EXPECT_EQ(ModelRelease(GetParam().mesh, GetParam().file), GetParam().release);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelReleaseChoice,
                         testing::Values(ReleaseCase{R3, R2, 3}, ReleaseCase{R1, R2, 2},
                                         ReleaseCase{R2, R2, 2}, ReleaseCase{NK, R1, 1},
                                         ReleaseCase{R1, NK, 3}, ReleaseCase{NK, NK, 3},
                                         ReleaseCase{R2, R1, 2}));

TEST(BuildModelMeshes, LeavesSmallMeshesOutAndUsesTheFileRelease) {
  Scene3DS scene;
  scene.fileVersion = 2;
  scene.meshVersion = 1;
  Mesh3DS line;
  line.name = "line";
  line.vertices = {{0, 0, 0}, {1, 0, 0}};
  scene.meshes = {line, Cube()};
  const auto file = Open(Write3DS(scene));
  const TModelMeshes build = BuildModelMeshes(*file);
  // The mesh says 1 and the file 2, and the higher one wins.
  EXPECT_EQ(build.Release, 2);
  // The line is left out altogether, not kept as a null entry, so a position in MeshList need not
  // match the mesh's position in the file.
  ASSERT_EQ(build.MeshList.size(), 1u);
  EXPECT_EQ(build.MeshList[0]->Name, "Cube");
}

TEST(FindModel, IgnoresCaseAndAddsTheExtension) {
  // The two lists run in parallel: an index found in ModelNames is the index of the model in
  // Models.
  Models.assign(4, TModel3DS{});
  ModelNames = {"Tree.3ds", "Bomb.3DS", "crate.obj", "TREE.3DS"};
  // Entries 0 and 3 differ only in case, and the first one wins.
  EXPECT_EQ(FindModel("tree"), 0);
  EXPECT_EQ(FindModel("TREE.3DS"), 0);
  EXPECT_EQ(FindModel("bomb"), 1);
  // Without an extension the name searched for is "crate.3ds", which "crate.obj" does not match;
  // with its extension written out it is found.
  EXPECT_EQ(FindModel("crate"), -1);
  EXPECT_EQ(FindModel("CRATE.OBJ"), 2);
  EXPECT_EQ(FindModel(""), -1);
  EXPECT_EQ(FindModel("tree.3ds.bak"), -1);
  // Both lists are global, so they are emptied together to leave nothing for later tests.
  Models.clear();
  ModelNames.clear();
}

}  // namespace
