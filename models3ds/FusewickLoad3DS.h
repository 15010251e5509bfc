#pragma once

#include "models3ds/FusewickVector.h"
#include "models3ds/Types3DS.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TFile3DS;
class TMaterialList;

// Models from 3DS files: each becomes a lit, coloured, textured display list and a flat
// translucent shadow list, drawn by file name. The CPU half (material table, vertex splitting,
// normals, face groups) runs without an OpenGL context; only the list compilation needs one.

struct TModelArrays;

struct TModel3DS {
  uint32_t DisplayList = 0;  // 0 when the file holds no mesh
  uint32_t ShadowList = 0;   // 0 when the file holds no mesh
  std::string Name;          // file name without folder, letter case as listed
  // Corners of the triangles DisplayList draws, three a triangle in the order drawn, in file
  // units: what the CPU pick intersects.
  std::vector<TAffineVector> Triangles;
  // The box around Triangles (both 0 when there are none).
  TAffineVector Low{};
  TAffineVector High{};
  // A colour material lets what lies behind show through (0 < transparency < 1).
  bool Translucent = false;
  // DisplayList calls at least one mesh list; each of them ends with blending off.
  bool DrawsMeshes = false;
  // Its triangles close solids with their front faces, as DisplayList sets them, outwards (see
  // ClosesOutward).
  bool Closed = false;
  // What DisplayList draws, as arrays; null when the file holds no mesh.
  std::shared_ptr<const TModelArrays> Arrays;
};

// Model units become world units.
inline constexpr float kModelScale = 0.0085f;

// The models' own placement, which their display lists apply: the file's z axis points up along
// y, and model units become world units. `Matrix` offers Rotate and Scale with the arguments of
// glRotatef and glScalef.
template <typename Matrix>
void OrientModel(Matrix& matrix) {
  matrix.Rotate(90.0f, -1.0f, 0.0f, 0.0f);
  matrix.Scale(kModelScale, kModelScale, kModelScale);
}

struct TFaceGroup {
  int32_t MaterialIndex = 0;  // position in MaterialTable
  int32_t IndexCount = 0;     // three a triangle
  std::vector<uint32_t> Indices;
};

using TTexPoint = std::array<float, 2>;

// One mesh while a model is built.
struct TMeshObject {
  std::string Name;
  uint32_t DisplayList = 0;
  bool Visible = true;
  int32_t VertexCount = 0;  // after splitting
  std::vector<TAffineVector> Vertices;
  std::vector<TAffineVector> Normals;  // unit length, or 0 where the faces give no direction
  std::vector<TTexPoint> TexCoords;    // empty when the mesh has none
  std::vector<TFaceGroup> FaceGroups;
};

struct TMaterial {
  std::array<float, 4> Ambient{};  // alpha is |transparency|
  std::array<float, 4> Diffuse{};
  std::string TextureName;
};

// The shown meshes of a model in the order its display list draws them, each face group with
// its material, so that a renderer can draw the same triangles from buffers of its own.
struct TModelArrays {
  struct TGroup {
    TMaterial Material;
    std::size_t FirstIndex = 0;  // in Indices
    int32_t IndexCount = 0;
  };
  struct TMesh {
    bool CounterClockwise = true;  // the front face the list sets
    bool TexCoords = false;
    std::size_t FirstVertex = 0;  // counted in vertices
    std::vector<TGroup> Groups;
  };
  static constexpr std::size_t kFloats = 5;  // s, t, x, y, z a vertex
  std::vector<float> Vertices;               // s and t are 0 in a mesh without them
  std::vector<uint32_t> Indices;             // each mesh's own, from its first vertex
  std::vector<TMesh> Meshes;
};

// Materials of the model being built, sorted by name without regard to case; the first
// material of a name wins.
class TMaterialTable {
 public:
  void Clear() { mItems.clear(); }
  // False, and nothing added, when the name is already present.
  bool Add(const std::string& name, const TMaterial& material);
  // Replaces the table with the materials as Add would leave them one by one: sorted once, the
  // first material of each name kept.
  void Assign(std::vector<std::pair<std::string, TMaterial>> items);
  // Position of the name, letter case ignored; -1 when absent.
  int IndexOf(std::string_view name) const;
  int Count() const { return static_cast<int>(mItems.size()); }
  const std::string& Name(int index) const { return mItems.at(static_cast<size_t>(index)).first; }
  const TMaterial& Material(int index) const {
    return mItems.at(static_cast<size_t>(index)).second;
  }

 private:
  std::vector<std::pair<std::string, TMaterial>> mItems;
};

extern std::vector<TModel3DS> Models;
extern std::vector<std::string> ModelNames;  // parallel to Models
extern TMaterialTable MaterialTable;
extern const TMaterial DefaultMaterial;  // "Default" when a file has no materials

// --- OpenGL part (needs a current context) ---

// Fills Model with both lists and appends its name to ModelNames. A missing file is skipped.
// The name is `Name`, or the file's name without folder when `Name` is empty.
void LoadModel(TModel3DS& Model, const std::string& FileName, std::string_view Name = {});
// Draws the loaded model called Name (letter case ignored, ".3ds" added to a name without a
// dot) at the current transformation; an unknown name draws nothing.
void DrawModel(std::string_view Name, bool Shadow);
// What a model's list sets before it draws a face group of `material`, and after each mesh.
void ApplyModelMaterial(const TMaterial& material);
void EndModelMesh();
// `model`, when given, receives the corners of the triangles the list draws and what its
// drawing leaves behind (Triangles, Low, High, Translucent, DrawsMeshes, Closed, Arrays).
uint32_t BuildModelLists(TFile3DS& Reader, bool Shadow, float ShadowAlpha,
                         TModel3DS* model = nullptr);

// --- CPU part ---

void BuildMaterialTable(TMaterialList& Materials);
// None for a mesh of fewer than 3 vertices. Rewrites the mesh's face corners. Raises E3DSError
// (messages3ds::kMeshTooLarge) when the split vertices could not be addressed by 16-bit corners.
std::unique_ptr<TMeshObject> BuildMeshObject(int Release, TMesh3DS& Mesh);

// The release level a model is built for (1, 2 or 3) from the file's two version levels.
int ModelRelease(TReleaseLevel meshVersion, TReleaseLevel fileVersion);

struct TModelMeshes {
  int Release = 3;
  std::vector<std::unique_ptr<TMeshObject>> MeshList;  // file order, small meshes left out
};
// Everything of a model build before the list compilation: the release level, MaterialTable,
// and the mesh objects. Asks the reader in the order MeshCount, versions, materials, meshes.
TModelMeshes BuildModelMeshes(TFile3DS& Reader);

// Index in Models of the model DrawModel draws for Name, or -1.
int FindModel(std::string_view Name);
// The same lookup on any list of registered model names: the first name equal to Name without
// regard to case, ".3ds" added to a Name without a dot; -1 when none is.
int FindModelName(const std::vector<std::string>& names, std::string_view Name);
