/*
 * Paints bark, foliage, barrel staves, rock and marble from noise with fixed seeds. Materials with
 * relief first fill a height field, then colour each pixel, and last multiply the colours by the
 * shading of that field. Leaves and needles are strewn shapes over a noise ground, and marble is
 * colour alone. The Fbm and ValueNoise calls sample at u and v times their own period, which lets
 * opposite edges meet, so a frequency and its period must be changed together.
 */
#include "tools/assetgen/ObjectTextures.h"
#include "platform/GameFolder.h"

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/GroundTextures.h"
#include "tools/assetgen/ModelNames.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/TextureKit.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr int kSize = kTextureSize;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Small leaf shapes strewn over a dark ground, wrapping at the edges.
Image Foliage(const Color& shadow, const Color& dark, const Color& light, int count, float length,
              float width, std::uint32_t seed) {
  Image image(kSize, kSize);
  ForEachPixel(image, [&](int, int, float u, float v) {
    return Mix(shadow, dark, 0.5f + 0.5f * Fbm(u * 4.0f, v * 4.0f, 4, 3, seed));
  });
  Canvas canvas(image, true);
  for (int i = 0; i < count; ++i) {
    // The second argument of Hash01 numbers the property, so position, direction, tone and length
    // of leaf i vary independently and come out the same on every run.
    const float x = Hash01(i, 0, seed);
    const float y = Hash01(i, 1, seed);
    const float angle = kTwoPi * Hash01(i, 2, seed);
    const float tone = Hash01(i, 3, seed);
    const float l = length * (0.7f + 0.6f * Hash01(i, 4, seed));
    const Vec2 a{x - 0.5f * l * std::cos(angle), y - 0.5f * l * std::sin(angle)};
    const Vec2 b{x + 0.5f * l * std::cos(angle), y + 0.5f * l * std::sin(angle)};
    // Leaves further down the pile are darker.
    const Color c = Mix(dark, light, tone);
    canvas.Fill(Segment(a, b, width), [a, b, c](float px, float py) {
      // Projection onto the leaf's axis, 0 at a and 1 at b. The clamp covers pixels beyond the
      // ends, so brightness runs from 0.8 at one tip to 1.15 at the other. The division needs a
      // length above zero.
      const float along = ((px - a.x) * (b.x - a.x) + (py - a.y) * (b.y - a.y)) /
                          ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
      return Scaled(c, 0.8f + 0.35f * Clamp01(along));
    });
  }
  return image;
}

}  // namespace

Image MakeBark() {
  Image image(kSize, kSize);
  const auto heights = MakeHeights(kSize, [](float u, float v) {
    // Long plates split by vertical fissures that wander, fork and break off.
    const float warp = 0.8f * Fbm(u * 4.0f, v * 3.0f, 4, 3, 3, 401) +
                       0.3f * (ValueNoise(u * 16.0f, v * 5.0f, 16, 5, 402) - 0.5f);
    // The absolute sine falls to zero at each whole number, which gives eight plates across the
    // texture; going from u = 0 to 1 adds exactly 8 and so leaves no seam.
    const float ridge = std::abs(std::sin(std::numbers::pi_v<float> * (u * 8.0f + warp)));
    const float depth = 0.5f + 0.5f * ValueNoise(u * 12.0f, v * 4.0f, 12, 4, 406);
    // With depth 1 a fissure bottom is 0 and a plate top 1; with depth 0.5 they are 0.3 and 0.8,
    // so the fissure is shallower there.
    const float plates = Smoothstep(0.05f, 0.55f, ridge) * depth + (1.0f - depth) * 0.6f;
    return plates + 0.15f * Fbm(u * 16.0f, v * 16.0f, 16, 3, 403);
  });
  ForEachPixel(image, [&](int x, int y, float u, float v) {
    const float h = heights[static_cast<std::size_t>(y * kSize + x)];
    Color c =
        Ramp({{0.0f, Rgb(30, 22, 16)}, {0.45f, Rgb(84, 64, 48)}, {1.0f, Rgb(132, 114, 94)}}, h);
    // Grey-green lichen here and there.
    const float lichen = Smoothstep(0.3f, 0.7f, Fbm(u * 6.0f, v * 6.0f, 6, 3, 404));
    // The height as a factor keeps the lichen on the plates and out of the deep fissures.
    c = Mix(c, Rgb(122, 134, 98), 0.55f * lichen * Clamp01(h));
    return Scaled(c, 1.0f + 0.1f * Speckle(u, v, 405));
  });
  // Must follow the colouring, which sets each pixel anew and would wipe out the shading.
  ApplyRelief(image, heights, 3.0f);
  return image;
}

Image MakeLeaves() {
  return Foliage(Rgb(16, 36, 12), Rgb(40, 84, 24), Rgb(118, 168, 58), 900, 0.07f, 0.03f, 411);
}

Image MakeNeedles() {
  return Foliage(Rgb(10, 28, 18), Rgb(22, 60, 36), Rgb(64, 110, 70), 1600, 0.06f, 0.012f, 421);
}

