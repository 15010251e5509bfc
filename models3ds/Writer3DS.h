#pragma once

// A small 3DS writer: the default asset pack writes its models with it, and the tests build their
// fixtures (well-formed and deliberately broken) with it.
//
// Two levels:
//  - `Chunk3DS` builds any chunk by hand: an id, its own data (appended field by field) and its
//    sub-chunks. `Bytes()` gives the chunk as it lies in a file, its length counting the header,
//    the own data and every sub-chunk. `ForceLength` stores a given length instead, for broken
//    fixtures.
//  - `Scene3DS` with `Material3DS` and `Mesh3DS` describes a whole file; `Write3DS` gives the bytes
//    of a 3DS file (root 0x4D4D: file version, scene data with mesh version, the materials, one
//    named object with a triangle mesh a mesh) and `Save3DS` writes them to a file.
//
// Text is Windows-1252 bytes, written as given and ended by a zero byte. Every field has a
// default, so designated initialisers may name only the fields they need.
//
// Example:
//   Scene3DS scene;
//   scene.materials.push_back({.name = "Wood", .diffuse = {0.6f, 0.4f, 0.2f}, .texture =
//   "wood.jpg"}); Mesh3DS& box = scene.meshes.emplace_back(); box.name = "Box"; box.vertices = {{0,
//   0, 0}, {1, 0, 0}, {0, 1, 0}}; box.faces = {{0, 1, 2}}; box.materialGroups = {{"Wood", {0}}};
//   Save3DS("box.3ds", scene);
//
//   // A broken fixture: a vertex list that claims more vertices than it holds.
//   std::string bytes = Chunk3DS(chunk3ds::kMain3DS)
//       .Add(Chunk3DS(chunk3ds::kMData)
//           .Add(Chunk3DS(chunk3ds::kNamedObject).Str("Bad")
//               .Add(Chunk3DS(chunk3ds::kNTriObject)
//                   .Add(Chunk3DS(chunk3ds::kPointArray).U16(1000).F32(0)))))
//       .Bytes();

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Chunk3DS {
 public:
  explicit Chunk3DS(uint16_t id) : mId(id) {}

  // Own data, little-endian, appended in call order.
  Chunk3DS& U8(uint8_t value);
  Chunk3DS& U16(uint16_t value);
  Chunk3DS& I16(int16_t value);
  Chunk3DS& U32(uint32_t value);
  Chunk3DS& F32(float value);
  // The bytes followed by a zero byte.
  Chunk3DS& Str(std::string_view text);
  // The bytes exactly as given (no terminator).
  Chunk3DS& Raw(std::string_view bytes);

  // Appends a sub-chunk after the own data and the sub-chunks added before.
  Chunk3DS& Add(const Chunk3DS& child);
  // Appends bytes after the sub-chunks, counted in the length (for garbage inside a chunk).
  Chunk3DS& Tail(std::string_view bytes);

  // Stores this length in the header instead of the true one.
  Chunk3DS& ForceLength(uint32_t length);

  uint16_t Id() const { return mId; }
  // The chunk as it lies in a file.
  std::string Bytes() const;

 private:
  uint16_t mId;
  std::string mData;  // own data, then sub-chunks, then tail, already serialised
  std::optional<uint32_t> mForcedLength;
};

using Rgb3DS = std::array<float, 3>;  // red, green, blue in 0 to 1

struct Material3DS {
  std::string name{};
  Rgb3DS ambient{0.0f, 0.0f, 0.0f};
  Rgb3DS diffuse{0.0f, 0.0f, 0.0f};
  Rgb3DS specular{0.0f, 0.0f, 0.0f};
  float shininess = 0.0f;     // 0 to 1, written as an integer percentage
  float transparency = 0.0f;  // 0 to 1, written as an integer percentage
  std::string texture{};      // texture map file name; empty writes no map
};

struct MaterialGroup3DS {
  std::string material{};
  std::vector<uint16_t> faces{};  // indices into the mesh's faces
};

struct Mesh3DS {
  std::string name{};
  bool hidden = false;
  std::vector<std::array<float, 3>> vertices{};
  std::vector<std::array<float, 2>> texCoords{};   // empty: none; else one a vertex
  std::vector<std::array<uint16_t, 3>> faces{};    // corners a, b, c
  std::vector<uint16_t> faceFlags{};               // empty: 0 for every face
  std::vector<uint32_t> smoothGroups{};            // empty: no smoothing list; else one a face
  std::vector<MaterialGroup3DS> materialGroups{};  // empty: none
  bool writeMatrix = true;                         // writes an identity local matrix
};

struct Scene3DS {
  std::optional<uint32_t> fileVersion = 3;  // 0x0002 chunk; none when empty
  std::optional<uint32_t> meshVersion = 3;  // 0x3D3E chunk; none when empty
  std::vector<Material3DS> materials{};
  std::vector<Mesh3DS> meshes{};
};

// The pieces Write3DS is made of, for fixtures that mix them with hand-made chunks.
Chunk3DS ColorChunk3DS(uint16_t id, const Rgb3DS& colour);  // id with one 0x0011 inside
Chunk3DS PercentChunk3DS(uint16_t id, float fraction);      // id with one 0x0030 inside
Chunk3DS MaterialChunk3DS(const Material3DS& material);     // 0xAFFF entry
Chunk3DS NamedObjectChunk3DS(const Mesh3DS& mesh);          // 0x4000 with its 0x4100
Chunk3DS SceneDataChunk3DS(const Scene3DS& scene);          // 0x3D3D

std::string Write3DS(const Scene3DS& scene);
// Writes through a temporary file that replaces `path` only when complete. False on failure.
bool Save3DS(const std::string& path, const Scene3DS& scene);
bool SaveBytes3DS(const std::string& path, std::string_view bytes);
