// vorttool model info: the reader's and the model build's view of one 3DS file, without a display.
#include "models3ds/Const3DS.h"
#include "models3ds/File3DS.h"
#include "models3ds/FusewickLoad3DS.h"
#include "models3ds/Writer3DS.h"
#include "platform/Codepage.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Output is held as std::string, so the tests can search it, compare it with literals and stream
// it into failure messages.
struct ToolResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ToolResult ModelInfo(const QStringList& args) {
  const testsupport::VorttoolRun run =
      testsupport::RunVorttool(QStringList{QStringLiteral("model"), QStringLiteral("info")} + args);
  return {run.exitCode, run.out.toStdString(), run.err.toStdString()};
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// EXPECT is used because ASSERT works only in functions that return void. After a failed run the
// test goes on with whatever was printed; text that is not JSON gives an empty object, so the
// lookups that follow fail too.
QJsonObject Parse(const ToolResult& result) {
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
}

// Writes quad.3ds, a file with two materials, a textured quad and a mesh that cannot be built, and
// returns its path. The numbers here are repeated in the tests below, so change them together.
std::string Fixture(const testsupport::TempDir& dir) {
  Scene3DS scene;
  scene.fileVersion = 2;
  // Without a mesh version the release comes from the file version, 2. This decides the winding,
  // and with it the direction of the normals.
  scene.meshVersion = std::nullopt;
  scene.materials = {{.name = "Wood",
                      .ambient = {1, 0, 0},
                      .diffuse = {0.2f, 0.4f, 0.6f},
                      .shininess = 0.5f,
                      .transparency = 0.25f,
                      .texture = "holz.jpg"},
                     {.name = "Ap\xE9ro"}};
  Mesh3DS& quad = scene.meshes.emplace_back();
  quad.name = "Quad";
  quad.hidden = true;
  quad.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  quad.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  quad.faces = {{0, 1, 2}, {0, 2, 3}};
  quad.smoothGroups = {1, 1};
  // The group's name differs from "Wood" in letter case, and matching must ignore that. The faces
  // are listed as 1, 0, so the index list has to start with the second triangle: 0, 2, 3, then 0,
  // 1, 2.
  quad.materialGroups = {{"WOOD", {1, 0}}};
  // Adding a mesh can move the earlier ones in the vector, so the reference quad must not be used
  // from here on.
  Mesh3DS& line = scene.meshes.emplace_back();
  line.name = "Line";
  // Two vertices and no face: the mesh is read from the file, but no mesh object is built from it.
  line.vertices = {{0, 0, 0}, {1, 0, 0}};
  const std::string path = dir.File("quad.3ds");
  EXPECT_TRUE(Save3DS(path, scene));
  return path;
}

TEST(ModelInfo, DescribesMaterialsTableAndMeshes) {
  testsupport::TempDir dir;
  const QJsonObject json = Parse(ModelInfo({Q(Fixture(dir))}));
  EXPECT_EQ(json[QStringLiteral("file_version")].toInt(), 2);
  EXPECT_TRUE(json[QStringLiteral("mesh_version")].isNull());
  EXPECT_EQ(json[QStringLiteral("release")].toInt(), 2);

  const QJsonArray materials = json[QStringLiteral("materials")].toArray();
  ASSERT_EQ(materials.size(), 2);
  const QJsonObject wood = materials[0].toObject();
  EXPECT_EQ(wood[QStringLiteral("name")].toString(), QStringLiteral("Wood"));
  EXPECT_EQ(wood[QStringLiteral("ambient")].toArray(), (QJsonArray{1, 0, 0}));
  // Colours pass through the file as bytes: 0.4 * 255 = 102, which reads back as 102 / 255.0f. The
  // value is widened from float, so it is compared with the same float and not with 0.4.
  EXPECT_EQ(wood[QStringLiteral("diffuse")].toArray()[1].toDouble(),
            static_cast<double>(102 / 255.0f));
  EXPECT_EQ(wood[QStringLiteral("shininess")].toDouble(), 0.5);
  EXPECT_EQ(wood[QStringLiteral("transparency")].toDouble(), 0.25);
  EXPECT_EQ(wood[QStringLiteral("texture")].toString(), QStringLiteral("holz.jpg"));
  EXPECT_EQ(materials[1].toObject()[QStringLiteral("name")].toString(), QString::fromUtf8("Apéro"));

  // The list of materials keeps the file's order, but the table is sorted by name, so Apéro moves
  // ahead of Wood. The fourth number of Wood's ambient colour, 0.25, is its transparency.
  const QJsonArray table = json[QStringLiteral("material_table")].toArray();
  ASSERT_EQ(table.size(), 2);
  EXPECT_EQ(table[0].toObject()[QStringLiteral("name")].toString(), QString::fromUtf8("Apéro"));
  EXPECT_EQ(table[1].toObject()[QStringLiteral("ambient")].toArray(), (QJsonArray{1, 0, 0, 0.25}));

  const QJsonArray meshes = json[QStringLiteral("meshes")].toArray();
  ASSERT_EQ(meshes.size(), 2);
  const QJsonObject quad = meshes[0].toObject();
  EXPECT_EQ(quad[QStringLiteral("name")].toString(), QStringLiteral("Quad"));
  EXPECT_TRUE(quad[QStringLiteral("hidden")].toBool());
  EXPECT_EQ(quad[QStringLiteral("file_vertices")].toInt(), 4);
  EXPECT_EQ(quad[QStringLiteral("file_faces")].toInt(), 2);
  EXPECT_EQ(quad[QStringLiteral("tex_vertices")].toInt(), 4);
  EXPECT_TRUE(quad[QStringLiteral("smooth_groups")].toBool());
  EXPECT_TRUE(quad[QStringLiteral("built")].toBool());
  EXPECT_EQ(quad[QStringLiteral("vertices")].toInt(), 4);
  const QJsonArray groups = quad[QStringLiteral("groups")].toArray();
  ASSERT_EQ(groups.size(), 1);
  // The index counts in the sorted table, not in the materials list: Wood is 0 there and 1 here.
  EXPECT_EQ(groups[0].toObject()[QStringLiteral("material_index")].toInt(), 1);
  // Two triangles of three indices each. The index list itself is printed only with --full, as are
  // the positions.
  EXPECT_EQ(groups[0].toObject()[QStringLiteral("index_count")].toInt(), 6);
  EXPECT_FALSE(groups[0].toObject().contains(QStringLiteral("indices")));
  EXPECT_FALSE(quad.contains(QStringLiteral("positions")));

  const QJsonObject line = meshes[1].toObject();
  // A mesh that was not built keeps its file counts but has none of the keys that describe the
  // built object.
  EXPECT_FALSE(line[QStringLiteral("built")].toBool());
  EXPECT_FALSE(line.contains(QStringLiteral("vertices")));
}

TEST(ModelInfo, FullAddsTheBuiltArrays) {
  testsupport::TempDir dir;
  const ToolResult result = ModelInfo({Q(Fixture(dir)), QStringLiteral("--full")});
  const QJsonObject quad = Parse(result)[QStringLiteral("meshes")].toArray()[0].toObject();
  // The built vertices keep the order of the file here: position 2 is the quad's third corner.
  EXPECT_EQ(quad[QStringLiteral("positions")].toArray()[2].toArray(), (QJsonArray{1, 1, 0}));
  // Release 2 winding: the quad's normals point down.
  EXPECT_EQ(quad[QStringLiteral("normals")].toArray()[0].toArray(), (QJsonArray{0, 0, -1}));
  EXPECT_EQ(quad[QStringLiteral("texcoords")].toArray()[3].toArray(), (QJsonArray{0, 1}));
  EXPECT_EQ(
      quad[QStringLiteral("groups")].toArray()[0].toObject()[QStringLiteral("indices")].toArray(),
      (QJsonArray{0, 2, 3, 0, 1, 2}));
  EXPECT_FALSE(Parse(result)[QStringLiteral("meshes")].toArray()[1].toObject().contains(
      QStringLiteral("texcoords")));
  // Floats that need them keep their digits: 0.4 as a float reads back as itself.
  EXPECT_NE(result.out.find("0.4000000059604645"), std::string::npos);
}

// The document model info has always printed, built the way it was first built.
QJsonArray Numbers(const auto& values) {
  QJsonArray out;
  for (const float value : values) {
    // Widening to double is exact, so the printed digits are those of the float: 0.1f gives
    // 0.10000000149011612. QJsonDocument writes infinities and NaN as null.
    out.append(static_cast<double>(value));
  }
  return out;
}

// An unknown version is printed as null, which keeps it apart from any real release number.
QJsonValue Release(TReleaseLevel level) {
  return level == TReleaseLevel::NotKnown ? QJsonValue() : QJsonValue(static_cast<int>(level));
}

// The first part describes the mesh as the file holds it, the rest what BuildMeshObject makes of
// it. Call it only after BuildMaterialTable: the build is given no table, yet its groups carry
// indices into that table.
QJsonObject DocumentMesh(TMesh3DS& mesh, int release, bool full) {
  QJsonObject json{{QStringLiteral("name"), platform::FromWindows1252(mesh.Name)},
                   {QStringLiteral("hidden"), mesh.Hidden},
                   {QStringLiteral("file_vertices"), mesh.VertexCount},
                   {QStringLiteral("file_faces"), mesh.FaceCount},
                   {QStringLiteral("tex_vertices"), mesh.TexVertexCount},
                   {QStringLiteral("smooth_groups"), !mesh.SmoothGroups.empty()}};
  const std::unique_ptr<TMeshObject> object = BuildMeshObject(release, mesh);
  json.insert(QStringLiteral("built"), object != nullptr);
  // Without a built object the description ends here, so readers must look at "built" before they
  // use "vertices" or "groups".
  if (!object) {
    return json;
  }
  json.insert(QStringLiteral("vertices"), object->VertexCount);
  QJsonArray groups;
  for (const TFaceGroup& group : object->FaceGroups) {
    QJsonObject g{{QStringLiteral("material_index"), group.MaterialIndex},
                  {QStringLiteral("index_count"), group.IndexCount}};
    if (full) {
      QJsonArray indices;
      for (const uint32_t index : group.Indices) {
        // QJsonValue has no constructor for unsigned numbers; qint64 holds each uint32_t value
        // without a change of sign.
        indices.append(static_cast<qint64>(index));
      }
      g.insert(QStringLiteral("indices"), indices);
    }
    groups.append(g);
  }
  json.insert(QStringLiteral("groups"), groups);
  if (full) {
    QJsonArray positions;
    QJsonArray normals;
    QJsonArray texcoords;
    // Relies on one normal for each vertex, since both arrays are read with the same index.
    for (std::size_t i = 0; i < object->Vertices.size(); ++i) {
      positions.append(Numbers(object->Vertices[i]));
      normals.append(Numbers(object->Normals[i]));
    }
    for (const TTexPoint& t : object->TexCoords) {
      texcoords.append(Numbers(t));
    }
    json.insert(QStringLiteral("positions"), positions);
    json.insert(QStringLiteral("normals"), normals);
    // A built mesh without texture coordinates prints null, not an empty list. A mesh that was not
    // built has no such key at all.
    json.insert(QStringLiteral("texcoords"),
                object->TexCoords.empty() ? QJsonValue() : QJsonValue(texcoords));
  }
  return json;
}

// Reads the file in the test's own process with the same reader and build functions, and arranges
// the result through QJsonDocument. It checks how the tool prints the values; whether the values
// are right is up to the tests above.
QByteArray DocumentJson(const std::string& fileName, bool full) {
  TFile3DS reader(fileName);
  const int meshCount = reader.Objects().MeshCount();
  const TReleaseLevel meshVersion = reader.MeshVersion();
  const TReleaseLevel fileVersion = reader.FileVersion();
  const int release = ModelRelease(meshVersion, fileVersion);
  QJsonArray materials;
  for (int i = 0; i < reader.Materials().Count(); ++i) {
    const TMaterial3DS& m = reader.Materials().Material(i);
    materials.append(QJsonObject{
        {QStringLiteral("name"), platform::FromWindows1252(m.Name)},
        {QStringLiteral("ambient"), Numbers(std::array{m.Ambient.R, m.Ambient.G, m.Ambient.B})},
        {QStringLiteral("diffuse"), Numbers(std::array{m.Diffuse.R, m.Diffuse.G, m.Diffuse.B})},
        {QStringLiteral("specular"), Numbers(std::array{m.Specular.R, m.Specular.G, m.Specular.B})},
        {QStringLiteral("shininess"), static_cast<double>(m.Shininess)},
        {QStringLiteral("transparency"), static_cast<double>(m.Transparency)},
        {QStringLiteral("texture"), platform::FromWindows1252(m.TextureMap.Name)}});
  }
  // Fills the global MaterialTable, which later calls fill again for other files. It must run
  // before the meshes are described, as their group indices refer to it.
  BuildMaterialTable(reader.Materials());
  QJsonArray table;
  for (int i = 0; i < MaterialTable.Count(); ++i) {
    const TMaterial& m = MaterialTable.Material(i);
    table.append(
        QJsonObject{{QStringLiteral("name"), platform::FromWindows1252(MaterialTable.Name(i))},
                    {QStringLiteral("ambient"), Numbers(m.Ambient)},
                    {QStringLiteral("diffuse"), Numbers(m.Diffuse)},
                    {QStringLiteral("texture"), platform::FromWindows1252(m.TextureName)}});
  }
  QJsonArray meshes;
  for (int i = 0; i < meshCount; ++i) {
    meshes.append(DocumentMesh(reader.Objects().Mesh(i), release, full));
  }
  const QJsonObject json{{QStringLiteral("file_version"), Release(fileVersion)},
                         {QStringLiteral("mesh_version"), Release(meshVersion)},
                         {QStringLiteral("release"), release},
                         {QStringLiteral("materials"), materials},
                         {QStringLiteral("material_table"), table},
                         {QStringLiteral("meshes"), meshes}};
  // The keys come out sorted, as QJsonObject keeps them, and not in the order listed above. The
  // closing newline is not part of compact JSON.
  return QJsonDocument(json).toJson(QJsonDocument::Compact) + "\n";
}

// Files whose texts hold every byte value, whose numbers are every kind of float, and whose
// table sorts many names that differ in letter case only.
std::vector<Scene3DS> OddScenes() {
  std::string every;
  // Zero is left out because it ends a string in a 3DS file. Line breaks, quotes and control
  // characters stay in, as nothing in this format splits on them.
  for (int c = 1; c < 256; ++c) {
    every += static_cast<char>(c);
  }
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  Scene3DS odd;
  odd.fileVersion = 3;
  // The two versions differ, so ModelRelease has both to weigh, and the output must show each
  // under its own key.
  odd.meshVersion = 1;
  // The 255 bytes are shared out: the name takes values 1 to 120 and the texture the other 135.
  // The mesh name below repeats 201 to 255.
  odd.materials = {{.name = every.substr(0, 120),
                    .ambient = {0.1f, 1.0f / 3, 0},
                    .shininess = 0.07f,
                    .transparency = 1,
                    .texture = every.substr(120)},
                   {.name = "\xE9t\xE9"}};
  Mesh3DS& floats = odd.meshes.emplace_back();
  floats.name = every.substr(200);
  // The values include negative zero, one below the smallest normal float, ones near the largest,
  // NaN and both infinities. The last row holds 2^53 and 2^54, around the point where a double no
  // longer holds every whole number. The seven vertices need the seven texture coordinates below.
  floats.vertices = {{0.1f, -0.0f, 1e-40f},
                     {3.4e38f, -1e20f, 123456789.0f},
                     {kNaN, 1e-5f, 0.5f},
                     {kInf, -kInf, 1e7f},
                     {2, 4, 8},
                     {16777216.0f, 1e-7f, -2.5e-3f},
                     {9007199254740992.0f, -9007199254740992.0f, 18014398509481984.0f}};
  floats.texCoords = {{0.3f, kNaN},   {1e30f, -0.0f}, {0, 1},       {1, 0},
                      {0.25f, 0.75f}, {1, 1},         {1e7f, -3e9f}};
  floats.faces = {{0, 1, 2}, {3, 4, 5}, {0, 4, 5}, {6, 1, 2}};
  // The first group names the second material in capitals, which tests letter case outside ASCII.
  // The second names a material that is not in the file, and face 3 belongs to no group.
  floats.materialGroups = {{"\xC9T\xC9", {2, 0}}, {"missing", {1}}};
  // The reference floats must not be used after this, as the vector may move its meshes. This mesh
  // has no texture coordinates and so covers the null for them under --full.
  Mesh3DS& plain = odd.meshes.emplace_back();
  plain.name = "plain";
  plain.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  plain.faces = {{0, 1, 2}};
  plain.smoothGroups = {3};

  Scene3DS cases;
  cases.fileVersion = std::nullopt;
  // Counting down gives M150, m149, M149, m148 and so on to M001, m000. The names arrive roughly
  // in reverse and nearly all have a twin in the other letter case, so both the sorting and the
  // order of equal names show in the output.
  for (int i = 300; i > 0; --i) {
    char name[16];
    std::snprintf(name, sizeof name, i % 2 == 0 ? "M%03d" : "m%03d", i / 2);
    cases.materials.push_back({.name = name, .diffuse = {static_cast<float>(i) / 300, 0, 1}});
  }
  // The first scene is empty: no versions, materials or meshes.
  return {Scene3DS{.fileVersion = std::nullopt, .meshVersion = std::nullopt}, odd, cases};
}

TEST(ModelInfo, PrintsTheSameBytesAsTheDocument) {
  testsupport::TempDir dir;
  std::vector<Scene3DS> scenes = OddScenes();
  const std::string quad = Fixture(dir);
  // One round more than there are scenes: the last one takes the quad file from Fixture. That file
  // has its own name, so the odd.3ds written anew in each earlier round does not replace it.
  for (std::size_t i = 0; i <= scenes.size(); ++i) {
    const std::string path = i < scenes.size() ? dir.File("odd.3ds") : quad;
    if (i < scenes.size()) {
      ASSERT_TRUE(Save3DS(path, scenes[i]));
    }
    // Each file is printed both ways, because --full adds keys inside the meshes and their groups.
    for (const bool full : {false, true}) {
      QStringList args{Q(path)};
      if (full) {
        args.append(QStringLiteral("--full"));
      }
      const ToolResult run = ModelInfo(args);
      ASSERT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.out, DocumentJson(path, full).toStdString()) << "scene " << i << " " << full;
    }
  }
}