Image MakeBarrelStaves() {
  Image image(kSize, kSize);
  constexpr int kStaves = 8;
  auto hoop = [](float v) {
    // Iron hoops near the ends and around the belly (v runs from the bottom to the top).
    float d = 1.0f;
    for (float centre : {0.12f, 0.4f, 0.6f, 0.88f}) d = std::min(d, std::abs(v - centre));
    // Strength is 1 on a hoop's centre line and falls evenly to 0 at a distance of 0.035: v =
    // 0.1375 lies 0.0175 from 0.12 and gives 0.5.
    return d < 0.035f ? 1.0f - d / 0.035f : 0.0f;
  };
  const auto heights = MakeHeights(kSize, [&](float u, float v) {
    const float s = u * kStaves - std::floor(u * kStaves);
    const float stave = Smoothstep(0.0f, 0.06f, std::min(s, 1.0f - s));
    const float band = hoop(1.0f - v);
    return band > 0.0f ? 1.0f + 0.1f * band : 0.6f * stave;
  });
  ForEachPixel(image, [&](int, int, float u, float v) {
    const float band = hoop(1.0f - v);
    if (band > 0.0f) {
      const float rust = Smoothstep(0.2f, 0.7f, Fbm(u * 16.0f, v * 16.0f, 16, 3, 431));
      return Mix(Rgb(70, 70, 74), Rgb(120, 64, 34), 0.6f * rust);
    }
    const int stave = static_cast<int>(u * kStaves) % kStaves;
    // Three extra units per stave jump to another part of the grain noise, so a board does not
    // continue its neighbour's pattern.
    const float grain = WoodGrain(v, u * kStaves + static_cast<float>(stave) * 3.0f, 3.0f, 432);
    return Scaled(WoodColor(grain, 0.55f + 0.3f * Hash01(stave, 0, 433)),
                  0.9f + 0.06f * Speckle(u, v, 434));
  });
  ApplyRelief(image, heights, 3.0f);
  return image;
}

Image MakeRock() {
  Image image(kSize, kSize);
  const FeaturePoints cracks = FeaturePoints::Jittered(4, 441, 0.9f);
  const auto heights = MakeHeights(kSize, [&](float u, float v) {
    const float wu = u + 0.06f * Fbm(u * 5.0f, v * 5.0f, 5, 3, 446);
    const float wv = v + 0.06f * Fbm(u * 5.0f, v * 5.0f, 5, 3, 447);
    // The warped position bends the straight cell borders. The value is 0 on a border and 1 from
    // 0.05 lattice units away; edge is filled in only because the last argument asks for it.
    const float crack = Smoothstep(0.0f, 0.05f, cracks.Nearest(wu * 4.0f, wv * 4.0f, true).edge);
    return 0.7f * Fbm(u * 6.0f, v * 6.0f, 6, 5, 442) + 0.15f * crack;
  });
  ForEachPixel(image, [&](int x, int y, float u, float v) {
    const float h = heights[static_cast<std::size_t>(y * kSize + x)];
    Color c = Mix(Rgb(104, 100, 94), Rgb(160, 154, 144),
                  0.5f + 0.6f * Fbm(u * 5.0f, v * 5.0f, 5, 4, 443));
    c = Scaled(c, 1.0f + 0.18f * Speckle(u, v, 444));
    // Moss in the hollows.
    c = Mix(c, Rgb(76, 100, 48),
            0.6f * Smoothstep(0.2f, 0.6f, Fbm(u * 4.0f, v * 4.0f, 4, 3, 445)) * Clamp01(0.5f - h));
    return c;
  });
  ApplyRelief(image, heights, 3.0f);
  return image;
}

Image MakeMarble() {
  Image image(kSize, kSize);
  ForEachPixel(image, [](int, int, float u, float v) {
    const float turbulence = Fbm(u * 3.0f, v * 3.0f, 3, 5, 451);
    // Soft grey veins where the bent sine wave crosses zero.
    const float wave = std::sin(kTwoPi * (u + v + 1.6f * turbulence));
    // The high power narrows the vein: wave 0 gives 1, wave 0.1 gives about 0.35 and wave 0.5 only
    // about 0.001.
    const float vein = std::pow(1.0f - std::abs(wave), 10.0f);
    // Whole-number factors of u and v keep this second set of veins seamless too.
    const float fine =
        std::pow(1.0f - std::abs(std::sin(kTwoPi * (2.0f * u - v + 2.2f * turbulence))), 24.0f);
    Color c = Mix(Rgb(238, 234, 226), Rgb(214, 210, 204),
                  0.5f + 0.5f * Fbm(u * 8.0f, v * 8.0f, 8, 3, 452));
    c = Mix(c, Rgb(140, 138, 142), 0.7f * vein + 0.35f * fine);
    return Scaled(c, 1.0f + 0.03f * Speckle(u, v, 453));
  });
  return image;
}

// Each picture is made just before it is handed over and released after the call, so only one is
// held here at a time.
void GenerateObjectTextures(const AssetSink& sink) {
  const std::string folder = std::string(platform::kObjectTextureFolder) + "/";
  sink.image(folder + kBarkTexture, MakeBark(), ImageFormat::Tga, false);
  sink.image(folder + kLeavesTexture, MakeLeaves(), ImageFormat::TgaRle, false);
  sink.image(folder + kNeedlesTexture, MakeNeedles(), ImageFormat::TgaRle, false);
  sink.image(folder + kCrateTexture, MakeCrate(), ImageFormat::Bmp, false);
  sink.image(folder + kBarrelTexture, MakeBarrelStaves(), ImageFormat::Jpeg, false);
  sink.image(folder + kRockTexture, MakeRock(), ImageFormat::Jpeg, false);
  sink.image(folder + kMarbleTexture, MakeMarble(), ImageFormat::Bmp, false);
}

}  // namespace assetgen
