/*
 * Turns the bytes of a chunk file into a flat, checked tree of nodes that the decoders search and
 * read. The constructor checks the root header, then ReadChildren recurses: OwnDataEnd tells where
 * a chunk's own data stops, and each header found after it becomes a node in mNodes. Nodes keep
 * file order and refer to one another by index, so FindChunk can scan a subtree as a range while
 * the other searches follow sibling links. Data hands out views into mBytes, so the tree must
 * outlive them. Broken structure raises E3DSError, and data shorter than its root raises
 * EStreamReadError.
 */
#include "models3ds/Utils3DS.h"

#include "models3ds/Const3DS.h"
#include "platform/InputLimits.h"
#include "platform/MessageBox.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Real files nest six levels deep at most (file, scene, object, mesh, faces, material group);
// anything far deeper is broken, and the limit keeps the recursion shallow.
constexpr int kMaxDepth = platform::limits::kMax3dsChunkDepth;
constexpr uint32_t kHeaderSize = 6;
constexpr size_t kMaxStringLength = platform::limits::kMax3dsStringBytes;

uint16_t Load16(const char* p) { return TChunkData3DS::Load16(p); }
uint32_t Load32(const char* p) { return TChunkData3DS::Load32(p); }

[[noreturn]] void InvalidChunk() { ShowError3DS(messages3ds::kInvalidChunk); }

bool IsRootId(uint16_t id) {
  return id == chunk3ds::kMain3DS || id == chunk3ds::kMLibMagic || id == chunk3ds::kCMagic;
}

// None means sub-chunks follow the header directly, All that the chunk has none. The kinds between
// put a string, a fixed number of bytes or a counted face list before them.
enum class OwnData { None, String, Fixed, FaceList, All };

struct OwnDataRule {
  OwnData kind;
  uint32_t size;  // for Fixed
};

// What lies between a chunk's header and its sub-chunks.
OwnDataRule OwnDataOf(uint16_t id) {
  using namespace chunk3ds;
  if (IsMaterialMap(id)) {
    return {OwnData::None, 0};
  }
  switch (id) {
    case kMain3DS:
    case kMLibMagic:
    case kCMagic:
    case kMData:
    case kNTriObject:
    case kMatEntry:
    case kMatAmbient:
    case kMatDiffuse:
    case kMatSpecular:
    case kMatShininess:
    case kMatShin2Pct:
    case kMatShin3Pct:
    case kMatTransparency:
    case kMatXpFall:
    case kMatRefBlur:
    case kMatSelfIlPct:
    case kMatTexMap:
    case kXData:
    case kXDataSection:
      return {OwnData::None, 0};
    case kNamedObject:
    case kMatName:
    case kMatMapName:
      return {OwnData::String, 0};
    case kIntPercentage:
      return {OwnData::Fixed, 2};
    case kColor24:
      return {OwnData::Fixed, 3};
    case kM3DVersion:
    case kFloatPercentage:
    case kMeshVersion:
      return {OwnData::Fixed, 4};
    case kColorF:
      return {OwnData::Fixed, 12};
    case kMeshMatrix:
      return {OwnData::Fixed, 48};
    case kFaceArray:
      return {OwnData::FaceList, 0};
    default:
      if (id >= kKfData && id <= kKfLast) {
        return {OwnData::None, 0};
      }
      // The content of an unlisted id is never parsed as headers, so a chunk the reader does not
      // know cannot make the structure invalid. An id whose sub-chunks are needed must be listed
      // above.
      return {OwnData::All, 0};
  }
}

}  // namespace

EStreamReadError::EStreamReadError() : Exception(QString::fromUtf8("Stream-Lesefehler")) {}

void ShowError3DS(const char* message) { ShowError3DS(QString::fromLatin1(message)); }

void ShowError3DS(const QString& message) {
  platform::MessageBeep();
  throw E3DSError(message);
}

void TChunkData3DS::Refuse() { InvalidChunk(); }

