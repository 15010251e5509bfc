// The CPU half of a model build: material table, vertex splitting, normals and face groups.
#include "models3ds/FusewickLoad3DS.h"

#include "models3ds/Const3DS.h"
#include "models3ds/File3DS.h"
#include "models3ds/Utils3DS.h"
#include "platform/Codepage.h"

#include <algorithm>
#include <bit>
#include <cmath>

std::vector<TModel3DS> Models;
std::vector<std::string> ModelNames;
TMaterialTable MaterialTable;
const TMaterial DefaultMaterial{{0.1f, 0.1f, 0.1f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}, {}};

namespace {

// 16-bit face corners address at most this many vertices.
constexpr int32_t kMaxSplitVertices = 65536;

// Folds case byte by byte in Windows-1252 and compares as unsigned, so accented letters sort after
// ASCII ones. A name that begins another sorts before it: "box" equals "BOX" and precedes "Box1".
// The material table's sort and its binary searches must share this order, or lookups would miss
// names that are present.
int CompareText(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const unsigned char x = platform::UpperWindows1252(static_cast<unsigned char>(a[i]));
    const unsigned char y = platform::UpperWindows1252(static_cast<unsigned char>(b[i]));
    if (x != y) {
      return x < y ? -1 : 1;
    }
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

TAffineVector Position(const TPoint3DS& p) { return {p.X, p.Y, p.Z}; }

// Which vertex stands for an original vertex in each smoothing group: a short chain of
// (group, vertex) links a vertex, since real meshes put a vertex in one or two groups only.
class SmoothingRows {
 public:
  explicit SmoothingRows(size_t vertexCount) : mHead(vertexCount, kNone) {
    mLinks.reserve(vertexCount);
  }

  // Walks the links of one vertex, newest first, and returns the vertex standing for it in
  // `group`, or kNone. A vertex beyond mHead simply has no links.
  int32_t Find(int32_t vertex, int group) const {
    for (int32_t link = Head(vertex); link != kNone;
         link = mLinks[static_cast<size_t>(link)].next) {
      if (mLinks[static_cast<size_t>(link)].group == group) {
        return mLinks[static_cast<size_t>(link)].vertex;
      }
    }
    return kNone;
  }

  // Puts the link at the head of the vertex's chain. Links refer to each other by position in
  // mLinks, so they stay valid when that vector reallocates. Vertices made by splitting lie past
  // the initial size, hence the growth of mHead.
  void Enter(int32_t vertex, int group, int32_t representative) {
    if (static_cast<size_t>(vertex) >= mHead.size()) {
      mHead.resize(static_cast<size_t>(vertex) + 1, kNone);
    }
    mLinks.push_back({group, representative, mHead[static_cast<size_t>(vertex)]});
    mHead[static_cast<size_t>(vertex)] = static_cast<int32_t>(mLinks.size() - 1);
  }

  static constexpr int32_t kNone = -1;

 private:
  int32_t Head(int32_t vertex) const {
    return static_cast<size_t>(vertex) < mHead.size() ? mHead[static_cast<size_t>(vertex)] : kNone;
  }

  struct Link {
    int group;
    int32_t vertex;
    int32_t next;
  };
  std::vector<int32_t> mHead;
  std::vector<Link> mLinks;
};

// Decides for each face corner whether it keeps its vertex, shares one or gets a copy. Take a mesh
// of 4 vertices whose faces meet at vertex 0: a first face of mask 1 keeps 0, a second of mask 2
// gets the copy 4, and a third of mask 2 finds 4 and adds its normal there.
class VertexSplitter {
 public:
  VertexSplitter(TMeshObject& object, const TMesh3DS& mesh)
      : mObject(object),
        mSmooth(!mesh.SmoothGroups.empty()),
        mTaken(mesh.VertexCount, false),
        mRows(mSmooth ? mesh.VertexCount : 0) {}

  // Settles one corner of a face with normal `normal` and smoothing mask `mask`; returns the
  // vertex the corner points at.
  uint16_t Settle(uint16_t corner, const TAffineVector& normal, uint32_t mask) {
    const int32_t v = corner;
    if (!mTaken[static_cast<size_t>(v)]) {
      mObject.Normals[static_cast<size_t>(v)] = normal;
      mTaken[static_cast<size_t>(v)] = true;
      // The lowest set bit alone names the group: masks 6 and 2 both give group 1 and share a
      // vertex, while 4 gives group 2. A face of mask 0 leaves no link, so no later face can join
      // its vertex.
      if (mSmooth && mask != 0) {
        mRows.Enter(v, std::countr_zero(mask), v);
      }
      return corner;
    }
    if (!mSmooth || mask == 0) {
      return Split(v, normal);
    }
    const int group = std::countr_zero(mask);
    if (const int32_t r = mRows.Find(v, group); r != SmoothingRows::kNone) {
      TAffineVector& sum = mObject.Normals[static_cast<size_t>(r)];
      sum = VectorAdd(sum, normal);
      return static_cast<uint16_t>(r);
    }
    const uint16_t w = Split(v, normal);
    // Under v, so that later faces of this group that name v find the copy; under w, so that a
    // corner already pointing at w settles on w itself.
    mRows.Enter(v, group, w);
    mRows.Enter(w, group, w);
    return w;
  }

 private:
  // Appends a copy of vertex v that starts with this face's normal alone. Vertices, Normals and
  // mTaken must grow together, since one index serves them all.
  uint16_t Split(int32_t v, const TAffineVector& normal) {
    const int32_t n = static_cast<int32_t>(mObject.Vertices.size());
    // The new index is the old size, so 65535 is the last one let through and still fits the
    // 16-bit return value.
    if (n >= kMaxSplitVertices) {
      ShowError3DS(QString::fromLatin1(messages3ds::kMeshTooLarge)
                       .arg(platform::FromWindows1252(mObject.Name)));
    }
    mObject.Vertices.push_back(mObject.Vertices[static_cast<size_t>(v)]);
    if (!mObject.TexCoords.empty()) {
      mObject.TexCoords.push_back(mObject.TexCoords[static_cast<size_t>(v)]);
    }
    mObject.Normals.push_back(normal);
    mTaken.push_back(true);
    return static_cast<uint16_t>(n);
  }

  TMeshObject& mObject;
  const bool mSmooth;
  std::vector<bool> mTaken;
  SmoothingRows mRows;
};

// Swapping the operands of a cross product reverses it, so release 3 files get the opposite
// direction from older ones for the same corner order. The length is twice the triangle's area; a
// face without area gives a zero vector and adds nothing to a sum.
TAffineVector FaceNormal(int release, const TMeshObject& object, const TFace3DS& face) {
  const TAffineVector& a = object.Vertices[face.V1];
  const TAffineVector& b = object.Vertices[face.V2];
  const TAffineVector& c = object.Vertices[face.V3];
  // Not normalised, so that larger faces weigh more where normals are summed.
  return release == 3 ? VectorCrossProduct(VectorSubtract(c, b), VectorSubtract(a, b))
                      : VectorCrossProduct(VectorSubtract(a, b), VectorSubtract(c, b));
}

void AppendCorners(TFaceGroup& group, const TFace3DS& face) {
  group.Indices.push_back(face.V1);
  group.Indices.push_back(face.V2);
  group.Indices.push_back(face.V3);
}

// Copies corners out of the faces, so it must run after VertexSplitter has rewritten them, and
// with MaterialTable already filled. A mesh without material groups becomes one group with
// material 0; otherwise only faces listed by a material group are taken.
std::vector<TFaceGroup> BuildFaceGroups(const TMesh3DS& mesh) {
  std::vector<TFaceGroup> groups;
  if (mesh.MaterialGroups.empty()) {
    TFaceGroup& all = groups.emplace_back();
    all.Indices.reserve(size_t{3} * mesh.Faces.size());
    for (const TFace3DS& face : mesh.Faces) {
      AppendCorners(all, face);
    }
  } else {
    for (const TObjMat3DS& material : mesh.MaterialGroups) {
      TFaceGroup& group = groups.emplace_back();
      // A name missing from the table gives -1, which becomes 0, the first material in sorted
      // order.
      group.MaterialIndex = std::max(0, MaterialTable.IndexOf(material.Name));
      group.Indices.reserve(size_t{3} * material.FaceIndex.size());
      for (const uint16_t face : material.FaceIndex) {
        AppendCorners(group, mesh.Faces.at(face));
      }
    }
  }
  for (TFaceGroup& group : groups) {
    group.IndexCount = static_cast<int32_t>(group.Indices.size());
  }
  return groups;
}

}  // namespace

bool TMaterialTable::Add(const std::string& name, const TMaterial& material) {
  // The first item not less than the name is the only place an equal one can stand, and also where
  // inserting keeps the order.
  const auto at = std::lower_bound(
      mItems.begin(), mItems.end(), name,
      [](const auto& item, const std::string& key) { return CompareText(item.first, key) < 0; });
  if (at != mItems.end() && CompareText(at->first, name) == 0) {
    return false;
  }
  mItems.insert(at, {name, material});
  return true;
}

void TMaterialTable::Assign(std::vector<std::pair<std::string, TMaterial>> items) {
  const auto byName = [](const auto& a, const auto& b) {
    return CompareText(a.first, b.first) < 0;
  };
  // Stable, so that of equal names the first one stays first and is the one kept.
  std::stable_sort(items.begin(), items.end(), byName);
  // unique keeps the first of each run of equals: "Wood", "bark", "WOOD" sort to "bark", "Wood",
  // "WOOD" and end as "bark", "Wood".
  items.erase(
      std::unique(items.begin(), items.end(),
                  [](const auto& a, const auto& b) { return CompareText(a.first, b.first) == 0; }),
      items.end());
  mItems = std::move(items);
}

int TMaterialTable::IndexOf(std::string_view name) const {
  const auto at = std::lower_bound(
      mItems.begin(), mItems.end(), name,
      [](const auto& item, std::string_view key) { return CompareText(item.first, key) < 0; });
  if (at == mItems.end() || CompareText(at->first, name) != 0) {
    return -1;
  }
  return static_cast<int>(at - mItems.begin());
}

// Replaces the one global table, so the material positions in face groups hold only until the next
// model is built.
void BuildMaterialTable(TMaterialList& Materials) {
  MaterialTable.Clear();
  const int count = Materials.Count();
  if (count == 0) {
    // Keeps position 0 filled, which BuildFaceGroups falls back on.
    MaterialTable.Add("Default", DefaultMaterial);
    return;
  }
  // Sorted once: inserting each in order would move the table for every material.
  std::vector<std::pair<std::string, TMaterial>> items;
  items.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const TMaterial3DS& source = Materials.Material(i);
    const float alpha = std::fabs(source.Transparency);
    TMaterial material;
    material.Ambient = {source.Ambient.R, source.Ambient.G, source.Ambient.B, alpha};
    material.Diffuse = {source.Diffuse.R, source.Diffuse.G, source.Diffuse.B, alpha};
    material.TextureName = source.TextureMap.Name;
    items.emplace_back(source.Name, std::move(material));
  }
  MaterialTable.Assign(std::move(items));
}

