/*
 * Serialises a scene description into nested chunks. The builders work from the inside out: each
 * returns a finished Chunk3DS, Add copies its bytes into the parent, and the root's Bytes give the
 * whole file, which SaveBytes3DS puts on disk. Since Add copies, a chunk must be complete before
 * it is added; later changes to it do not reach the parent.
 */
#include "models3ds/Writer3DS.h"

#include "models3ds/Const3DS.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// Low byte first whatever the machine's byte order: 0x1234 in two bytes gives 0x34, 0x12. `bytes`
// must be at most 4.
void AppendLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
  }
}

uint8_t ColourByte(float value) {
  // Clamped first, as 1.2 would give 306 and wrap to 50 in a byte; 0.6 gives 153, which reads back
  // as 0.6.
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

uint16_t Count16(size_t count) {
  // The format has 16-bit counts; a larger list is the caller's fault, and a cut count at least
  // never wraps round to a small one.
  return static_cast<uint16_t>(std::min<size_t>(count, std::numeric_limits<uint16_t>::max()));
}

}  // namespace

Chunk3DS& Chunk3DS::U8(uint8_t value) {
  mData.push_back(static_cast<char>(value));
  return *this;
}

Chunk3DS& Chunk3DS::U16(uint16_t value) {
  AppendLittleEndian(mData, value, 2);
  return *this;
}

// The bit pattern is kept, so -1 is stored as 0xFFFF and the reader's I16 turns it back.
Chunk3DS& Chunk3DS::I16(int16_t value) { return U16(static_cast<uint16_t>(value)); }

Chunk3DS& Chunk3DS::U32(uint32_t value) {
  AppendLittleEndian(mData, value, 4);
  return *this;
}

Chunk3DS& Chunk3DS::F32(float value) { return U32(std::bit_cast<uint32_t>(value)); }

// A zero byte inside the text would end it early for the reader.
Chunk3DS& Chunk3DS::Str(std::string_view text) {
  mData.append(text);
  mData.push_back('\0');
  return *this;
}

Chunk3DS& Chunk3DS::Raw(std::string_view bytes) {
  mData.append(bytes);
  return *this;
}

// Nothing is sorted: a field appended after this lands behind the sub-chunk, where the reader
// expects another header.
Chunk3DS& Chunk3DS::Add(const Chunk3DS& child) {
  mData += child.Bytes();
  return *this;
}

Chunk3DS& Chunk3DS::Tail(std::string_view bytes) { return Raw(bytes); }

Chunk3DS& Chunk3DS::ForceLength(uint32_t length) {
  mForcedLength = length;
  return *this;
}

std::string Chunk3DS::Bytes() const {
  std::string out;
  out.reserve(6 + mData.size());
  AppendLittleEndian(out, mId, 2);
  // Own data "Box" with its zero byte gives 6 + 4 = 10. A forced length changes only this header
  // field; a parent still counts the bytes really present.
  AppendLittleEndian(out, mForcedLength.value_or(static_cast<uint32_t>(6 + mData.size())), 4);
  out += mData;
  return out;
}

Chunk3DS ColorChunk3DS(uint16_t id, const Rgb3DS& colour) {
  return Chunk3DS(id).Add(Chunk3DS(chunk3ds::kColor24)
                              .U8(ColourByte(colour[0]))
                              .U8(ColourByte(colour[1]))
                              .U8(ColourByte(colour[2])));
}

// Rounds to whole percents, so 0.125 is stored as 13 and reads back as 0.13.
Chunk3DS PercentChunk3DS(uint16_t id, float fraction) {
  return Chunk3DS(id).Add(
      Chunk3DS(chunk3ds::kIntPercentage).I16(static_cast<int16_t>(std::lround(fraction * 100.0f))));
}

Chunk3DS MaterialChunk3DS(const Material3DS& material) {
  Chunk3DS entry(chunk3ds::kMatEntry);
  entry.Add(Chunk3DS(chunk3ds::kMatName).Str(material.name))
      .Add(ColorChunk3DS(chunk3ds::kMatAmbient, material.ambient))
      .Add(ColorChunk3DS(chunk3ds::kMatDiffuse, material.diffuse))
      .Add(ColorChunk3DS(chunk3ds::kMatSpecular, material.specular))
      .Add(PercentChunk3DS(chunk3ds::kMatShininess, material.shininess))
      .Add(PercentChunk3DS(chunk3ds::kMatTransparency, material.transparency));
  if (!material.texture.empty()) {
    entry.Add(Chunk3DS(chunk3ds::kMatTexMap)
                  .Add(Chunk3DS(chunk3ds::kIntPercentage).I16(100))
                  .Add(Chunk3DS(chunk3ds::kMatMapName).Str(material.texture)));
  }
  return entry;
}

