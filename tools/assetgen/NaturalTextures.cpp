// Natural grounds: grass, sand, dirt, snow and ice.
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/GroundTextures.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/TextureKit.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace assetgen {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kSize = kTextureSize;
}  // namespace

// Works in three passes: a height map, a colour for each pixel from its height, and relief shading
// over the result. Every noise call multiplies u and v by the same whole numbers it passes as
// periods, so a step of 1 in u or v covers whole periods and the texture repeats without a seam.
// Change a factor and its period together.
Image MakeGrass() {
  Image image(kSize, kSize);
  const auto heights = MakeHeights(kSize, [](float u, float v) {
    const float clumps = Fbm(u * 16.0f, v * 16.0f, 16, 3, 12);
    // Blades: short streaks in two directions, seen from above.
    const float bladesA = ValueNoise(u * 128.0f, v * 48.0f, 128, 48, 13);
    const float bladesB = ValueNoise(u * 48.0f, v * 128.0f, 48, 128, 14);
    const float blades = std::max(bladesA, bladesB);
    // The blades term is centred on 0, so it adds at most 0.25 either way around the base of 0.45.
    // The clamp catches places where all the terms pull in one direction.
    return Clamp01(0.45f + 0.3f * clumps + 0.5f * (blades - 0.5f) + 0.08f * Speckle(u, v, 15));
  });
  ForEachPixel(image, [&](int x, int y, float u, float v) {
    // The height map is stored row by row, so y selects the row. Colour and relief read the same
    // heights, which keeps bright tips and raised blades together.
    const float h = heights[(static_cast<std::size_t>(y) * kSize) + static_cast<std::size_t>(x)];
    const float patches = Fbm(u * 4.0f, v * 4.0f, 4, 3, 11);
    Color c = Ramp({{0.0f, Rgb(28, 52, 16)},
                    {0.35f, Rgb(52, 94, 26)},
                    {0.65f, Rgb(88, 136, 40)},
                    {1.0f, Rgb(150, 172, 70)}},
                   h + 0.12f * patches);
    // Dry, straw-coloured spots where the patch noise is high.
    const float dry =
        Smoothstep(0.25f, 0.6f, patches + 0.15f * Fbm(u * 32.0f, v * 32.0f, 32, 2, 16));
    // The straw colour follows the height too, from 0.6 of its brightness in hollows to 1.2 at the
    // tips, and covers the green by 55 percent at most, so the blades stay visible.
    c = Mix(c, Scaled(Rgb(160, 150, 84), 0.6f + 0.6f * h), 0.55f * dry);
    return c;
  });
  ApplyRelief(image, heights, 3.0f);
  return image;
}

Image MakeSand() {
  Image image(kSize, kSize);
  const auto heights = MakeHeights(kSize, [](float u, float v) {
    const float warp = Fbm(u * 3.0f, v * 3.0f, 3, 3, 21);
    // The factors 9 and 2 are whole numbers so that the ripples meet at the edges: a step of 1 in
    // u adds 2 to the phase and leaves its fraction as it was. Their ratio tilts the ripples, and
    // the warp bends them.
    const float phase = v * 9.0f + u * 2.0f + 1.2f * warp;
    // Wind ripples: a gentle slope on one side, a steeper one on the other.
    const float f = phase - std::floor(phase);
    // Rises from 0 to 1 over the first 70 percent and falls back over the rest: 0.35 gives 0.5,
    // 0.7 gives 1 and 0.85 gives 0.5. Both ends are 0, so successive ripples join without a step.
    const float ripple = f < 0.7f ? f / 0.7f : (1.0f - f) / 0.3f;
    return 0.4f * ripple + 0.25f * Fbm(u * 8.0f, v * 8.0f, 8, 3, 22) + 0.04f * Speckle(u, v, 23);
  });
  ForEachPixel(image, [](int, int, float u, float v) {
    const float tint = Fbm(u * 5.0f, v * 5.0f, 5, 3, 24);
    Color c = Mix(Rgb(226, 200, 150), Rgb(196, 164, 112), 0.5f + 0.6f * tint);
    const float grain = Speckle(u, v, 25);
    c = Scaled(c, 1.0f + 0.07f * grain);
    // Scattered dark and light grains.
    if (grain > 0.96f) c = Rgb(120, 100, 80);
    // Odd grains replace the tinted colour instead of scaling it. They come from the same speckle
    // value as the fine shading above.
    if (grain < -0.97f) c = Rgb(250, 240, 220);
    return c;
  });
  ApplyRelief(image, heights, 2.5f);
  return image;
}

