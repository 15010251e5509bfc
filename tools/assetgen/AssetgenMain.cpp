// vort_assetgen FOLDER: lays out the default asset pack (textures, models, sample maps) in FOLDER.
// vort_assetgen --build PACK ASSETS: the build's form. PACK gets exactly the generator's files
// (the install takes the pack from there); the same files are laid out in ASSETS, the folder of
// the built programs, where a sample map the user has changed is kept.
#include "tools/assetgen/AssetPack.h"
#include "tools/assetgen/PackLayout.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace {

int Generate(const std::string& folder) {
  assetgen::FileSink files(folder);
  assetgen::GenerateAssetPack(files.Sink());
  return files.FilesWritten();
}

}  // namespace

int main(int argc, char** argv) {
  const bool build = argc == 4 && std::strcmp(argv[1], "--build") == 0;
  if (argc != 2 && !build) {
    std::fprintf(stderr,
                 "usage: vort_assetgen ASSET_FOLDER\n"
                 "       vort_assetgen --build PACK_FOLDER ASSET_FOLDER\n");
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const std::string pack = build ? argv[2] : argv[1];
    // Read before the pack is written again: the maps the last build laid out.
    const assetgen::SampleMapBytes previousMaps =
        build ? assetgen::ReadSampleMaps(pack) : assetgen::SampleMapBytes{};
    if (build) {
      assetgen::ClearPack(pack);
    }
    const int written = Generate(pack);
    if (build) {
      const assetgen::LayoutResult layout = assetgen::LayOutPack(pack, argv[3], previousMaps);
      for (const std::string& kept : layout.mapsKept) {
        std::printf("vort_assetgen: %s/%s is kept as you changed it (the pack's own is in %s)\n",
                    argv[3], kept.c_str(), pack.c_str());
      }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("vort_assetgen: %d files in %s, %.2f s\n", written, pack.c_str(), took.count());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vort_assetgen: %s\n", e.what());
    return 1;
  }
}