TEST(ModelInfo, ReaderErrorsGoToStandardError) {
  testsupport::TempDir dir;
  // Three bytes are too few for the six-byte header (id and length) that each chunk starts with.
  testsupport::WriteFileBytes(dir.File("bad.3ds"), Chunk3DS(chunk3ds::kMain3DS).Raw("abc").Bytes());
  const ToolResult bad = ModelInfo({Q(dir.File("bad.3ds"))});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, std::string(messages3ds::kInvalidChunk) + "\n");

  // A mesh that claims more vertices than it holds, after a good material: nothing of the
  // file is printed, only the error.
  const std::string brokenMesh =
      Chunk3DS(chunk3ds::kMain3DS)
          .Add(Chunk3DS(chunk3ds::kMData)
                   .Add(MaterialChunk3DS({.name = "Wood"}))
                   .Add(Chunk3DS(chunk3ds::kNamedObject)
                            .Str("Bad")
                            .Add(Chunk3DS(chunk3ds::kNTriObject)
                                     .Add(Chunk3DS(chunk3ds::kPointArray).U16(1000).F32(0)))))
          .Bytes();
  // The chunk promises 1000 vertices, 12000 bytes of floats, and holds one float of 4 bytes. The
  // good material before it would show up in the output if the tool printed while it was still
  // reading.
  testsupport::WriteFileBytes(dir.File("mesh.3ds"), brokenMesh);
  const ToolResult mesh = ModelInfo({Q(dir.File("mesh.3ds"))});
  EXPECT_EQ(mesh.exitCode, 1);
  EXPECT_EQ(mesh.out, "");
  EXPECT_FALSE(mesh.err.empty());

  // Just the two bytes of the main chunk's id, without its length.
  testsupport::WriteFileBytes(dir.File("short.3ds"), "MM");
  EXPECT_EQ(ModelInfo({Q(dir.File("short.3ds"))}).exitCode, 1);
  EXPECT_EQ(ModelInfo({Q(dir.File("none.3ds"))}).exitCode, 1);
  // Exit code 2 is for wrong use, here no file name or two of them; 1 is for a file that cannot be
  // read.
  EXPECT_EQ(ModelInfo({}).exitCode, 2);
  EXPECT_EQ(ModelInfo({QStringLiteral("a"), QStringLiteral("b")}).exitCode, 2);
}

}  // namespace
