// vorttool model info FILE [--full]: what the 3DS reader and the model build (its CPU half, no
// display or GL context needed) make of one file, as one JSON object.
#include "tools/vorttool/Command.h"

#include "models3ds/File3DS.h"
#include "models3ds/FusewickLoad3DS.h"
#include "platform/Codepage.h"
#include "platform/ErrorReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>
#include <exception>

namespace vorttool {
namespace {

// Floats go out as the double of the same value, printed in full (at least 9 significant digits
// where the value needs them, so they read back exactly); values that are not finite are null.
QJsonValue Number(float value) { return QJsonValue(static_cast<double>(value)); }

template <typename Values>
QJsonArray Numbers(const Values& values) {
  QJsonArray out;
  for (const float value : values) {
    out.append(Number(value));
  }
  return out;
}

QJsonArray Colour(const TFColor3DS& c) { return Numbers(std::array<float, 3>{c.R, c.G, c.B}); }

QJsonValue Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }

QJsonValue Release(TReleaseLevel level) {
  return level == TReleaseLevel::NotKnown ? QJsonValue() : QJsonValue(static_cast<int>(level));
}

QJsonObject MaterialJson(const TMaterial3DS& m) {
  return QJsonObject{{QStringLiteral("name"), Text(m.Name)},
                     {QStringLiteral("ambient"), Colour(m.Ambient)},
                     {QStringLiteral("diffuse"), Colour(m.Diffuse)},
                     {QStringLiteral("specular"), Colour(m.Specular)},
                     {QStringLiteral("shininess"), Number(m.Shininess)},
                     {QStringLiteral("transparency"), Number(m.Transparency)},
                     {QStringLiteral("texture"), Text(m.TextureMap.Name)}};
}

QJsonArray MaterialTableJson() {
  QJsonArray table;
  for (int i = 0; i < MaterialTable.Count(); ++i) {
    const TMaterial& m = MaterialTable.Material(i);
    table.append(QJsonObject{{QStringLiteral("name"), Text(MaterialTable.Name(i))},
                             {QStringLiteral("ambient"), Numbers(m.Ambient)},
                             {QStringLiteral("diffuse"), Numbers(m.Diffuse)},
                             {QStringLiteral("texture"), Text(m.TextureName)}});
  }
  return table;
}

void AddBuiltMesh(QJsonObject& json, const TMeshObject& object, bool full) {
  json.insert(QStringLiteral("vertices"), object.VertexCount);
  QJsonArray groups;
  for (const TFaceGroup& group : object.FaceGroups) {
    QJsonObject g{{QStringLiteral("material_index"), group.MaterialIndex},
                  {QStringLiteral("index_count"), group.IndexCount}};
    if (full) {
      QJsonArray indices;
      for (const uint32_t index : group.Indices) {
        indices.append(static_cast<qint64>(index));
      }
      g.insert(QStringLiteral("indices"), indices);
    }
    groups.append(g);
  }
  json.insert(QStringLiteral("groups"), groups);
  if (!full) {
    return;
  }
  QJsonArray positions;
  QJsonArray normals;
  for (size_t i = 0; i < object.Vertices.size(); ++i) {
    positions.append(Numbers(object.Vertices[i]));
    normals.append(Numbers(object.Normals[i]));
  }
  json.insert(QStringLiteral("positions"), positions);
  json.insert(QStringLiteral("normals"), normals);
  if (object.TexCoords.empty()) {
    json.insert(QStringLiteral("texcoords"), QJsonValue());
  } else {
    QJsonArray texcoords;
    for (const TTexPoint& t : object.TexCoords) {
      texcoords.append(Numbers(t));
    }
    json.insert(QStringLiteral("texcoords"), texcoords);
  }
}

// Asks the reader in the order a model build does: meshes, versions, materials, each mesh.
QJsonObject ModelJson(const std::string& fileName, bool full) {
  TFile3DS reader(fileName);
  const int meshCount = reader.Objects().MeshCount();
  const TReleaseLevel meshVersion = reader.MeshVersion();
  const TReleaseLevel fileVersion = reader.FileVersion();
  const int release = ModelRelease(meshVersion, fileVersion);

  QJsonArray materials;
  for (int i = 0; i < reader.Materials().Count(); ++i) {
    materials.append(MaterialJson(reader.Materials().Material(i)));
  }
  BuildMaterialTable(reader.Materials());

  QJsonArray meshes;
  for (int i = 0; i < meshCount; ++i) {
    TMesh3DS& mesh = reader.Objects().Mesh(i);
    QJsonObject json{{QStringLiteral("name"), Text(mesh.Name)},
                     {QStringLiteral("hidden"), mesh.Hidden},
                     {QStringLiteral("file_vertices"), mesh.VertexCount},
                     {QStringLiteral("file_faces"), mesh.FaceCount},
                     {QStringLiteral("tex_vertices"), mesh.TexVertexCount},
                     {QStringLiteral("smooth_groups"), !mesh.SmoothGroups.empty()}};
    const std::unique_ptr<TMeshObject> object = BuildMeshObject(release, mesh);
    json.insert(QStringLiteral("built"), object != nullptr);
    if (object) {
      AddBuiltMesh(json, *object, full);
    }
    meshes.append(json);
  }

  return QJsonObject{{QStringLiteral("file_version"), Release(fileVersion)},
                     {QStringLiteral("mesh_version"), Release(meshVersion)},
                     {QStringLiteral("release"), release},
                     {QStringLiteral("materials"), materials},
                     {QStringLiteral("material_table"), MaterialTableJson()},
                     {QStringLiteral("meshes"), meshes}};
}

int Info(const std::vector<std::string>& args);

const Command kInfo{"model", "info", "FILE [--full]", &Info};

int Info(const std::vector<std::string>& args) {
  std::string file;
  bool full = false;
  for (const std::string& arg : args) {
    if (arg == "--full" && !full) {
      full = true;
    } else if (file.empty() && arg.rfind("--", 0) != 0) {
      file = arg;
    } else {
      return UsageError(kInfo);
    }
  }
  if (file.empty()) {
    return UsageError(kInfo);
  }
  return RunReportingErrors([&] { PrintJson(ModelJson(file, full)); });
}

const CommandRegistration kRegistration(kInfo);

}  // namespace
}  // namespace vorttool