Chunk3DS NamedObjectChunk3DS(const Mesh3DS& mesh) {
  Chunk3DS triMesh(chunk3ds::kNTriObject);

  Chunk3DS points(chunk3ds::kPointArray);
  points.U16(Count16(mesh.vertices.size()));
  for (const auto& v : mesh.vertices) {
    points.F32(v[0]).F32(v[1]).F32(v[2]);
  }
  triMesh.Add(points);

  if (!mesh.texCoords.empty()) {
    Chunk3DS tex(chunk3ds::kTexVerts);
    tex.U16(Count16(mesh.texCoords.size()));
    for (const auto& t : mesh.texCoords) {
      tex.F32(t[0]).F32(t[1]);
    }
    triMesh.Add(tex);
  }

  if (mesh.writeMatrix) {
    Chunk3DS matrix(chunk3ds::kMeshMatrix);
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 3; ++column) {
        // Four rows of three: the unit axes, then a row in which the test is never true, so it
        // stays zero and moves nothing.
        matrix.F32(row == column ? 1.0f : 0.0f);
      }
    }
    triMesh.Add(matrix);
  }

  Chunk3DS faces(chunk3ds::kFaceArray);
  faces.U16(Count16(mesh.faces.size()));
  for (size_t i = 0; i < mesh.faces.size(); ++i) {
    const auto& f = mesh.faces[i];
    // A flag list shorter than the faces is allowed; the missing flags are 0.
    faces.U16(f[0]).U16(f[1]).U16(f[2]).U16(i < mesh.faceFlags.size() ? mesh.faceFlags[i] : 0);
  }
  // The groups and masks are sub-chunks of the face list, so they must follow its last face: the
  // reader looks for them 2 + 8 times the count bytes after the header.
  for (const MaterialGroup3DS& group : mesh.materialGroups) {
    Chunk3DS chunk(chunk3ds::kMshMatGroup);
    chunk.Str(group.material).U16(Count16(group.faces.size()));
    for (const uint16_t face : group.faces) {
      chunk.U16(face);
    }
    faces.Add(chunk);
  }
  if (!mesh.smoothGroups.empty()) {
    Chunk3DS smooth(chunk3ds::kSmoothGroup);
    for (const uint32_t mask : mesh.smoothGroups) {
      smooth.U32(mask);
    }
    faces.Add(smooth);
  }
  triMesh.Add(faces);

  Chunk3DS object(chunk3ds::kNamedObject);
  // The name is the object's own data and has to precede the sub-chunks.
  object.Str(mesh.name);
  if (mesh.hidden) {
    object.Add(Chunk3DS(chunk3ds::kObjHidden));
  }
  object.Add(triMesh);
  return object;
}

Chunk3DS SceneDataChunk3DS(const Scene3DS& scene) {
  Chunk3DS data(chunk3ds::kMData);
  if (scene.meshVersion) {
    data.Add(Chunk3DS(chunk3ds::kMeshVersion).U32(*scene.meshVersion));
  }
  for (const Material3DS& material : scene.materials) {
    data.Add(MaterialChunk3DS(material));
  }
  for (const Mesh3DS& mesh : scene.meshes) {
    data.Add(NamedObjectChunk3DS(mesh));
  }
  return data;
}

std::string Write3DS(const Scene3DS& scene) {
  Chunk3DS root(chunk3ds::kMain3DS);
  if (scene.fileVersion) {
    root.Add(Chunk3DS(chunk3ds::kM3DVersion).U32(*scene.fileVersion));
  }
  root.Add(SceneDataChunk3DS(scene));
  return root.Bytes();
}

bool SaveBytes3DS(const std::string& path, std::string_view bytes) {
  // Only the file error becomes false; any other exception passes to the caller.
  try {
    platform::ReplaceFile(path, bytes);
    return true;
  } catch (const platform::EInOutError&) {
    return false;
  }
}

bool Save3DS(const std::string& path, const Scene3DS& scene) {
  // All bytes are built in memory before the file is touched.
  return SaveBytes3DS(path, Write3DS(scene));
}