std::unique_ptr<TMeshObject> BuildMeshObject(int Release, TMesh3DS& Mesh) {
  if (Mesh.VertexCount < 3) {
    return nullptr;
  }
  CheckMeshRecord(Mesh);
  auto object = std::make_unique<TMeshObject>();
  object->Name = Mesh.Name;
  object->Visible = !Mesh.Hidden;
  // Each corner can add at most one vertex, so 8 vertices and 12 faces need room for at most 8 +
  // 36 = 44.
  const size_t room =
      std::min<size_t>(kMaxSplitVertices, Mesh.VertexCount + size_t{3} * Mesh.FaceCount);
  object->Vertices.reserve(room);
  object->Normals.reserve(room);
  for (uint16_t i = 0; i < Mesh.VertexCount; ++i) {
    object->Vertices.push_back(Position(Mesh.Vertices[i]));
  }
  if (Mesh.TexVertexCount > 0) {
    object->TexCoords.reserve(room);
    for (uint16_t i = 0; i < Mesh.TexVertexCount; ++i) {
      object->TexCoords.push_back({Mesh.TexVertices[i].U, Mesh.TexVertices[i].V});
    }
  }
  // One slot for each original vertex, because Settle writes by index; the reserved capacity stays
  // for the copies. A vertex no face uses keeps its zero normal.
  object->Normals.assign(Mesh.VertexCount, TAffineVector{0.0f, 0.0f, 0.0f});

  VertexSplitter splitter(*object, Mesh);
  for (size_t i = 0; i < Mesh.Faces.size(); ++i) {
    TFace3DS& face = Mesh.Faces[i];
    const TAffineVector normal = FaceNormal(Release, *object, face);
    const uint32_t mask = Mesh.SmoothGroups.empty() ? 0 : Mesh.SmoothGroups[i];
    face.V1 = splitter.Settle(face.V1, normal, mask);
    face.V2 = splitter.Settle(face.V2, normal, mask);
    face.V3 = splitter.Settle(face.V3, normal, mask);
  }

  object->VertexCount = static_cast<int32_t>(object->Vertices.size());
  // Only now, when the sums are complete: scaling them earlier would lose the weighting by face
  // area.
  for (TAffineVector& normal : object->Normals) {
    NormalizeVector(normal);
  }
  object->FaceGroups = BuildFaceGroups(Mesh);
  return object;
}

