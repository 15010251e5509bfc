// Reading a 3DS file and the CPU half of its model build (material table, vertex splitting,
// normals, face groups): a generated terrain of about 120 000 triangles in smoothing groups, and
// a few small models. Each figure is the time of one read and build; a model load does two.
#include "models3ds/File3DS.h"
#include "models3ds/FusewickLoad3DS.h"
#include "models3ds/Writer3DS.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

constexpr float kPi = 3.14159265f;

// A square grid of `cells` x `cells` quads, two triangles each, on a rolling height field. The
// smoothing groups come in patches of 16 x 16 cells, so vertices split along every patch edge.
Mesh3DS TerrainPatch(const std::string& name, int cells, float originX) {
  Mesh3DS mesh;
  mesh.name = name;
  const int side = cells + 1;
  for (int z = 0; z < side; ++z) {
    for (int x = 0; x < side; ++x) {
      const float fx = originX + static_cast<float>(x) * 10.0f;
      const float fz = static_cast<float>(z) * 10.0f;
      mesh.vertices.push_back({fx, fz, 40.0f * std::sin(fx * 0.01f) * std::cos(fz * 0.013f)});
      mesh.texCoords.push_back({static_cast<float>(x) / 8.0f, static_cast<float>(z) / 8.0f});
    }
  }
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      const auto v = [&](int dx, int dz) {
        return static_cast<uint16_t>((z + dz) * side + x + dx);
      };
      const uint32_t group = 1u << ((x / 16 + 3 * (z / 16)) % 32);
      mesh.faces.push_back({v(0, 0), v(1, 0), v(1, 1)});
      mesh.faces.push_back({v(0, 0), v(1, 1), v(0, 1)});
      mesh.smoothGroups.insert(mesh.smoothGroups.end(), {group, group});
    }
  }
  mesh.materialGroups = {{"Grass", {}}};
  for (size_t i = 0; i < mesh.faces.size(); ++i) {
    mesh.materialGroups[0].faces.push_back(static_cast<uint16_t>(i));
  }
  return mesh;
}

// 2 meshes of 173 x 173 cells: 119 716 triangles, 59 858 a mesh (the format allows 65 535).
Scene3DS Terrain() {
  Scene3DS scene;
  scene.materials = {{.name = "Grass", .diffuse = {0.3f, 0.6f, 0.2f}, .texture = "grass.jpg"}};
  scene.meshes = {TerrainPatch("West", 173, 0.0f), TerrainPatch("East", 173, 1730.0f)};
  return scene;
}

// A UV sphere of `rings` x `segments`, in one smoothing group, as round models are stored.
Mesh3DS Sphere(const std::string& name, int rings, int segments, float radius) {
  Mesh3DS mesh;
  mesh.name = name;
  for (int r = 0; r <= rings; ++r) {
    const float theta = kPi * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      mesh.vertices.push_back({radius * std::sin(theta) * std::cos(phi),
                               radius * std::sin(theta) * std::sin(phi), radius * std::cos(theta)});
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const auto v = [&](int dr, int ds) {
        return static_cast<uint16_t>((r + dr) * (segments + 1) + s + ds);
      };
      mesh.faces.push_back({v(0, 0), v(1, 0), v(1, 1)});
      mesh.faces.push_back({v(0, 0), v(1, 1), v(0, 1)});
    }
  }
  mesh.smoothGroups.assign(mesh.faces.size(), 1);
  return mesh;
}

Mesh3DS Box(const std::string& name) {
  Mesh3DS box;
  box.name = name;
  box.vertices = {{0, 0, 0},  {50, 0, 0},  {50, 50, 0},  {0, 50, 0},
                  {0, 0, 50}, {50, 0, 50}, {50, 50, 50}, {0, 50, 50}};
  box.faces = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
               {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
  box.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
  box.materialGroups = {{"Crate", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
  return box;
}

Scene3DS Crate() {
  Scene3DS scene;
  scene.materials = {{.name = "Crate", .texture = "crate.jpg"}};
  scene.meshes = {Box("Crate")};
  return scene;
}

Scene3DS Bomb() {
  Scene3DS scene;
  scene.materials = {{.name = "Black", .diffuse = {0.1f, 0.1f, 0.1f}}, {.name = "Fuse"}};
  scene.meshes = {Sphere("Body", 16, 24, 40.0f), Box("Fuse")};
  scene.meshes[0].materialGroups = {{"Black", {}}};
  for (size_t i = 0; i < scene.meshes[0].faces.size(); ++i) {
    scene.meshes[0].materialGroups[0].faces.push_back(static_cast<uint16_t>(i));
  }
  scene.meshes[1].materialGroups[0].material = "Fuse";
  return scene;
}

Scene3DS Tree() {
  Scene3DS scene;
  scene.materials = {{.name = "Bark", .texture = "bark.jpg"},
                     {.name = "Leaves", .transparency = 0.1f}};
  Mesh3DS trunk = Sphere("Trunk", 6, 8, 20.0f);
  trunk.materialGroups = {{"Bark", {}}};
  for (size_t i = 0; i < trunk.faces.size(); ++i) {
    trunk.materialGroups[0].faces.push_back(static_cast<uint16_t>(i));
  }
  Mesh3DS crown = Sphere("Crown", 10, 16, 80.0f);
  crown.smoothGroups.clear();  // flat-shaded leaves: every face splits off
  scene.meshes = {trunk, crown};
  return scene;
}

std::string WriteModel(const char* name, const Scene3DS& scene) {
  std::string path =
      (std::filesystem::temp_directory_path() / ("vort-bench-" + std::string(name) + ".3ds"))
          .string();
  if (!Save3DS(path, scene)) {
    throw std::runtime_error("cannot write " + path);
  }
  return path;
}

void ReadAndBuild(benchmark::State& state, const std::string& path) {
  size_t triangles = 0;
  size_t vertices = 0;
  for (auto _ : state) {
    TFile3DS reader(path);
    const TModelMeshes build = BuildModelMeshes(reader);
    triangles = 0;
    vertices = 0;
    for (const auto& object : build.MeshList) {
      vertices += object->Vertices.size();
      for (const TFaceGroup& group : object->FaceGroups) {
        triangles += group.Indices.size() / 3;
      }
    }
    benchmark::DoNotOptimize(build.MeshList.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["vertices_after_split"] = static_cast<double>(vertices);
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void TerrainModel(benchmark::State& state) {
  ReadAndBuild(state, WriteModel("terrain", Terrain()));
}
void CrateModel(benchmark::State& state) { ReadAndBuild(state, WriteModel("crate", Crate())); }
void BombModel(benchmark::State& state) { ReadAndBuild(state, WriteModel("bomb", Bomb())); }
void TreeModel(benchmark::State& state) { ReadAndBuild(state, WriteModel("tree", Tree())); }

// The reader alone on the terrain: the chunk tree and the decoded records, without the build.
void TerrainReadOnly(benchmark::State& state) {
  const std::string path = WriteModel("terrain", Terrain());
  for (auto _ : state) {
    TFile3DS reader(path);
    for (int i = 0; i < reader.Objects().MeshCount(); ++i) {
      benchmark::DoNotOptimize(reader.Objects().Mesh(i).Faces.data());
    }
  }
}

}  // namespace

BENCHMARK(TerrainModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(TerrainReadOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrateModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BombModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(TreeModel)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
