#pragma once

#include <cstdint>

// Chunk ids of the 3DS format and the reader's messages.
namespace chunk3ds {

// File roots.
inline constexpr uint16_t kMain3DS = 0x4D4D;
// A material library. FileVersion reports this root as Release3 without reading a version chunk,
// and the material search falls back to this id when there is no kMData.
inline constexpr uint16_t kMLibMagic = 0x3DAA;
// Accepted for meshes just as kMain3DS is, but its file version comes from kMeshVersion instead of
// kM3DVersion.
inline constexpr uint16_t kCMagic = 0xC23D;

// Common data chunks.
inline constexpr uint16_t kM3DVersion = 0x0002;
// The id decides the payload size: a float colour takes 12 bytes, a 24-bit colour 3.
inline constexpr uint16_t kColorF = 0x0010;
inline constexpr uint16_t kColor24 = 0x0011;
inline constexpr uint16_t kLinColor24 = 0x0012;
inline constexpr uint16_t kLinColorF = 0x0013;
inline constexpr uint16_t kIntPercentage = 0x0030;
inline constexpr uint16_t kFloatPercentage = 0x0031;

// Scene data and named objects.
inline constexpr uint16_t kMData = 0x3D3D;
inline constexpr uint16_t kMeshVersion = 0x3D3E;
// Wraps a mesh, a light or a camera; the child chunk tells which, and only objects with
// kNTriObject count as meshes.
inline constexpr uint16_t kNamedObject = 0x4000;
inline constexpr uint16_t kObjHidden = 0x4010;
inline constexpr uint16_t kObjLast = 0x4017;
inline constexpr uint16_t kNTriObject = 0x4100;
inline constexpr uint16_t kPointArray = 0x4110;
inline constexpr uint16_t kPointFlagArray = 0x4111;
// Each face is four 16-bit words, three vertex indices and a flag word; material groups and
// smoothing groups are nested in this chunk.
inline constexpr uint16_t kFaceArray = 0x4120;
inline constexpr uint16_t kMshMatGroup = 0x4130;
inline constexpr uint16_t kTexVerts = 0x4140;
inline constexpr uint16_t kSmoothGroup = 0x4150;
inline constexpr uint16_t kMeshMatrix = 0x4160;
inline constexpr uint16_t kMeshColor = 0x4165;
inline constexpr uint16_t kMeshTextureInfo = 0x4170;
inline constexpr uint16_t kMshBoxMap = 0x4190;
inline constexpr uint16_t kNDirectLight = 0x4600;
inline constexpr uint16_t kNCamera = 0x4700;

// Material entries.
inline constexpr uint16_t kMatEntry = 0xAFFF;
inline constexpr uint16_t kMatName = 0xA000;
inline constexpr uint16_t kMatAmbient = 0xA010;
inline constexpr uint16_t kMatDiffuse = 0xA020;
inline constexpr uint16_t kMatSpecular = 0xA030;
inline constexpr uint16_t kMatShininess = 0xA040;
inline constexpr uint16_t kMatShin2Pct = 0xA041;
inline constexpr uint16_t kMatShin3Pct = 0xA042;
inline constexpr uint16_t kMatTransparency = 0xA050;
inline constexpr uint16_t kMatXpFall = 0xA052;
inline constexpr uint16_t kMatRefBlur = 0xA053;
inline constexpr uint16_t kMatSelfIllum = 0xA080;
inline constexpr uint16_t kMatTwoSide = 0xA081;
inline constexpr uint16_t kMatDecal = 0xA082;
inline constexpr uint16_t kMatAdditive = 0xA083;
inline constexpr uint16_t kMatSelfIlPct = 0xA084;
inline constexpr uint16_t kMatWire = 0xA085;
inline constexpr uint16_t kMatSuperSmp = 0xA086;
inline constexpr uint16_t kMatWireSize = 0xA087;
inline constexpr uint16_t kMatFaceMap = 0xA088;
inline constexpr uint16_t kMatXpFallIn = 0xA08A;
inline constexpr uint16_t kMatPhongSoft = 0xA08C;
inline constexpr uint16_t kMatWireAbs = 0xA08E;
inline constexpr uint16_t kMatShading = 0xA100;
inline constexpr uint16_t kMatTexMap = 0xA200;
inline constexpr uint16_t kMatSpecMap = 0xA204;
inline constexpr uint16_t kMatOpacMap = 0xA210;
inline constexpr uint16_t kMatReflMap = 0xA220;
inline constexpr uint16_t kMatBumpMap = 0xA230;
inline constexpr uint16_t kMatUseXpFall = 0xA240;
inline constexpr uint16_t kMatUseRefBlur = 0xA250;
inline constexpr uint16_t kMatBumpPercent = 0xA252;
inline constexpr uint16_t kMatMapName = 0xA300;
inline constexpr uint16_t kMatAcubic = 0xA310;
// Procedural (SXP) data of the maps and masks.
inline constexpr uint16_t kMatSxpTextData = 0xA320;
inline constexpr uint16_t kMatSxpText2Data = 0xA321;
inline constexpr uint16_t kMatSxpOpacData = 0xA322;
inline constexpr uint16_t kMatSxpBumpData = 0xA324;
inline constexpr uint16_t kMatSxpSpecData = 0xA325;
inline constexpr uint16_t kMatSxpShinData = 0xA326;
inline constexpr uint16_t kMatSxpSelfIData = 0xA328;
inline constexpr uint16_t kMatSxpTextMaskData = 0xA32A;
inline constexpr uint16_t kMatSxpText2MaskData = 0xA32C;
inline constexpr uint16_t kMatSxpOpacMaskData = 0xA32E;
inline constexpr uint16_t kMatSxpBumpMaskData = 0xA330;
inline constexpr uint16_t kMatSxpSpecMaskData = 0xA332;
inline constexpr uint16_t kMatSxpShinMaskData = 0xA334;
inline constexpr uint16_t kMatSxpSelfIMaskData = 0xA336;
inline constexpr uint16_t kMatSxpReflMaskData = 0xA338;
// The second texture map and the other maps and masks.
inline constexpr uint16_t kMatTex2Map = 0xA33A;
inline constexpr uint16_t kMatShinMap = 0xA33C;
inline constexpr uint16_t kMatSelfIMap = 0xA33D;
inline constexpr uint16_t kMatTexMask = 0xA33E;
inline constexpr uint16_t kMatTex2Mask = 0xA340;
inline constexpr uint16_t kMatOpacMask = 0xA342;
inline constexpr uint16_t kMatBumpMask = 0xA344;
inline constexpr uint16_t kMatShinMask = 0xA346;
inline constexpr uint16_t kMatSpecMask = 0xA348;
inline constexpr uint16_t kMatSelfIMask = 0xA34A;
inline constexpr uint16_t kMatReflMask = 0xA34C;

// A material's maps and masks other than its texture map: each holds its file name and the map's
// parameters as sub-chunks.
constexpr bool IsMaterialMap(uint16_t id) {
  switch (id) {
    case kMatSpecMap:
    case kMatOpacMap:
    case kMatReflMap:
    case kMatBumpMap:
    case kMatTex2Map:
    case kMatShinMap:
    case kMatSelfIMap:
    case kMatTexMask:
    case kMatTex2Mask:
    case kMatOpacMask:
    case kMatBumpMask:
    case kMatShinMask:
    case kMatSpecMask:
    case kMatSelfIMask:
    case kMatReflMask:
      return true;
    default:
      return false;
  }
}

// Extra-data section and keyframer.
inline constexpr uint16_t kXData = 0x8000;
inline constexpr uint16_t kXDataSection = 0x8001;
inline constexpr uint16_t kXDataEntryFirst = 0x8002;
inline constexpr uint16_t kXDataEntryLast = 0x800F;
inline constexpr uint16_t kXDataLast = 0x80FF;  // the ids a material may hold as extra data
inline constexpr uint16_t kKfData = 0xB000;
inline constexpr uint16_t kKfLast = 0xB007;

}  // namespace chunk3ds

namespace messages3ds {

// The reader's three error messages (the line break is a carriage return), and the model build's.
inline constexpr const char* kInvalidChunk =
    "An invalid Chunk structure was encountered while reading\r"
    "the database. Usually caused by a corrupt database or file.";
inline constexpr const char* kWrongObjectType =
    "The Name passed to the functions exists but is not the type of object asked for.\r"
    "For example asking for a mesh object with the GetCameraByName3DS function.";
// Not a fault of the file: the faces' 16-bit corners cannot address more vertices, and a face that
// shares no smoothing group with its neighbours gets three of its own.
inline constexpr const char* kMeshTooLarge =
    "The mesh \"%1\" needs more than 65536 vertices once its faces are split: a mesh holds at "
    "most 65536, that is 21845 faces that share no smoothing group.";
// Shown by TObjectList::Mesh when the root is neither kMain3DS nor kCMagic, as with a material
// library.
inline constexpr const char* kWrongDatabase =
    "The database passed as an argument is the wrong kind of\r"
    "database for this function.";

}  // namespace messages3ds
