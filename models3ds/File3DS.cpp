#include "models3ds/File3DS.h"

#include "models3ds/Const3DS.h"

#include <algorithm>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Chunk lengths are 32-bit: nothing past 4 GiB can belong to a chunk.
constexpr size_t kMaxFileBytes = std::numeric_limits<uint32_t>::max();

std::string ReadWholeFile(const std::string& fileName) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throw platform::InOutErrorFromErrno(errno);
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    throw platform::InOutErrorFromErrno(errno);
  }
  if (S_ISDIR(info.st_mode)) {
    throw platform::InOutErrorFromErrno(EISDIR);
  }
  // Read straight into the buffer; a file that grows meanwhile is read as long as it was.
  std::string bytes(
      static_cast<size_t>(std::clamp<off_t>(info.st_size, 0, static_cast<off_t>(kMaxFileBytes))),
      '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t part = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (part < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw platform::InOutErrorFromErrno(errno);
    }
    if (part == 0) {
      break;
    }
    got += static_cast<size_t>(part);
  }
  bytes.resize(got);
  return bytes;
}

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
    data = tree.FindChunk(0, chunk3ds::kMLibMagic);
  }
  std::vector<ChunkIndex> entries;
  for (ChunkIndex entry = tree.FindChunk(data, chunk3ds::kMatEntry); entry != kNoChunk;
       entry = tree.FindNextSibling(entry, chunk3ds::kMatEntry)) {
    entries.push_back(entry);
  }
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
  CheckIndex(index, static_cast<size_t>(Count()));
  auto& slot = mSlots[static_cast<size_t>(index)];
  if (!slot) {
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

TFile3DS::TFile3DS(const std::string& fileName) : TFile3DS(ReadWholeFile(fileName), fileName) {}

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
