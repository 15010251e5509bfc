// vorttool model info FILE [--full]: what the 3DS reader and the model build (its CPU half, no
// display or GL context needed) make of one file, as one JSON object.
#include "tools/vorttool/Command.h"

#include "models3ds/File3DS.h"
#include "models3ds/FusewickLoad3DS.h"
#include "platform/ErrorReport.h"
#include "tools/vorttool/JsonOutput.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vorttool {
namespace {

// Everything the output shows, gathered before a byte of it is printed, so that a file that
// fails part-way prints its error alone. The reader keeps the records it decoded.
struct ModelFacts {
  TReleaseLevel fileVersion = TReleaseLevel::NotKnown;
  TReleaseLevel meshVersion = TReleaseLevel::NotKnown;
  int release = 3;
  std::vector<const TMaterial3DS*> materials;
  struct Mesh {
    const TMesh3DS* file = nullptr;
    std::unique_ptr<TMeshObject> built;  // none for a mesh the build leaves out
  };
  std::vector<Mesh> meshes;
};

// Asks the reader in the order a model build does: meshes, versions, materials, each mesh.
// MaterialTable holds the build's table afterwards.
ModelFacts ReadModel(TFile3DS& reader) {
  ModelFacts facts;
  const int meshCount = reader.Objects().MeshCount();
  facts.meshVersion = reader.MeshVersion();
  facts.fileVersion = reader.FileVersion();
  facts.release = ModelRelease(facts.meshVersion, facts.fileVersion);
  for (int i = 0; i < reader.Materials().Count(); ++i) {
    facts.materials.push_back(&reader.Materials().Material(i));
  }
  BuildMaterialTable(reader.Materials());
  for (int i = 0; i < meshCount; ++i) {
    TMesh3DS& mesh = reader.Objects().Mesh(i);
    facts.meshes.push_back({&mesh, BuildMeshObject(facts.release, mesh)});
  }
  return facts;
}

// Floats go out as the double of the same value, printed in full (at least 9 significant digits
// where the value needs them, so they read back exactly); values that are not finite are null.
template <typename Values>
void Numbers(JsonOutput& out, const Values& values) {
  out << "[";
  bool first = true;
  for (const float value : values) {
    out << (first ? "" : ",");
    out.Number(static_cast<double>(value));
    first = false;
  }
  out << "]";
}

void Colour(JsonOutput& out, const TFColor3DS& c) {
  Numbers(out, std::array<float, 3>{c.R, c.G, c.B});
}

void Release(JsonOutput& out, TReleaseLevel level) {
  if (level == TReleaseLevel::NotKnown) {
    out << "null";
  } else {
    out << std::int64_t{static_cast<int>(level)};
  }
}

void PrintMaterial(JsonOutput& out, const TMaterial3DS& m) {
  out << "{\"ambient\":";
  Colour(out, m.Ambient);
  out << ",\"diffuse\":";
  Colour(out, m.Diffuse);
  out << ",\"name\":";
  out.Text(m.Name) << ",\"shininess\":";
  out.Number(static_cast<double>(m.Shininess)) << ",\"specular\":";
  Colour(out, m.Specular);
  out << ",\"texture\":";
  out.Text(m.TextureMap.Name) << ",\"transparency\":";
  out.Number(static_cast<double>(m.Transparency)) << "}";
}

void PrintMaterialTable(JsonOutput& out) {
  out << "[";
  for (int i = 0; i < MaterialTable.Count(); ++i) {
    const TMaterial& m = MaterialTable.Material(i);
    out << (i == 0 ? "{\"ambient\":" : ",{\"ambient\":");
    Numbers(out, m.Ambient);
    out << ",\"diffuse\":";
    Numbers(out, m.Diffuse);
    out << ",\"name\":";
    out.Text(MaterialTable.Name(i)) << ",\"texture\":";
    out.Text(m.TextureName) << "}";
  }
  out << "]";
}

template <typename Points>
void PointList(JsonOutput& out, const Points& points) {
  out << "[";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) {
      out << ",";
    }
    Numbers(out, points[i]);
  }
  out << "]";
}

void PrintGroups(JsonOutput& out, const TMeshObject& object, bool full) {
  out << "[";
  for (std::size_t g = 0; g < object.FaceGroups.size(); ++g) {
    const TFaceGroup& group = object.FaceGroups[g];
    out << (g == 0 ? "{\"index_count\":" : ",{\"index_count\":") << std::int64_t{group.IndexCount};
    if (full) {
      out << ",\"indices\":[";
      for (std::size_t i = 0; i < group.Indices.size(); ++i) {
        out << (i == 0 ? "" : ",") << std::int64_t{group.Indices[i]};
      }
      out << "]";
    }
    out << ",\"material_index\":" << std::int64_t{group.MaterialIndex} << "}";
  }
  out << "]";
}

// One mesh: the file's counts, and what the build made of it. The keys of the file and of the
// build interleave in name order.
void PrintMesh(JsonOutput& out, const ModelFacts::Mesh& mesh, bool full) {
  const TMesh3DS& file = *mesh.file;
  const TMeshObject* built = mesh.built.get();
  out << "{\"built\":" << (built != nullptr) << ",\"file_faces\":" << std::int64_t{file.FaceCount}
      << ",\"file_vertices\":" << std::int64_t{file.VertexCount};
  if (built != nullptr) {
    out << ",\"groups\":";
    PrintGroups(out, *built, full);
  }
  out << ",\"hidden\":" << file.Hidden << ",\"name\":";
  out.Text(file.Name);
  if (built != nullptr && full) {
    out << ",\"normals\":";
    PointList(out, built->Normals);
    out << ",\"positions\":";
    PointList(out, built->Vertices);
  }
  out << ",\"smooth_groups\":" << !file.SmoothGroups.empty()
      << ",\"tex_vertices\":" << std::int64_t{file.TexVertexCount};
  if (built != nullptr && full) {
    out << ",\"texcoords\":";
    if (built->TexCoords.empty()) {
      out << "null";
    } else {
      PointList(out, built->TexCoords);
    }
  }
  if (built != nullptr) {
    out << ",\"vertices\":" << std::int64_t{built->VertexCount};
  }
  out << "}";
}

// One line of compact JSON, keys in name order as a QJsonDocument of the same values prints them.
void PrintModelJson(const ModelFacts& facts, bool full) {
  JsonOutput out;
  out << "{\"file_version\":";
  Release(out, facts.fileVersion);
  out << ",\"material_table\":";
  PrintMaterialTable(out);
  out << ",\"materials\":[";
  for (std::size_t i = 0; i < facts.materials.size(); ++i) {
    out << (i == 0 ? "" : ",");
    PrintMaterial(out, *facts.materials[i]);
  }
  out << "],\"mesh_version\":";
  Release(out, facts.meshVersion);
  out << ",\"meshes\":[";
  for (std::size_t i = 0; i < facts.meshes.size(); ++i) {
    out << (i == 0 ? "" : ",");
    PrintMesh(out, facts.meshes[i], full);
  }
  out << "],\"release\":" << std::int64_t{facts.release} << "}\n";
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
  return RunReportingErrors([&] {
    TFile3DS reader(file);
    PrintModelJson(ReadModel(reader), full);
  });
}

const CommandRegistration kRegistration(kInfo);

}  // namespace
}  // namespace vorttool