std::string TChunkData3DS::String() {
  // A chunk without a closing zero is refused, even an empty one. Reading "Box" from position 0
  // leaves mPos at 4, just past the zero.
  const size_t zero = mBytes.find('\0', mPos);
  if (zero == std::string_view::npos || zero - mPos > kMaxStringLength) {
    InvalidChunk();
  }
  std::string text(mBytes.substr(mPos, zero - mPos));
  mPos = zero + 1;
  return text;
}

TChunkTree3DS::TChunkTree3DS(std::string bytes) : mBytes(std::move(bytes)) {
  if (mBytes.size() < kHeaderSize) {
    throw EStreamReadError();
  }
  const uint16_t id = Load16(mBytes.data());
  const uint32_t length = Load32(mBytes.data() + 2);
  // SubtreeEnd starts one past the root, so the searches also work on a tree that stays a root
  // alone.
  mNodes.push_back(TChunkNode3DS{id, length, 0, kNoChunk, kNoChunk, kNoChunk, 1});
  if (!IsRootId(id)) {
    return;  // not a file the reader knows: the tree is the root alone
  }
  if (length < kHeaderSize) {
    InvalidChunk();
  }
  // Bytes after the root chunk's end are accepted and never become nodes.
  if (length > mBytes.size()) {
    throw EStreamReadError();  // the file ends before its root chunk does
  }
  ReadChildren(0, 0);
}

uint32_t TChunkTree3DS::OwnDataEnd(const TChunkNode3DS& node) const {
  // Every node that gets here has a length of at least 6 and lies inside the data, so `end -
  // begin` cannot wrap below zero.
  const uint32_t begin = node.Start + kHeaderSize;
  const uint32_t end = node.Start + node.Length;
  const OwnDataRule rule = OwnDataOf(node.Id);
  switch (rule.kind) {
    case OwnData::None:
      return begin;
    case OwnData::All:
      return end;
    case OwnData::Fixed:
      if (end - begin < rule.size) {
        InvalidChunk();
      }
      return begin + rule.size;
    case OwnData::String: {
      TChunkData3DS data(std::string_view(mBytes).substr(begin, end - begin));
      data.String();
      // For a chunk at 100 with length 20 and the name "Box", the data runs from 106 to 120, 10
      // bytes remain after the string, and the sub-chunks begin at 110.
      return end - static_cast<uint32_t>(data.Remaining());
    }
    case OwnData::FaceList: {
      TChunkData3DS data(std::string_view(mBytes).substr(begin, end - begin));
      const uint16_t count = data.U16();
      // A face takes four 16-bit values. Twelve faces need 96 bytes after the 2-byte count, and
      // checking this first keeps the result inside the chunk.
      data.Need(count, 8);
      return begin + 2 + 8u * count;
    }
  }
  return end;
}

// Adds a leaf whose subtree is itself alone. The caller links it to its parent or previous
// sibling, and a reference into mNodes taken before the call may no longer be valid.
ChunkIndex TChunkTree3DS::Append(ChunkIndex parent, uint16_t id, uint32_t length, uint32_t start) {
  const auto index = static_cast<ChunkIndex>(mNodes.size());
  mNodes.push_back(TChunkNode3DS{id, length, start, parent, kNoChunk, kNoChunk, index + 1});
  return index;
}

void TChunkTree3DS::ReadChildren(ChunkIndex parent, int depth) {
  if (depth > kMaxDepth) {
    InvalidChunk();
  }
  const TChunkNode3DS node = Node(parent);  // a copy: appending moves the nodes
  if (node.Id == chunk3ds::kXDataSection) {
    ReadExtraDataSection(parent);
    return;
  }
  const uint32_t end = node.Start + node.Length;
  uint32_t pos = OwnDataEnd(node);
  ChunkIndex previous = kNoChunk;
  while (pos < end) {
    if (end - pos < kHeaderSize) {
      InvalidChunk();
    }
    const uint16_t id = Load16(mBytes.data() + pos);
    const uint32_t length = Load32(mBytes.data() + pos + 2);
    // Comparing with the bytes left, not adding to `pos`, keeps a huge length from wrapping round.
    // The lower bound also makes sure that the loop moves forward.
    if (length < kHeaderSize || length > end - pos) {
      InvalidChunk();
    }
    const ChunkIndex child = Append(parent, id, length, pos);
    (previous == kNoChunk ? mNodes[static_cast<size_t>(parent)].FirstChild
                          : mNodes[static_cast<size_t>(previous)].NextSibling) = child;
    previous = child;
    ReadChildren(child, depth + 1);
    mNodes[static_cast<size_t>(child)].SubtreeEnd = static_cast<ChunkIndex>(mNodes.size());
    pos += length;
  }
  // All descendants have been appended by now, so the node count is one past the last of them.
  mNodes[static_cast<size_t>(parent)].SubtreeEnd = static_cast<ChunkIndex>(mNodes.size());
}

