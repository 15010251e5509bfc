// Texture loading: decoding plus BuildTexture of a folder of 256 x 256 JPEG, TGA and BMP files on
// a headless context, beside the plain libjpeg-turbo decode of the same JPEGs (the floor).
#include "render/Textures.h"
#include "render/FusewickTextureManager.h"
#include "render/GLContext.h"
#include "render/ImageWriters.h"
#include "render/TextureWorkers.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Side of each picture in pixels. PlainLibjpegDecode sizes its output buffer from it, so the
// encoded JPEGs must not be larger than this.
constexpr int kSize = 256;
constexpr int kFilesPerFormat = 8;

// A picture with texture-like detail: smooth gradients and some noise.
render::PixelBuffer Picture(int seed) {
  render::PixelBuffer image;
  image.width = kSize;
  image.height = kSize;
  image.format = GL_RGB;
  // The generator starts from the seed alone, so picture i has the same pixels on every run and
  // timings compare like with like.
  unsigned state = 12345u + static_cast<unsigned>(seed);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Unsigned arithmetic wraps modulo 2^32, so the overflow here is well defined.
      state = state * 1103515245u + 12345u;
      // The noise comes from bits 16 to 20, giving 0 to 31, because the low bits of such a
      // generator repeat after short cycles.
      const int noise = static_cast<int>((state >> 16) & 31);
      // The mask wraps instead of clamping: x = 255, seed 7 and noise 31 give 566, stored as 54,
      // so the red gradient has a sharp edge where it passes 255.
      image.pixels.push_back(static_cast<std::uint8_t>((x + seed * 40 + noise) & 0xFF));
      image.pixels.push_back(static_cast<std::uint8_t>((y * 2 + noise) & 0xFF));
      image.pixels.push_back(static_cast<std::uint8_t>(((x ^ y) + noise) & 0xFF));
    }
  }
  return image;
}

// The input files and the GL context that the benchmarks share. Members are destroyed in reverse
// order, so the context goes before the device it was created on.
struct Fixture {
  std::string folder;
  // The index is the format argument of LoadFolder and DecodeFile.
  std::vector<std::string> files[3];  // jpg, tga, bmp
  // The same bytes as the .jpg files, kept in memory so that both JPEG decoders are timed on equal
  // input without file access.
  std::vector<std::string> jpegBytes;
  std::unique_ptr<render::GLDevice> device;
  std::unique_ptr<render::GLContext> context;

  Fixture() {
    folder = (std::filesystem::temp_directory_path() / "vort-bench-textures").string();
    std::filesystem::create_directories(folder);
    for (int i = 0; i < kFilesPerFormat; ++i) {
      const render::PixelBuffer picture = Picture(i);
      const std::string stem = folder + "/t" + std::to_string(i);
      jpegBytes.push_back(render::EncodeJpeg(picture));
      render::WriteImageFile(stem + ".jpg", jpegBytes.back());
      render::WriteImageFile(stem + ".tga", render::EncodeTga(picture));
      render::WriteImageFile(stem + ".bmp", render::EncodeBmp24(picture));
      files[0].push_back(stem + ".jpg");
      files[1].push_back(stem + ".tga");
      files[2].push_back(stem + ".bmp");
    }
    device = render::GLDevice::Headless(64, 64);
    context =
        render::CreateGLContext(*device, {render::TRCOption::DoubleBuffered}, 32, 24, 8, 0, 0, 0);
    // GL calls act on the context current on the calling thread, so this must come before the
    // first texture upload.
    render::ActivateGLContext(*device, *context);
  }
};

