// vort_assetgen FOLDER: lays out the default asset pack (textures, models, sample maps) in FOLDER,
// which the build makes the folder of the built programs.
#include "tools/assetgen/AssetPack.h"

#include <chrono>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vort_assetgen ASSET_FOLDER\n");
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    assetgen::FileSink files(argv[1]);
    assetgen::GenerateAssetPack(files.Sink());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("vort_assetgen: %d files in %s, %.2f s\n", files.FilesWritten(), argv[1],
                took.count());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vort_assetgen: %s\n", e.what());
    return 1;
  }
}
