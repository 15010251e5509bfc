#pragma once

// Pictures and hand-made image files for the texture tests.

#include "render/PixelBuffer.h"

#include <cstdint>
#include <span>
#include <string>

namespace rendertest {

// A picture whose every pixel differs from its neighbours in a known way (alpha varies too when
// the format is GL_RGBA).
render::PixelBuffer MakePicture(int width, int height, GLenum format = GL_RGB);
// A picture of 16 x 16 blocks of one colour each: lossy encoders keep it almost exactly.
render::PixelBuffer MakeBlockPicture(int width, int height, GLenum format = GL_RGB);

struct BmpLayout {
  int bitCount = 24;
  bool topDown = false;
  std::uint32_t infoSize = 40;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;  // 8-bit: 0 means 256
};
// A BMP of `picture` in the given layout (8-bit files use a grey palette; the picture's red
// channel is the index).
std::string MakeBmp(const render::PixelBuffer& picture, const BmpLayout& layout);

inline std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// Largest difference of any channel between two buffers of the same size, 255 if they differ in
// size or format.
int MaxDifference(const render::PixelBuffer& a, const render::PixelBuffer& b);

}  // namespace rendertest
