#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The records the 3DS reader fills. Text is Windows-1252 bytes as stored in the file.

// Level of a version number: release 1, 2 or 3, or a stored value the reader does not know
// (no version chunk counts as unknown too).
enum class TReleaseLevel { Release1 = 1, Release2 = 2, Release3 = 3, NotKnown };

struct TPoint3DS {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;
};

struct TTexVert3DS {
  float U = 0.0f;
  float V = 0.0f;
};

// Corners a, b, c and the edge-visibility flags of one triangle.
struct TFace3DS {
  uint16_t V1 = 0;
  uint16_t V2 = 0;
  uint16_t V3 = 0;
  uint16_t Flag = 0;
};

struct TFColor3DS {
  float R = 0.0f;
  float G = 0.0f;
  float B = 0.0f;
};

struct TBitmap3DS {
  std::string Name;  // the map's file name
};

struct TMaterial3DS {
  std::string Name;
  TFColor3DS Ambient;
  TFColor3DS Diffuse;
  TFColor3DS Specular;
  float Shininess = 0.0f;
  // Negative when the entry carries the inward-falloff marker after its transparency.
  float Transparency = 0.0f;
  TBitmap3DS TextureMap;
};

// The faces of one mesh that use one material.
struct TObjMat3DS {
  std::string Name;
  uint16_t NFaces = 0;
  std::vector<uint16_t> FaceIndex;  // indices into the mesh's faces
};

struct TMesh3DS {
  std::string Name;
  bool Hidden = false;
  uint16_t VertexCount = 0;
  std::vector<TPoint3DS> Vertices;
  uint16_t TexVertexCount = 0;
  std::vector<TTexVert3DS> TexVertices;  // parallel to Vertices when present
  uint16_t FaceCount = 0;
  // Handed out for change: a model build rewrites the corners in place.
  std::vector<TFace3DS> Faces;
  std::vector<uint32_t> SmoothGroups;  // one mask a face, or empty when the mesh has none
  uint16_t MaterialGroupCount = 0;
  std::vector<TObjMat3DS> MaterialGroups;
  std::array<float, 12> LocalMatrix{};
};
