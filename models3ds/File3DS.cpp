/*
 * Opens a 3DS file as a chunk tree and hands out its materials and meshes on demand. The first
 * count or access searches the tree once and remembers the matching chunks; each element is then
 * parsed on its first request and kept in a slot of the same index. Both lists read the tree
 * through their owner, so they depend on the TFile3DS that holds it.
 */
#include "models3ds/File3DS.h"

#include "models3ds/Const3DS.h"

#include "platform/Files.h"
#include "platform/InputLimits.h"

namespace {

// Valid indices are 0 to count - 1, so an empty list rejects every index.
void CheckIndex(int index, size_t count) {
  if (index < 0 || static_cast<size_t>(index) >= count) {
    throw platform::ERangeError();
  }
}

}  // namespace

// --- TMaterialList ---

void TMaterialList::FindEntries() {
  const TChunkTree3DS& tree = mOwner.Tree();
  ChunkIndex data = tree.FindChunk(0, chunk3ds::kMData);
  if (data == kNoChunk) {
    // A material library has no kMData, so its entries are looked for under its own id.
    data = tree.FindChunk(0, chunk3ds::kMLibMagic);
  }
  std::vector<ChunkIndex> entries;
  for (ChunkIndex entry = tree.FindChunk(data, chunk3ds::kMatEntry); entry != kNoChunk;
       entry = tree.FindNextSibling(entry, chunk3ds::kMatEntry)) {
    entries.push_back(entry);
  }
  // One empty slot per entry. mEntries is set last because Count takes it as the sign that the
  // search is done; if the resize throws, the next call searches again.
  mSlots.resize(entries.size());
  mEntries = std::move(entries);
}

int TMaterialList::Count() {
  if (!mEntries) {
    FindEntries();
  }
  return static_cast<int>(mEntries->size());
}

const TMaterial3DS& TMaterialList::Material(int index) {
  // Count also runs the search if needed, so mSlots and mEntries are filled before they are
  // indexed below.
  CheckIndex(index, static_cast<size_t>(Count()));
  auto& slot = mSlots[static_cast<size_t>(index)];
  if (!slot) {
    // If reading throws, the slot stays empty and a later call tries again.
    slot = std::make_unique<TMaterial3DS>(
        ReadMaterial(mOwner.Tree(), (*mEntries)[static_cast<size_t>(index)]));
  }
  return *slot;
}

// --- TObjectList ---

void TObjectList::FindMeshes() {
  const TChunkTree3DS& tree = mOwner.Tree();
  const ChunkIndex data = tree.FindChunk(0, chunk3ds::kMData);
  std::vector<ChunkIndex> meshes;
  for (ChunkIndex object = tree.FindChunk(data, chunk3ds::kNamedObject); object != kNoChunk;
       object = tree.FindNextSibling(object, chunk3ds::kNamedObject)) {
    // Lights and cameras are skipped, so a mesh index is not an object position: with a camera
    // followed by two meshes, mesh 0 is the second object.
    if (tree.FindChunk(object, chunk3ds::kNTriObject) != kNoChunk) {
      meshes.push_back(object);
    }
  }
  mSlots.resize(meshes.size());
  mMeshObjects = std::move(meshes);
}

int TObjectList::MeshCount() {
  if (!mMeshObjects) {
    FindMeshes();
  }
  return static_cast<int>(mMeshObjects->size());
}

// The reference is to the cached mesh, so a caller's changes are seen by later calls with the same
// index.
TMesh3DS& TObjectList::Mesh(int index) {
  CheckIndex(index, static_cast<size_t>(MeshCount()));
  const uint16_t root = mOwner.Tree().RootId();
  if (root != chunk3ds::kMain3DS && root != chunk3ds::kCMagic) {
    ShowError3DS(messages3ds::kWrongDatabase);
  }
  auto& slot = mSlots[static_cast<size_t>(index)];
  if (!slot) {
    slot = std::make_unique<TMesh3DS>(
        ReadMesh(mOwner.Tree(), (*mMeshObjects)[static_cast<size_t>(index)]));
  }
  return *slot;
}

// --- TFile3DS ---

TFile3DS::TFile3DS(std::string bytes, std::string name)
    : mFileName(std::move(name)), mTree(std::make_unique<TChunkTree3DS>(std::move(bytes))) {}

TFile3DS::TFile3DS(const std::string& fileName)
    : TFile3DS(platform::ReadFile(fileName, platform::limits::kMax3dsFileBytes), fileName) {}

// Opens no file; the name is only stored as the file name.
std::unique_ptr<TFile3DS> TFile3DS::FromBytes(std::string bytes, std::string name) {
  return std::unique_ptr<TFile3DS>(new TFile3DS(std::move(bytes), std::move(name)));
}

TReleaseLevel TFile3DS::MeshVersion() const {
  const uint16_t root = mTree->RootId();
  if (root != chunk3ds::kMain3DS && root != chunk3ds::kCMagic) {
    return TReleaseLevel::NotKnown;
  }
  return ReadReleaseLevel(*mTree, mTree->FindChunk(0, chunk3ds::kMeshVersion));
}

// The root id picks the source of the version, and an unknown root gives NotKnown.
TReleaseLevel TFile3DS::FileVersion() const {
  switch (mTree->RootId()) {
    case chunk3ds::kMLibMagic:
      return TReleaseLevel::Release3;
    case chunk3ds::kMain3DS:
      return ReadReleaseLevel(*mTree, mTree->FindChunk(0, chunk3ds::kM3DVersion));
    case chunk3ds::kCMagic:
      return MeshVersion();
    default:
      return TReleaseLevel::NotKnown;
  }
}
