#pragma once

#include "models3ds/Types3DS.h"
#include "models3ds/Utils3DS.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TFile3DS;

// The file's material entries, each decoded on its first request and kept.
class TMaterialList {
 public:
  explicit TMaterialList(const TFile3DS& owner) : mOwner(owner) {}

  int Count();
  // Raises ERangeError for an index outside 0 to Count() - 1.
  const TMaterial3DS& Material(int index);

 private:
  void FindEntries();

  const TFile3DS& mOwner;
  std::optional<std::vector<ChunkIndex>> mEntries;
  std::vector<std::unique_ptr<TMaterial3DS>> mSlots;
};

// The file's triangle meshes, each decoded on its first request and kept.
class TObjectList {
 public:
  explicit TObjectList(const TFile3DS& owner) : mOwner(owner) {}

  int MeshCount();
  // The decoded mesh, handed out for change: a model build rewrites its faces.
  // Raises ERangeError for an index outside 0 to MeshCount() - 1.
  TMesh3DS& Mesh(int index);

 private:
  void FindMeshes();

  const TFile3DS& mOwner;
  std::optional<std::vector<ChunkIndex>> mMeshObjects;  // named objects holding a mesh
  std::vector<std::unique_ptr<TMesh3DS>> mSlots;
};

// One 3DS file: its chunk tree, read and checked at once, and its records, decoded on demand.
// The whole file is read into memory when the reader is made, so nothing is read outside it.
class TFile3DS {
 public:
  // Reads the file. Raises the platform's input/output error when it cannot be read,
  // EStreamReadError when it is too short for its root chunk and E3DSError when its chunk
  // structure is broken.
  explicit TFile3DS(const std::string& fileName);
  // The same from bytes in memory; `name` only names the source.
  static std::unique_ptr<TFile3DS> FromBytes(std::string bytes, std::string name = {});

  TFile3DS(const TFile3DS&) = delete;
  TFile3DS& operator=(const TFile3DS&) = delete;

  const std::string& FileName() const { return mFileName; }
  const TChunkTree3DS& Tree() const { return *mTree; }
  TMaterialList& Materials() { return mMaterials; }
  TObjectList& Objects() { return mObjects; }

  TReleaseLevel FileVersion() const;
  TReleaseLevel MeshVersion() const;

 private:
  TFile3DS(std::string bytes, std::string name);

  std::string mFileName;
  std::unique_ptr<TChunkTree3DS> mTree;
  TMaterialList mMaterials{*this};
  TObjectList mObjects{*this};
};
