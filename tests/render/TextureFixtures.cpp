/*
 * Builds deterministic pixel buffers and writes them out as BMP bytes, so that texture tests can
 * compare a result with known values. The picture makers push three or four bytes a pixel, row by
 * row, to match the size and format they set. MakeBmp turns such a buffer into headers, palette
 * and padded rows, and MaxDifference reduces two buffers to their worst channel error.
 */
#include "tests/render/TextureFixtures.h"

#include <algorithm>
#include <cstdlib>

namespace rendertest {
namespace {

// Low byte first, as BMP stores its integers. Higher bits are dropped: 0x12345 gives the bytes 45
// 23.
void Put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

render::PixelBuffer MakePicture(int width, int height, GLenum format) {
  render::PixelBuffer image;
  image.width = static_cast<std::uint16_t>(width);
  image.height = static_cast<std::uint16_t>(height);
  image.format = format;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The cast wraps modulo 256: at x = 37, y = 0 the value 259 is stored as 3.
      image.pixels.push_back(static_cast<std::uint8_t>(x * 7 + y));
      image.pixels.push_back(static_cast<std::uint8_t>(y * 11 + 3));
      image.pixels.push_back(static_cast<std::uint8_t>(x * 13 + y * 5 + 100));
      if (format == GL_RGBA) {
        image.pixels.push_back(static_cast<std::uint8_t>(x * 3 + y * 17));
      }
    }
  }
  return image;
}

render::PixelBuffer MakeBlockPicture(int width, int height, GLenum format) {
  render::PixelBuffer image;
  image.width = static_cast<std::uint16_t>(width);
  image.height = static_cast<std::uint16_t>(height);
  image.format = format;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The row step of 5 makes numbers repeat in pictures wider than 80 pixels: the sixth block
      // of the bottom row is 5, like the first block of the next row.
      const int block = (x / 16) + (y / 16) * 5;
      image.pixels.push_back(static_cast<std::uint8_t>(block * 37 % 256));
      image.pixels.push_back(static_cast<std::uint8_t>(block * 91 % 256));
      image.pixels.push_back(static_cast<std::uint8_t>(255 - block * 23 % 256));
      if (format == GL_RGBA) {
        image.pixels.push_back(static_cast<std::uint8_t>((block % 2) * 255));
      }
    }
  }
  return image;
}

std::string MakeBmp(const render::PixelBuffer& picture, const BmpLayout& layout) {
  const std::uint32_t bytesPerPixel = static_cast<std::uint32_t>(layout.bitCount) / 8;
  // Rows are padded to four bytes: 5 pixels of 24 bits take 15 bytes, and (15 + 3) & ~3 gives 16.
  const std::uint32_t stride = (picture.width * bytesPerPixel + 3) & ~3u;
  const std::uint32_t paletteEntries = layout.bitCount == 8
                                           ? (layout.coloursUsed == 0 ? 256 : layout.coloursUsed)
                                           : layout.coloursUsed;
  const std::uint32_t dataStart = 14 + layout.infoSize + paletteEntries * 4;
  std::string out = "BM";
  Put32(out, dataStart + stride * picture.height);
  Put32(out, 0);
  Put32(out, dataStart);
  Put32(out, layout.infoSize);
  Put32(out, picture.width);
  // A negative height marks rows stored from the top down: 4 becomes 0xFFFFFFFC.
  Put32(out, layout.topDown ? static_cast<std::uint32_t>(-int{picture.height}) : picture.height);
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(layout.bitCount));
  Put32(out, layout.compression);
  Put32(out, 0);  // image size 0: computed from the dimensions
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, layout.coloursUsed);
  Put32(out, 0);
  // The fields above fill 40 bytes and the rest is zeros, so infoSize must be at least 40.
  out.append(layout.infoSize - 40, '\0');
  for (std::uint32_t i = 0; i < paletteEntries; ++i) {
    const char grey = static_cast<char>(i);
    out += {grey, grey, grey, '\0'};
  }
  for (int row = 0; row < picture.height; ++row) {
    // Row 0 of the picture is its bottom row, so a top-down file starts with the last row.
    const int y = layout.topDown ? picture.height - 1 - row : row;
    std::string line;
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = picture.At(x, y);
      if (layout.bitCount == 8) {
        line += static_cast<char>(p[0]);
      } else {
        line += {static_cast<char>(p[2]), static_cast<char>(p[1]), static_cast<char>(p[0])};
        if (layout.bitCount == 32) {
          line += '\x7F';
        }
      }
    }
    line.resize(stride, '\0');
    out += line;
  }
  return out;
}

int MaxDifference(const render::PixelBuffer& a, const render::PixelBuffer& b) {
  if (a.width != b.width || a.height != b.height || a.format != b.format ||
      a.pixels.size() != b.pixels.size()) {
    return 255;
  }
  int worst = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    worst = std::max(worst, std::abs(int{a.pixels[i]} - int{b.pixels[i]}));
  }
  return worst;
}

}  // namespace rendertest
