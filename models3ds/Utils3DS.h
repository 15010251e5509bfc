#pragma once

#include "models3ds/Types3DS.h"
#include "platform/Exceptions.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The reader's own error: a file it cannot make sense of.
class E3DSError : public platform::Exception {
 public:
  using Exception::Exception;
};

// A read that runs past the end of the file (a truncated file). Raised without the error sound,
// as the platform's stream raises it.
class EStreamReadError : public platform::Exception {
 public:
  EStreamReadError();
};

// Plays the error sound and raises E3DSError with one of the messages of Const3DS.h.
[[noreturn]] void ShowError3DS(const char* message);
[[noreturn]] void ShowError3DS(const QString& message);

// Index of a node in a TChunkTree3DS; kNoChunk for none.
using ChunkIndex = int32_t;
inline constexpr ChunkIndex kNoChunk = -1;

struct TChunkNode3DS {
  uint16_t Id = 0;
  uint32_t Length = 0;  // as in the file: header, own data and sub-chunks
  uint32_t Start = 0;   // file offset of the header
  ChunkIndex Parent = kNoChunk;
  ChunkIndex FirstChild = kNoChunk;
  ChunkIndex NextSibling = kNoChunk;
  // One past the last node of this node's subtree: the nodes are stored in file order, so a
  // subtree is the range (this, SubtreeEnd).
  ChunkIndex SubtreeEnd = 0;
};

// Reads one chunk's bytes from the front; every read checks the chunk's end and refuses a
// chunk too short for what it should hold with the invalid-structure error. The reads are inline:
// the vertex and face lists of large models go through them value by value.
class TChunkData3DS {
 public:
  explicit TChunkData3DS(std::string_view bytes) : mBytes(bytes) {}

  size_t Remaining() const { return mBytes.size() - mPos; }
  uint8_t U8() { return static_cast<uint8_t>(*Take(1)); }
  uint16_t U16() { return Load16(Take(2)); }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  uint32_t U32() { return Load32(Take(4)); }
  float F32() { return std::bit_cast<float>(U32()); }
  // A zero-ended string of at most 255 characters.
  std::string String();
  // Checks that `count` items of `itemSize` bytes follow, before anything is allocated for them.
  void Need(size_t count, size_t itemSize) const {
    if (count > Remaining() / itemSize) {
      Refuse();
    }
  }

  static uint16_t Load16(const char* p) {
    return static_cast<uint16_t>(static_cast<unsigned char>(p[0]) |
                                 (static_cast<unsigned char>(p[1]) << 8));
  }
  static uint32_t Load32(const char* p) {
    return static_cast<uint32_t>(Load16(p)) | (static_cast<uint32_t>(Load16(p + 2)) << 16);
  }

 private:
  const char* Take(size_t size) {
    if (size > Remaining()) {
      Refuse();
    }
    const char* at = mBytes.data() + mPos;
    mPos += size;
    return at;
  }
  [[noreturn]] static void Refuse();

  std::string_view mBytes;
  size_t mPos = 0;
};

// The chunk structure of a whole file, read at once and checked so that every node lies
// inside its parent and the data. Node 0 is the root.
class TChunkTree3DS {
 public:
  // Raises EStreamReadError for a file too short for its root, E3DSError for a broken structure.
  explicit TChunkTree3DS(std::string bytes);

  const TChunkNode3DS& Node(ChunkIndex index) const { return mNodes[static_cast<size_t>(index)]; }
  size_t NodeCount() const { return mNodes.size(); }
  uint16_t RootId() const { return mNodes[0].Id; }

  // First node with `id` in depth-first file order, starting with `from` itself.
  ChunkIndex FindChunk(ChunkIndex from, uint16_t id) const;
  // First direct child of `parent` with `id`.
  ChunkIndex FindChild(ChunkIndex parent, uint16_t id) const;
  // First later sibling of `node` with `id`.
  ChunkIndex FindNextSibling(ChunkIndex node, uint16_t id) const;

  // The bytes after the node's header up to its end.
  TChunkData3DS Data(ChunkIndex index) const;

 private:
  void ReadChildren(ChunkIndex parent, int depth);
  void ReadExtraDataSection(ChunkIndex section);
  ChunkIndex Append(ChunkIndex parent, uint16_t id, uint32_t length, uint32_t start);
  uint32_t OwnDataEnd(const TChunkNode3DS& node) const;

  std::string mBytes;
  std::vector<TChunkNode3DS> mNodes;
};

// Decoding of the pieces the system uses. Each refuses data that would break the rules the
// model build relies on (corners and face indices in range, parallel arrays of equal size).
std::string ReadNameChunk(const TChunkTree3DS& tree, ChunkIndex node);
TMaterial3DS ReadMaterial(const TChunkTree3DS& tree, ChunkIndex entry);
TMesh3DS ReadMesh(const TChunkTree3DS& tree, ChunkIndex namedObject);
// The rules a model build relies on to stay inside the mesh's arrays: corners below
// VertexCount, material-group faces below FaceCount, a mask for every face when there are
// masks, texture coordinates for none or all vertices, counts equal to the array sizes.
// Raises the invalid-structure error.
void CheckMeshRecord(const TMesh3DS& mesh);
TReleaseLevel ReadReleaseLevel(const TChunkTree3DS& tree, ChunkIndex versionChunk);