Image MakeDirt() {
  Image image(kSize, kSize);
  // The points lie on a grid of 14 by 14 cells, so lookups must scale u and v by 14 as well.
  const FeaturePoints stones = FeaturePoints::Jittered(14, 31, 0.9f);
  // Pebble under (u, v): its dome height 0..1 (0 outside) and its shade 0..1. Bent outlines
  // and flat tops, so they read as stones rather than balls.
  auto pebble = [&stones](float u, float v) {
    const float wu = u + 0.012f * Fbm(u * 24.0f, v * 24.0f, 24, 2, 36);
    const float wv = v + 0.012f * Fbm(u * 24.0f, v * 24.0f, 24, 2, 37);
    const VoronoiCell cell = stones.Nearest(wu * 14.0f, wv * 14.0f, false);
    // Size, presence and shade all come from the cell number, so every pixel of a stone agrees on
    // them, also across the texture's edge.
    const int id = static_cast<int>(cell.id);
    const float size = 0.1f + 0.2f * Hash01(id, 0, 33);
    const bool present = Hash01(id, 1, 33) < 0.45f;
    // A stone of size 0.2 is flat out to 0.1 cells from its centre and slopes to 0 at 0.2. About
    // 45 percent of the cells hold a stone.
    const float dome = present ? Smoothstep(0.0f, 0.5f, 1.0f - cell.f1 / size) : 0.0f;
    return std::pair{dome, Hash01(id, 2, 33)};
  };
  const auto heights = MakeHeights(kSize, [&](float u, float v) {
    const float ground = 0.35f + 0.25f * Fbm(u * 6.0f, v * 6.0f, 6, 5, 32);
    return ground + 0.25f * pebble(u, v).first;
  });
  ForEachPixel(image, [&](int, int, float u, float v) {
    const float moist = Fbm(u * 3.0f, v * 3.0f, 3, 4, 34);
    Color c = Mix(Rgb(122, 92, 62), Rgb(78, 56, 38), Smoothstep(-0.3f, 0.5f, moist));
    c = Scaled(c, 1.0f + 0.12f * Speckle(u, v, 35));
    // Calls the same function as the height pass, so the coloured outline falls exactly on the
    // raised one.
    const auto [dome, shade] = pebble(u, v);
    if (dome > 0.0f) {
      const Color stone = Ramp(
          {{0.0f, Rgb(96, 84, 70)}, {0.5f, Rgb(140, 128, 112)}, {1.0f, Rgb(176, 160, 130)}}, shade);
      // The blend is complete once the dome reaches 0.3, which leaves a narrow soft rim where soil
      // and stone mix.
      c = Mix(c, Scaled(stone, 0.9f + 0.15f * Speckle(u, v, 38)), Smoothstep(0.0f, 0.3f, dome));
    }
    return c;
  });
  ApplyRelief(image, heights, 4.0f);
  return image;
}

Image MakeSnow() {
  Image image(kSize, kSize);
  const auto heights = MakeHeights(kSize, [](float u, float v) {
    return 0.7f * Fbm(u * 4.0f, v * 4.0f, 4, 5, 41) + 0.3f * Fbm(u * 16.0f, v * 16.0f, 16, 3, 42);
  });
  // Snow uses the light factor to pick a colour from a ramp, where the other grounds with a height
  // map apply relief to finished colours. That is how the shade can change hue as well as
  // brightness.
  const HeightShader shader(heights, kSize, kSize, 9.0f);
  ForEachPixel(image, [&](int x, int y, float u, float v) {
    const float light = shader.Factor(x, y);
    // Snow in shade turns blue rather than grey.
    Color c =
        Ramp({{0.6f, Rgb(150, 172, 212)}, {0.95f, Rgb(226, 234, 246)}, {1.2f, Rgb(252, 253, 255)}},
             light);
    // Sparkles are limited to well-lit pixels, so none appear in the blue shade.
    if (Speckle(u, v, 43) > 0.994f && light > 0.9f) c = Rgb(255, 255, 255);
    return c;
  });
  return image;
}

// Paints ice by colour alone, without a height map. The layers go from the inside out, and each
// mixes over the one before: depth tint, bubbles, cracks, then sheen.
Image MakeIce() {
  Image image(kSize, kSize);
  const FeaturePoints coarse = FeaturePoints::Jittered(4, 51, 0.9f);
  const FeaturePoints fine = FeaturePoints::Jittered(9, 52, 0.9f);
  ForEachPixel(image, [&](int, int, float u, float v) {
    const float depth = Fbm(u * 3.0f, v * 3.0f, 3, 4, 53);
    Color c =
        Ramp({{-0.6f, Rgb(88, 150, 200)}, {0.0f, Rgb(150, 200, 230)}, {0.6f, Rgb(215, 238, 250)}},
             depth);
    // Cloudy frozen bubbles inside.
    c = Mix(c, Rgb(235, 245, 252),
            0.35f * Smoothstep(0.2f, 0.7f, Fbm(u * 8.0f, v * 8.0f, 8, 3, 54)));
    // Cracks: cell borders bent by noise, a sharp line with a pale rim.
    const float wu = u + 0.04f * Fbm(u * 6.0f, v * 6.0f, 6, 3, 55);
    const float wv = v + 0.04f * Fbm(u * 6.0f, v * 6.0f, 6, 3, 56);
    // The edge distance comes back in cell units, so dividing by the number of cells turns it into
    // texture units. Crack widths then mean the same on both grids: 0.08 of a coarse cell is 0.02.
    const float e1 = coarse.Nearest(wu * 4.0f, wv * 4.0f, true).edge / 4.0f;
    const float e2 = fine.Nearest(wu * 9.0f, wv * 9.0f, true).edge / 9.0f;
    // The wide pale rim is drawn first and fades out at 0.02; the white core goes over it, full up
    // to 0.0015 and gone at 0.004. The fine grid adds thin, darker cracks.
    c = Mix(c, Rgb(240, 250, 255), 0.45f * (1.0f - Smoothstep(0.0f, 0.02f, e1)));
    c = Mix(c, Rgb(255, 255, 255), 0.9f * (1.0f - Smoothstep(0.0015f, 0.004f, e1)));
    c = Mix(c, Rgb(60, 110, 150), 0.35f * (1.0f - Smoothstep(0.0f, 0.003f, e2)));
    // Polished sheen in broad diagonal bands.
    const float sheen = 0.5f + 0.5f * std::sin(kTwoPi * (u + v) + 2.0f * depth);
    // Squaring narrows the bright bands: a sheen of 0.5 adds only 4.5 percent white, the full
    // value 18. A step of 1 in u or v adds a full turn to the sine, so the bands tile.
    return Mix(c, Rgb(255, 255, 255), 0.18f * sheen * sheen);
  });
  return image;
}

}  // namespace assetgen
