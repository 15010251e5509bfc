// Decoding of materials, meshes and version numbers from the chunk tree.
#include "models3ds/Const3DS.h"
#include "models3ds/Utils3DS.h"

namespace {

[[noreturn]] void InvalidChunk() { ShowError3DS(messages3ds::kInvalidChunk); }

float ColourByte(uint8_t value) { return static_cast<float>(value) / 255.0f; }

// The bytes are read in separate statements because each read moves the position: red, green, then
// blue. A byte of 255 becomes 1.0 and 51 becomes 0.2.
TFColor3DS ReadColour24(const TChunkTree3DS& tree, ChunkIndex node) {
  TChunkData3DS data = tree.Data(node);
  TFColor3DS colour;
  colour.R = ColourByte(data.U8());
  colour.G = ColourByte(data.U8());
  colour.B = ColourByte(data.U8());
  return colour;
}

// The 24-bit colour inside a colour chunk, replaced by the linear one when both are there.
// A chunk with neither leaves the colour black.
TFColor3DS ReadColour(const TChunkTree3DS& tree, ChunkIndex colourChunk) {
  TFColor3DS colour;
  if (const ChunkIndex plain = tree.FindChunk(colourChunk, chunk3ds::kColor24); plain != kNoChunk) {
    colour = ReadColour24(tree, plain);
  }
  if (const ChunkIndex linear = tree.FindChunk(colourChunk, chunk3ds::kLinColor24);
      linear != kNoChunk) {
    colour = ReadColour24(tree, linear);
  }
  return colour;
}

// Returns a fraction: a whole percentage of 50 becomes 0.5, while the float form is returned as
// stored. The whole form wins when both are present, and a chunk with neither gives 0.
float ReadPercentage(const TChunkTree3DS& tree, ChunkIndex chunk) {
  if (const ChunkIndex whole = tree.FindChunk(chunk, chunk3ds::kIntPercentage); whole != kNoChunk) {
    return static_cast<float>(tree.Data(whole).I16() / 100.0);
  }
  if (const ChunkIndex real = tree.FindChunk(chunk, chunk3ds::kFloatPercentage); real != kNoChunk) {
    return tree.Data(real).F32();
  }
  return 0.0f;
}

// Material sub-chunks that are allowed but carry nothing the system uses.
bool IsAcceptedMaterialChunk(uint16_t id) {
  using namespace chunk3ds;
  // ReadMaterial refuses the whole material for an id that gets false here, so a further sub-chunk
  // that may be ignored has to be added to this list.
  if ((id >= kXData && id <= kXDataLast) || IsMaterialMap(id)) {
    return true;
  }
  switch (id) {
    case kMatShin2Pct:
    case kMatShin3Pct:
    case kMatXpFall:
    case kMatRefBlur:
    case kMatSelfIllum:
    case kMatTwoSide:
    case kMatDecal:
    case kMatAdditive:
    case kMatSelfIlPct:
    case kMatWire:
    case kMatWireSize:
    case kMatFaceMap:
    case kMatPhongSoft:
    case kMatWireAbs:
    case kMatShading:
    case kMatUseXpFall:
    case kMatUseRefBlur:
    case kMatAcubic:
    case kMatSxpTextData:
    case kMatSxpText2Data:
    case kMatSxpOpacData:
    case kMatSxpBumpData:
    case kMatSxpSpecData:
    case kMatSxpShinData:
    case kMatSxpSelfIData:
    case kMatSxpTextMaskData:
    case kMatSxpText2MaskData:
    case kMatSxpOpacMaskData:
    case kMatSxpBumpMaskData:
    case kMatSxpSpecMaskData:
    case kMatSxpShinMaskData:
    case kMatSxpSelfIMaskData:
    case kMatSxpReflMaskData:
      return true;
    default:
      return false;
  }
}

void ReadVertices(const TChunkTree3DS& tree, ChunkIndex node, TMesh3DS& mesh) {
  TChunkData3DS data = tree.Data(node);
  const uint16_t count = data.U16();
  // Three 4-byte floats a vertex: a count of 100 needs 1200 bytes after it.
  data.Need(count, 12);
  mesh.VertexCount = count;
  mesh.Vertices.resize(count);
  for (TPoint3DS& v : mesh.Vertices) {
    v.X = data.F32();
    v.Y = data.F32();
    v.Z = data.F32();
  }
}

void ReadTexVertices(const TChunkTree3DS& tree, ChunkIndex node, TMesh3DS& mesh) {
  TChunkData3DS data = tree.Data(node);
  const uint16_t count = data.U16();
  data.Need(count, 8);
  // The count is not compared with VertexCount here, because the vertex chunk may come later in
  // the file. CheckMeshRecord does it once both are read.
  mesh.TexVertexCount = count;
  mesh.TexVertices.resize(count);
  for (TTexVert3DS& t : mesh.TexVertices) {
    t.U = data.F32();
    t.V = data.F32();
  }
}

TObjMat3DS ReadMaterialGroup(const TChunkTree3DS& tree, ChunkIndex node) {
  TChunkData3DS data = tree.Data(node);
  TObjMat3DS group;
  group.Name = data.String();
  group.NFaces = data.U16();
  // Two bytes a face index. Whether the indices lie below FaceCount is left to CheckMeshRecord.
  data.Need(group.NFaces, 2);
  group.FaceIndex.resize(group.NFaces);
  for (uint16_t& face : group.FaceIndex) {
    face = data.U16();
  }
  return group;
}

// The faces, and the material groups and smoothing masks kept inside the face list.
void ReadFaces(const TChunkTree3DS& tree, ChunkIndex node, TMesh3DS& mesh) {
  TChunkData3DS data = tree.Data(node);
  const uint16_t count = data.U16();
  // OwnDataEnd steps over this same layout, a 2-byte count and 8 bytes a face, to find the
  // sub-chunks, so the two must change together.
  data.Need(count, 8);
  mesh.FaceCount = count;
  mesh.Faces.resize(count);
  for (TFace3DS& f : mesh.Faces) {
    f.V1 = data.U16();
    f.V2 = data.U16();
    f.V3 = data.U16();
    f.Flag = data.U16();
  }

  // If a mesh holds a second face list, its groups and masks replace those of the first, as its
  // faces do.
  mesh.MaterialGroups.clear();
  // The first group comes from the search below the face list and the others from its sibling
  // links, so the groups keep file order.
  for (ChunkIndex group = tree.FindChunk(node, chunk3ds::kMshMatGroup); group != kNoChunk;
       group = tree.FindNextSibling(group, chunk3ds::kMshMatGroup)) {
    mesh.MaterialGroups.push_back(ReadMaterialGroup(tree, group));
  }
  // At most one group a 0x4130 chunk, each at least 6 bytes long: the count fits in 16 bits
  // unless the file is large, and such a file is refused rather than its count wrapped.
  if (mesh.MaterialGroups.size() > 0xFFFF) {
    InvalidChunk();
  }
  mesh.MaterialGroupCount = static_cast<uint16_t>(mesh.MaterialGroups.size());

  mesh.SmoothGroups.clear();
  if (const ChunkIndex smooth = tree.FindChild(node, chunk3ds::kSmoothGroup); smooth != kNoChunk) {
    TChunkData3DS masks = tree.Data(smooth);
    // The chunk stores no count, so its length gives it: 400 bytes hold 100 masks, and one to
    // three bytes left over are ignored.
    const size_t maskCount = masks.Remaining() / 4;
    mesh.SmoothGroups.resize(maskCount);
    for (uint32_t& mask : mesh.SmoothGroups) {
      mask = masks.U32();
    }
  }
}

void ReadMatrix(const TChunkTree3DS& tree, ChunkIndex node, TMesh3DS& mesh) {
  TChunkData3DS data = tree.Data(node);
  // Twelve floats are 48 bytes, the size OwnDataOf gives this chunk; a shorter one is refused.
  for (float& value : mesh.LocalMatrix) {
    value = data.F32();
  }
}

}  // namespace