// Built on the first call. The benchmarks call it ahead of their timed loops, so encoding and
// writing the files is not measured.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Decoding plus BuildTexture of every file of one format, as the registry loads them.
void LoadFolder(benchmark::State& state) {
  Fixture& fixture = Shared();
  const auto& files = fixture.files[state.range(0)];
  const bool compress = state.range(1) != 0;
  for (auto _ : state) {
    for (const std::string& file : files) {
      GLuint texture = 0;
      render::LoadTextureFile(file, texture, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, compress);
      // Deleting the texture stays outside the timing, yet has to happen for each file, or
      // textures would pile up over the iterations.
      state.PauseTiming();
      GL().glDeleteTextures(1, &texture);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
  state.SetLabel(std::string(state.range(0) == 0   ? "jpg"
                             : state.range(0) == 1 ? "tga"
                                                   : "bmp") +
                 (compress ? " compressed" : ""));
}
// Six runs: each of the three formats, uncompressed and compressed.
BENCHMARK(LoadFolder)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// Decoding only, from a file.
void DecodeFile(benchmark::State& state) {
  const auto& files = Shared().files[state.range(0)];
  for (auto _ : state) {
    for (const std::string& file : files) {
      benchmark::DoNotOptimize(render::ReadTextureFile(file));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
  state.SetLabel(state.range(0) == 0 ? "jpg" : state.range(0) == 1 ? "tga" : "bmp");
}
BENCHMARK(DecodeFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Our JPEG decoder from bytes in memory, to set beside the floor.
void DecodeJpegBytes(benchmark::State& state) {
  const auto& jpegs = Shared().jpegBytes;
  for (auto _ : state) {
    for (const std::string& bytes : jpegs) {
      benchmark::DoNotOptimize(render::DecodeJpeg(
          {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, "t.jpg"));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(jpegs.size()));
}
BENCHMARK(DecodeJpegBytes)->Unit(benchmark::kMillisecond);

// The floor: plain libjpeg-turbo decode of the same bytes to RGB, nothing else.
void PlainLibjpegDecode(benchmark::State& state) {
  const auto& jpegs = Shared().jpegBytes;
  // Allocated once, outside the loop, so the floor pays for no output allocation: 256 x 256 x 3 =
  // 196 608 bytes.
  std::vector<std::uint8_t> rgb(std::size_t{kSize} * kSize * 3);
  for (auto _ : state) {
    for (const std::string& bytes : jpegs) {
      jpeg_decompress_struct info;
      jpeg_error_mgr errors;
      // The error manager must be set before the decompressor is created, since creation can
      // already report errors. The standard one exits the process on a fatal error.
      info.err = jpeg_std_error(&errors);
      jpeg_create_decompress(&info);
      jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                   static_cast<unsigned long>(bytes.size()));
      jpeg_read_header(&info, TRUE);
      // Reading the header sets a default output colour space, so the choice has to follow it and
      // precede the start of decompression.
      info.out_color_space = JCS_RGB;
      jpeg_start_decompress(&info);
      while (info.output_scanline < info.output_height) {
        // Rows are packed without padding: scanline 2 of a 256-pixel-wide image starts at byte
        // 1536. jpeg_read_scanlines advances output_scanline, which ends the loop.
        JSAMPROW row = rgb.data() + std::size_t{info.output_scanline} * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
      }
      jpeg_finish_decompress(&info);
      jpeg_destroy_decompress(&info);
      benchmark::DoNotOptimize(rgb.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(jpegs.size()));
}
BENCHMARK(PlainLibjpegDecode)->Unit(benchmark::kMillisecond);

// The whole registry path over the folder: listing, all three formats, compression as offered.
void RegistryFolder(benchmark::State& state) {
  const std::string folder = Shared().folder;
  for (auto _ : state) {
    // A new manager for each iteration, so no pass finds textures registered by the one before.
    // Its construction and destruction are part of the time.
    render::TTextureManager manager;
    manager.AddTextureFolder(folder, "*.*", true);
    benchmark::DoNotOptimize(manager.Count());
  }
  // Counts 24 files an iteration, eight in each of three formats, from the constants and not from
  // what the listing found.
  state.SetItemsProcessed(state.iterations() * kFilesPerFormat * 3);
}
BENCHMARK(RegistryFolder)->Unit(benchmark::kMillisecond);

// The same with the files read and decoded on worker threads while the uploads go on.
void RegistryFolderOnWorkers(benchmark::State& state) {
  const std::string folder = Shared().folder;
  for (auto _ : state) {
    render::TTextureManager manager;
    // The listing is inside the timing here too, which keeps the figure comparable with
    // RegistryFolder.
    render::TDecodedTextures decoded(render::ListTextureFolder(folder, "*.*"));
    manager.AddDecoded(decoded, true);
    benchmark::DoNotOptimize(manager.Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilesPerFormat * 3);
}
BENCHMARK(RegistryFolderOnWorkers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
