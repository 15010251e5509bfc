/*
 * Turns generated pictures, models and maps into files below one folder. GenerateAssetPack runs
 * the generators one after another, and each hands its results to the sink's callbacks. In a
 * FileSink these callbacks resolve the name through PathFor, which also makes the folder and
 * counts the file, and then write; pictures pass through Encode first. An exception from any step
 * ends the whole run, leaving the files already written in place.
 */
#include "tools/assetgen/AssetPack.h"

#include "tools/assetgen/EffectTextures.h"
#include "tools/assetgen/GroundTextures.h"
#include "tools/assetgen/Models.h"
#include "tools/assetgen/ObjectTextures.h"
#include "tools/assetgen/SampleMaps.h"

#include "game/FusewickMapFile.h"
#include "models3ds/Writer3DS.h"
#include "platform/Files.h"
#include "render/ImageWriters.h"

#include <filesystem>
#include <stdexcept>

namespace assetgen {

namespace {

// The writers take rows from the bottom up, as textures hold them.
render::PixelBuffer ToPixelBuffer(const Image& image, bool alpha) {
  render::PixelBuffer buffer;
  buffer.width = static_cast<std::uint16_t>(image.Width());
  buffer.height = static_cast<std::uint16_t>(image.Height());
  buffer.format = alpha ? GL_RGBA : GL_RGB;
  const std::vector<std::uint8_t> topDown = alpha ? image.ToRgba8() : image.ToRgb8();
  // Needs width and format set first, as the row length follows from them.
  const std::size_t row = buffer.RowBytes();
  buffer.pixels.resize(topDown.size());
  for (std::size_t y = 0; y < buffer.height; ++y) {
    // Row y comes from the mirrored row: with height 3, row 0 copies row 2 and row 1 stays in the
    // middle.
    const std::size_t from = (buffer.height - 1 - y) * row;
    std::copy_n(topDown.begin() + static_cast<std::ptrdiff_t>(from), row,
                buffer.pixels.begin() + static_cast<std::ptrdiff_t>(y * row));
  }
  return buffer;
}

std::string Encode(const Image& image, ImageFormat format, bool alpha) {
  switch (format) {
    case ImageFormat::Jpeg:
      return render::EncodeJpeg(ToPixelBuffer(image, false), {.quality = 92});
    case ImageFormat::Bmp:
      return render::EncodeBmp24(ToPixelBuffer(image, false));
    case ImageFormat::Tga:
    case ImageFormat::TgaRle: {
      render::TgaOptions options;
      options.bitsPerPixel = alpha ? 32 : 24;
      options.runLength = format == ImageFormat::TgaRle;
      return render::EncodeTga(ToPixelBuffer(image, alpha), options);
    }
  }
  // Each enumerator returns above, so this is reached only by a value outside the enumeration.
  throw std::logic_error("unknown image format");
}

}  // namespace

// The callbacks capture `this`, so the sink handed out must not be used after this object is gone,
// and a copied sink still writes through the original.
FileSink::FileSink(std::string folder) : mFolder(std::move(folder)) {
  mSink.image = [this](const std::string& path, const Image& image, ImageFormat format,
                       bool alpha) {
    render::WriteImageFile(PathFor(path), Encode(image, format, alpha));
  };
  mSink.model = [this](const std::string& path, const Scene3DS& model) {
    platform::ReplaceFile(PathFor(path), Write3DS(model));
  };
  mSink.map = [this](const std::string& path, const TMap& map) { SaveMap(map, PathFor(path)); };
}

std::string FileSink::PathFor(const std::string& relative) {
  // An absolute `relative` would replace the folder instead of extending it, so callers must pass
  // relative paths.
  const std::filesystem::path path = std::filesystem::path(mFolder) / relative;
  std::filesystem::create_directories(path.parent_path());
  // Counted before the write, so a file whose writing fails is included.
  ++mFiles;
  return path.string();
}

void GenerateAssetPack(const AssetSink& sink) {
  GenerateGroundTextures(sink);
  GenerateSpecialTextures(sink);
  GenerateObjectTextures(sink);
  GenerateModels(sink);
  GenerateSampleMaps(sink);
}

}  // namespace assetgen