void CheckMeshRecord(const TMesh3DS& mesh) {
  // The checks below use the stored counts as bounds, so these must first agree with the real
  // array sizes.
  if (mesh.Vertices.size() != mesh.VertexCount || mesh.TexVertices.size() != mesh.TexVertexCount ||
      mesh.Faces.size() != mesh.FaceCount ||
      mesh.MaterialGroups.size() != mesh.MaterialGroupCount) {
    InvalidChunk();
  }
  for (const TFace3DS& f : mesh.Faces) {
    // Corners count from 0: with 8 vertices the highest valid one is 7, and a mesh without
    // vertices cannot have a face.
    if (f.V1 >= mesh.VertexCount || f.V2 >= mesh.VertexCount || f.V3 >= mesh.VertexCount) {
      InvalidChunk();
    }
  }
  for (const TObjMat3DS& group : mesh.MaterialGroups) {
    if (group.FaceIndex.size() != group.NFaces) {
      InvalidChunk();
    }
    for (const uint16_t face : group.FaceIndex) {
      if (face >= mesh.FaceCount) {
        InvalidChunk();
      }
    }
  }
  // More masks than faces are accepted, since each face still finds its own.
  if (!mesh.SmoothGroups.empty() && mesh.SmoothGroups.size() < mesh.FaceCount) {
    InvalidChunk();
  }
  if (mesh.TexVertexCount != 0 && mesh.TexVertexCount != mesh.VertexCount) {
    InvalidChunk();
  }
}

