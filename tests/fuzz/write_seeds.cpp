// Writes the image readers' seed corpora: a small file of each layout the readers know, in
// FOLDER/fuzz_bmp, FOLDER/fuzz_tga and FOLDER/fuzz_jpeg. scripts/fuzz-seeds.sh runs it.
#include "render/ImageWriters.h"
#include "tests/render/TextureFixtures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using render::PixelBuffer;
using rendertest::MakePicture;

// Builds small pictures, encodes them and writes the bytes below the folder given on the command
// line. Bmp and Tga only turn their arguments into encoder options; WriteSeeds creates the folders
// first, then saves each seed through one local helper. A failure there throws and main turns it
// into an exit code, so seeds written before it stay in place.
std::string Bmp(const PixelBuffer& picture, int bits, bool topDown, std::uint32_t infoSize,
                std::uint32_t coloursUsed) {
  return rendertest::MakeBmp(
      picture,
      {.bitCount = bits, .topDown = topDown, .infoSize = infoSize, .coloursUsed = coloursUsed});
}

// The default options give the plain layout; callers name just the fields that differ.
std::string Tga(const PixelBuffer& picture, render::TgaOptions options = {}) {
  return render::EncodeTga(picture, options);
}

void WriteSeeds(const std::string& root) {
  for (const char* target : {"fuzz_bmp", "fuzz_tga", "fuzz_jpeg"}) {
    // An ofstream does not create missing folders, so they must exist before the first write.
    std::filesystem::create_directories(root + "/" + target);
  }
  const auto write = [&](const std::string& name, const std::string& bytes) {
    const std::string path = root + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the check brings out errors still held in the buffer; a file that failed to
    // open ends up here too.
    if (!out.flush()) {
      throw std::runtime_error("cannot write " + path);
    }
  };
  // Five pixels of three bytes make a 15-byte row, which BMP pads to 16, so the 24-bit seed
  // contains padding.
  const PixelBuffer rgb = MakePicture(5, 3);
  write("fuzz_bmp/24.bmp", render::EncodeBmp24(rgb));
  // A palette of 16 colours, fewer than the 256 that 8 bits can index.
  write("fuzz_bmp/8.bmp", Bmp(rgb, 8, false, 40, 16));
  write("fuzz_bmp/32.bmp", Bmp(rgb, 32, true, 124, 0));
  write("fuzz_tga/24.tga", Tga(rgb));
  write("fuzz_tga/32rle.tga",
        Tga(MakePicture(4, 3, GL_RGBA),
            {.bitsPerPixel = 32, .runLength = true, .topLeftOrigin = true, .id = "id"}));
  // A run-length packet holds at most 128 pixels, so a row of 130 needs more than one.
  write("fuzz_tga/24rle.tga", Tga(MakePicture(130, 2), {.runLength = true}));
  write("fuzz_jpeg/base.jpg", render::EncodeJpeg(rgb, {.quality = 75}));
  write("fuzz_jpeg/grey.jpg", render::EncodeJpeg(rgb, {.quality = 50, .grayscale = true}));
  write("fuzz_jpeg/progressive.jpg",
        render::EncodeJpeg(MakePicture(20, 12), {.quality = 80, .progressive = true}));
  // Many scans, each a pass over the picture: the decoder's scan limit.
  write("fuzz_jpeg/scans.jpg",
        render::EncodeJpeg(MakePicture(20, 12), {.progressive = true, .repeatLastScan = 120}));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    // Exit code 2 means wrong usage, 1 a failed write.
    return 2;
  }
  try {
    WriteSeeds(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