int ModelRelease(TReleaseLevel meshVersion, TReleaseLevel fileVersion) {
  // An unknown level counts as higher than release 3.
  TReleaseLevel level = meshVersion;
  // The higher level wins, but an unknown mesh level always gives way to the file's. Only if the
  // outcome is still unknown does the build fall back to 3.
  if (level == TReleaseLevel::NotKnown || static_cast<int>(fileVersion) > static_cast<int>(level)) {
    level = fileVersion;
  }
  return level == TReleaseLevel::NotKnown ? 3 : static_cast<int>(level);
}

TModelMeshes BuildModelMeshes(TFile3DS& Reader) {
  TModelMeshes build;
  const int meshCount = Reader.Objects().MeshCount();
  build.Release = ModelRelease(Reader.MeshVersion(), Reader.FileVersion());
  // Before the meshes, whose face groups look up their materials by name in this table.
  BuildMaterialTable(Reader.Materials());
  for (int i = 0; i < meshCount; ++i) {
    // Meshes that give no object are dropped, so a position in MeshList can be lower than the
    // reader's mesh index.
    if (auto object = BuildMeshObject(build.Release, Reader.Objects().Mesh(i))) {
      build.MeshList.push_back(std::move(object));
    }
  }
  return build;
}

int FindModelName(const std::vector<std::string>& names, std::string_view Name) {
  if (Name.empty()) {
    return -1;
  }
  std::string key = platform::UpperAscii(Name);
  // "tree" is looked up as "TREE.3ds" and matches "Tree.3DS"; "tree.old" has a dot and is looked
  // up without an added ending.
  if (key.find('.') == std::string::npos) {
    key += ".3ds";
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (CompareText(names[i], key) == 0) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int FindModel(std::string_view Name) {
  // A name registered without its model (never the case after LoadModel) draws nothing.
  const int index = FindModelName(ModelNames, Name);
  // A -1 from the lookup passes this test and is returned unchanged.
  return index < static_cast<int>(Models.size()) ? index : -1;
}