std::string ReadNameChunk(const TChunkTree3DS& tree, ChunkIndex node) {
  return tree.Data(node).String();
}

TMaterial3DS ReadMaterial(const TChunkTree3DS& tree, ChunkIndex entry) {
  TMaterial3DS material;
  // Takes the direct children in file order, so a repeated chunk overwrites the value of the
  // earlier one.
  for (ChunkIndex child = tree.Node(entry).FirstChild; child != kNoChunk;
       child = tree.Node(child).NextSibling) {
    switch (const uint16_t id = tree.Node(child).Id) {
      case chunk3ds::kMatName:
        material.Name = ReadNameChunk(tree, child);
        break;
      case chunk3ds::kMatAmbient:
        material.Ambient = ReadColour(tree, child);
        break;
      case chunk3ds::kMatDiffuse:
        material.Diffuse = ReadColour(tree, child);
        break;
      case chunk3ds::kMatSpecular:
        material.Specular = ReadColour(tree, child);
        break;
      case chunk3ds::kMatShininess:
        material.Shininess = ReadPercentage(tree, child);
        break;
      case chunk3ds::kMatTransparency:
        material.Transparency = ReadPercentage(tree, child);
        break;
      case chunk3ds::kMatXpFallIn:
        // Flips the sign of the value read so far, so 0.3 becomes -0.3. This works only when the
        // marker follows the transparency chunk; before it, the marker would negate 0 and the
        // later value would overwrite the result.
        material.Transparency = -material.Transparency;
        break;
      case chunk3ds::kMatTexMap:
        // A map without a name chunk leaves the texture name empty, and of several names the last
        // one stays.
        for (ChunkIndex map = tree.Node(child).FirstChild; map != kNoChunk;
             map = tree.Node(map).NextSibling) {
          if (tree.Node(map).Id == chunk3ds::kMatMapName) {
            material.TextureMap.Name = ReadNameChunk(tree, map);
          }
        }
        break;
      default:
        if (!IsAcceptedMaterialChunk(id)) {
          InvalidChunk();
        }
        break;
    }
  }
  return material;
}

TMesh3DS ReadMesh(const TChunkTree3DS& tree, ChunkIndex namedObject) {
  const ChunkIndex triMesh = tree.FindChild(namedObject, chunk3ds::kNTriObject);
  // A named object need not hold a triangle mesh, so callers have to expect this error for one
  // that does not.
  if (triMesh == kNoChunk) {
    ShowError3DS(messages3ds::kWrongObjectType);
  }
  TMesh3DS mesh;
  // The name is the object's own data, ahead of its sub-chunks, so it is read from the named
  // object and not from the triangle mesh.
  mesh.Name = ReadNameChunk(tree, namedObject);
  for (ChunkIndex child = tree.Node(triMesh).FirstChild; child != kNoChunk;
       child = tree.Node(child).NextSibling) {
    switch (tree.Node(child).Id) {
      case chunk3ds::kPointArray:
        ReadVertices(tree, child, mesh);
        break;
      case chunk3ds::kTexVerts:
        ReadTexVertices(tree, child, mesh);
        break;
      case chunk3ds::kMeshMatrix:
        ReadMatrix(tree, child, mesh);
        break;
      case chunk3ds::kFaceArray:
        ReadFaces(tree, child, mesh);
        break;
      // Unknown mesh sub-chunks are skipped, whereas ReadMaterial refuses those it does not know.
      default:
        break;
    }
  }
  // The marker sits beside the triangle mesh, under the named object, and its mere presence hides
  // the mesh.
  mesh.Hidden = tree.FindChild(namedObject, chunk3ds::kObjHidden) != kNoChunk;
  // Comes last because the sub-chunks may stand in any order: corners can be compared with the
  // vertices only when both have been read.
  CheckMeshRecord(mesh);
  return mesh;
}

TReleaseLevel ReadReleaseLevel(const TChunkTree3DS& tree, ChunkIndex versionChunk) {
  if (versionChunk == kNoChunk) {
    return TReleaseLevel::NotKnown;
  }
  // A chunk of fewer than 4 bytes is refused with an error, while a readable but unlisted number
  // such as 4 gives NotKnown.
  switch (tree.Data(versionChunk).U32()) {
    case 1:
      return TReleaseLevel::Release1;
    case 2:
      return TReleaseLevel::Release2;
    case 3:
      return TReleaseLevel::Release3;
    default:
      return TReleaseLevel::NotKnown;
  }
}
