// vorttool model info: the reader's and the model build's view of one 3DS file, without a display.
#include "models3ds/Const3DS.h"
#include "models3ds/Writer3DS.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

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

QJsonObject Parse(const ToolResult& result) {
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
}

std::string Fixture(const testsupport::TempDir& dir) {
  Scene3DS scene;
  scene.fileVersion = 2;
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
  quad.materialGroups = {{"WOOD", {1, 0}}};
  Mesh3DS& line = scene.meshes.emplace_back();
  line.name = "Line";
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
  EXPECT_EQ(wood[QStringLiteral("diffuse")].toArray()[1].toDouble(),
            static_cast<double>(102 / 255.0f));
  EXPECT_EQ(wood[QStringLiteral("shininess")].toDouble(), 0.5);
  EXPECT_EQ(wood[QStringLiteral("transparency")].toDouble(), 0.25);
  EXPECT_EQ(wood[QStringLiteral("texture")].toString(), QStringLiteral("holz.jpg"));
  EXPECT_EQ(materials[1].toObject()[QStringLiteral("name")].toString(), QString::fromUtf8("Apéro"));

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
  EXPECT_EQ(groups[0].toObject()[QStringLiteral("material_index")].toInt(), 1);
  EXPECT_EQ(groups[0].toObject()[QStringLiteral("index_count")].toInt(), 6);
  EXPECT_FALSE(groups[0].toObject().contains(QStringLiteral("indices")));
  EXPECT_FALSE(quad.contains(QStringLiteral("positions")));

  const QJsonObject line = meshes[1].toObject();
  EXPECT_FALSE(line[QStringLiteral("built")].toBool());
  EXPECT_FALSE(line.contains(QStringLiteral("vertices")));
}

TEST(ModelInfo, FullAddsTheBuiltArrays) {
  testsupport::TempDir dir;
  const ToolResult result = ModelInfo({Q(Fixture(dir)), QStringLiteral("--full")});
  const QJsonObject quad = Parse(result)[QStringLiteral("meshes")].toArray()[0].toObject();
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

TEST(ModelInfo, ReaderErrorsGoToStandardError) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir.File("bad.3ds"), Chunk3DS(chunk3ds::kMain3DS).Raw("abc").Bytes());
  const ToolResult bad = ModelInfo({Q(dir.File("bad.3ds"))});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, std::string(messages3ds::kInvalidChunk) + "\n");

  testsupport::WriteFileBytes(dir.File("short.3ds"), "MM");
  EXPECT_EQ(ModelInfo({Q(dir.File("short.3ds"))}).exitCode, 1);
  EXPECT_EQ(ModelInfo({Q(dir.File("none.3ds"))}).exitCode, 1);
  EXPECT_EQ(ModelInfo({}).exitCode, 2);
  EXPECT_EQ(ModelInfo({QStringLiteral("a"), QStringLiteral("b")}).exitCode, 2);
}

}  // namespace
