#pragma once

#include "render/OpenGL.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

// An image as a texture takes it: GL_RGB (red, green, blue) or GL_RGBA (plus alpha) bytes, tightly
// packed, rows from the bottom of the picture upwards (the first row ends up at t = 0).
struct PixelBuffer {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  GLenum format = GL_RGB;
  std::vector<std::uint8_t> pixels;

  int Channels() const { return format == GL_RGBA ? 4 : 3; }
  std::size_t RowBytes() const { return std::size_t{width} * static_cast<std::size_t>(Channels()); }
  // First byte of pixel (x, y), y counted from the bottom row.
  const std::uint8_t* At(int x, int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * RowBytes() +
           static_cast<std::size_t>(x) * static_cast<std::size_t>(Channels());
  }
  friend bool operator==(const PixelBuffer&, const PixelBuffer&) = default;
};

}  // namespace render