void TChunkTree3DS::ReadExtraDataSection(ChunkIndex section) {
  // Entries carry no sub-chunks. The first foreign id ends the section; an entry that would run
  // past the section's end is dropped.
  const TChunkNode3DS node = Node(section);
  const uint32_t end = node.Start + node.Length;
  uint32_t pos = node.Start + kHeaderSize;
  ChunkIndex previous = kNoChunk;
  // Fewer than six bytes left over are ignored here, whereas ReadChildren refuses them.
  while (end - pos >= kHeaderSize) {
    const uint16_t id = Load16(mBytes.data() + pos);
    const uint32_t length = Load32(mBytes.data() + pos + 2);
    if (id < chunk3ds::kXDataEntryFirst || id > chunk3ds::kXDataEntryLast) {
      break;
    }
    if (length < kHeaderSize) {
      InvalidChunk();
    }
    if (length > end - pos) {
      break;
    }
    const ChunkIndex entry = Append(section, id, length, pos);
    (previous == kNoChunk ? mNodes[static_cast<size_t>(section)].FirstChild
                          : mNodes[static_cast<size_t>(previous)].NextSibling) = entry;
    previous = entry;
    pos += length;
  }
  mNodes[static_cast<size_t>(section)].SubtreeEnd = static_cast<ChunkIndex>(mNodes.size());
}

// Looks at every depth below `from`, not just at its children. Since kNoChunk is accepted and
// returned, the result of one search can be passed straight to the next.
ChunkIndex TChunkTree3DS::FindChunk(ChunkIndex from, uint16_t id) const {
  if (from == kNoChunk) {
    return kNoChunk;
  }
  for (ChunkIndex i = from; i < Node(from).SubtreeEnd; ++i) {
    if (Node(i).Id == id) {
      return i;
    }
  }
  return kNoChunk;
}

ChunkIndex TChunkTree3DS::FindChild(ChunkIndex parent, uint16_t id) const {
  if (parent == kNoChunk) {
    return kNoChunk;
  }
  for (ChunkIndex i = Node(parent).FirstChild; i != kNoChunk; i = Node(i).NextSibling) {
    if (Node(i).Id == id) {
      return i;
    }
  }
  return kNoChunk;
}

// Here `node` must be a real node: unlike in the two searches above, kNoChunk is not tested for.
ChunkIndex TChunkTree3DS::FindNextSibling(ChunkIndex node, uint16_t id) const {
  for (ChunkIndex i = Node(node).NextSibling; i != kNoChunk; i = Node(i).NextSibling) {
    if (Node(i).Id == id) {
      return i;
    }
  }
  return kNoChunk;
}

TChunkData3DS TChunkTree3DS::Data(ChunkIndex index) const {
  const TChunkNode3DS& node = Node(index);
  // Only the root of an unknown file may claim more than the data holds; clamp for it.
  const size_t begin = std::min<size_t>(size_t{node.Start} + kHeaderSize, mBytes.size());
  const size_t end = std::min<size_t>(size_t{node.Start} + node.Length, mBytes.size());
  // The root of an unknown file may also claim a length below 6. Its end then lies before its
  // beginning, and the view is empty.
  return TChunkData3DS(std::string_view(mBytes).substr(begin, end > begin ? end - begin : 0));
}
