// The 3DS reader and the CPU half of a model build on arbitrary bytes: either a model or one of
// the reader's two errors, never a read or write outside the data, a hang or an oversized
// allocation.
#include "models3ds/File3DS.h"
#include "models3ds/FusewickLoad3DS.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void ReadEverything(TFile3DS& file) {
  // Materials first on their own, so that a broken mesh does not hide a broken material.
  for (int i = 0; i < file.Materials().Count(); ++i) {
    file.Materials().Material(i);
  }
  file.FileVersion();
  file.MeshVersion();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    std::unique_ptr<TFile3DS> file =
        TFile3DS::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz.3ds");
    try {
      ReadEverything(*file);
    } catch (const E3DSError&) {
    }
    // As a model load does: meshes, versions, material table, every mesh split and grouped.
    const TModelMeshes build = BuildModelMeshes(*file);
    for (const auto& object : build.MeshList) {
      for (const TFaceGroup& group : object->FaceGroups) {
        for (const uint32_t index : group.Indices) {
          if (index >= static_cast<uint32_t>(object->VertexCount)) {
            __builtin_trap();
          }
        }
      }
    }
  } catch (const E3DSError&) {
  } catch (const EStreamReadError&) {
  }
  return 0;
}
