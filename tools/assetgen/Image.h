#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// Linear 0..1 colour with straight (not premultiplied) alpha.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

// Small helpers used per pixel, inline so that they cost nothing across files.
inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Smoothstep(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}
inline Color Mix(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// Scales red, green and blue; alpha stays.
inline Color Scaled(const Color& c, float factor) {
  return {c.r * factor, c.g * factor, c.b * factor, c.a};
}
inline Color Rgb(int r, int g, int b, float alpha = 1.0f) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, alpha};
}

// A picture in floating point, rows from the top; turned into bytes only when it is written.
class Image {
 public:
  Image(int width, int height, Color fill = {});

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  Color& At(int x, int y) { return mPixels[Index(x, y)]; }
  const Color& At(int x, int y) const { return mPixels[Index(x, y)]; }

  // Bilinear lookup that wraps around both edges, as a repeated texture does.
  Color SampleWrapped(float u, float v) const;

  // Lays `src` over the pixel with the given coverage (0..1), "over" compositing.
  void BlendOver(int x, int y, const Color& src, float coverage);

  // Tightly packed bytes, rows from the top: red, green, blue (and alpha).
  std::vector<std::uint8_t> ToRgb8() const;
  std::vector<std::uint8_t> ToRgba8() const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) +
           static_cast<std::size_t>(x);
  }

  int mWidth;
  int mHeight;
  std::vector<Color> mPixels;
};

// Calls fn(x, y, u, v) for every pixel, u and v the pixel centre in 0..1.
template <typename Fn>
void ForEachPixel(Image& image, Fn&& fn) {
  const float w = static_cast<float>(image.Width());
  const float h = static_cast<float>(image.Height());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      image.At(x, y) =
          fn(x, y, (static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h);
    }
  }
}

// Shades a height field (0..1, wrapping) with light from the upper left, as relief for the eye:
// returns a factor around 1 to multiply the colour with.
class HeightShader {
 public:
  HeightShader(const std::vector<float>& heights, int width, int height, float strength);
  float Factor(int x, int y) const;

 private:
  float H(int x, int y) const;
  const std::vector<float>& mHeights;
  int mWidth;
  int mHeight;
  float mStrength;
};

}  // namespace assetgen
