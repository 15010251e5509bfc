#pragma once

#include "tools/assetgen/Image.h"

#include <functional>
#include <string>

struct Scene3DS;
struct TMap;

namespace assetgen {

// How a picture is stored; the file name carries the matching extension.
enum class ImageFormat { Jpeg, Bmp, Tga, TgaRle };

// Where the generators hand their results. The pack writer stores them as files; other users
// (previews, checks) may do anything else with them. Paths are relative to the asset folder and
// use "/".
struct AssetSink {
  // Alpha is stored only where the format holds it (TGA, 32 bits a pixel).
  std::function<void(const std::string& path, const Image& image, ImageFormat format, bool alpha)>
      image;
  std::function<void(const std::string& path, const Scene3DS& model)> model;
  std::function<void(const std::string& path, const TMap& map)> map;
};

}  // namespace assetgen
