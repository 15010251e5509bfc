/*
 * Holds the pixels that textures are painted in and computes the relief shading for height fields.
 * Colours stay floating point with straight alpha through sampling and blending, and may leave
 * 0..1 until ToRgb8 or ToRgba8 clamps and rounds them to bytes. HeightShader is independent of
 * Image and turns the slope of a height field into a brightness factor. Both the bilinear lookup
 * and the slope wrap at the edges, so a tiling texture shows no seam.
 */
#include "tools/assetgen/Image.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Image::Image(int width, int height, Color fill)
    : mWidth(width),
      mHeight(height),
      mPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Color Image::SampleWrapped(float u, float v) const {
  // Pixel centres lie at (i + 0.5) / n, hence the shift by half a pixel. With width 4 and u = 0,
  // fx is -0.5, so pixels 3 and 0 are mixed half and half.
  const float fx = u * static_cast<float>(mWidth) - 0.5f;
  const float fy = v * static_cast<float>(mHeight) - 0.5f;
  const float x0f = std::floor(fx);
  const float y0f = std::floor(fy);
  const float tx = fx - x0f;
  const float ty = fy - y0f;
  auto wrap = [](int i, int n) { return ((i % n) + n) % n; };
  const int x0 = wrap(static_cast<int>(x0f), mWidth);
  const int y0 = wrap(static_cast<int>(y0f), mHeight);
  const int x1 = wrap(x0 + 1, mWidth);
  const int y1 = wrap(y0 + 1, mHeight);
  return Mix(Mix(At(x0, y0), At(x1, y0), tx), Mix(At(x0, y1), At(x1, y1), tx), ty);
}

void Image::BlendOver(int x, int y, const Color& src, float coverage) {
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
  const float sa = Clamp01(src.a * coverage);
  if (sa <= 0.0f) return;
  Color& dst = At(x, y);
  const float outA = sa + dst.a * (1.0f - sa);
  if (outA <= 0.0f) {
    dst = {0.0f, 0.0f, 0.0f, 0.0f};
    return;
  }
  // Alpha is straight, so colours are weighted by alpha and divided by outA again: 0.5 over 0.5
  // gives outA 0.75, two thirds new colour and one third old.
  const float keep = dst.a * (1.0f - sa);
  dst.r = (src.r * sa + dst.r * keep) / outA;
  dst.g = (src.g * sa + dst.g * keep) / outA;
  dst.b = (src.b * sa + dst.b * keep) / outA;
  dst.a = outA;
}

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

std::vector<std::uint8_t> Image::ToRgb8() const {
  std::vector<std::uint8_t> bytes(mPixels.size() * 3);
  std::uint8_t* out = bytes.data();
  for (const Color& c : mPixels) {
    *out++ = ToByte(c.r);
    *out++ = ToByte(c.g);
    *out++ = ToByte(c.b);
  }
  return bytes;
}

std::vector<std::uint8_t> Image::ToRgba8() const {
  std::vector<std::uint8_t> bytes(mPixels.size() * 4);
  std::uint8_t* out = bytes.data();
  for (const Color& c : mPixels) {
    *out++ = ToByte(c.r);
    *out++ = ToByte(c.g);
    *out++ = ToByte(c.b);
    *out++ = ToByte(c.a);
  }
  return bytes;
}

// Only a reference to the heights is kept, so the vector must outlive the shader.
HeightShader::HeightShader(const std::vector<float>& heights, int width, int height, float strength)
    : mHeights(heights), mWidth(width), mHeight(height), mStrength(strength) {}

float HeightShader::H(int x, int y) const {
  x = ((x % mWidth) + mWidth) % mWidth;
  y = ((y % mHeight) + mHeight) % mHeight;
  return mHeights[static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) +
                  static_cast<std::size_t>(x)];
}

float HeightShader::Factor(int x, int y) const {
  // Central differences; the light comes from the upper left and a little from above.
  const float dx = (H(x + 1, y) - H(x - 1, y)) * mStrength;
  const float dy = (H(x, y + 1) - H(x, y - 1)) * mStrength;
  const float nx = -dx;
  const float ny = -dy;
  const float nz = 1.0f;
  const float nLen = std::sqrt(nx * nx + ny * ny + nz * nz);
  constexpr float lx = -0.5f;
  constexpr float ly = -0.5f;
  constexpr float lz = 0.7071f;
  const float lit = (nx * lx + ny * ly + nz * lz) / nLen;
  // Dividing by lz makes level ground exactly 1. With dx = 1 and dy = 0 the factor is about 1.21,
  // with dx = -1 about 0.21.
  return std::max(0.0f, lit / lz);
}

}  // namespace assetgen
