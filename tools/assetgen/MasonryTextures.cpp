// Laid stone: the rough stone wall, cobbles, bricks and floor tiles.
#include "tools/assetgen/GroundTextures.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/TextureKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

// Builds each stone texture in two passes over the same layout. A local function tells how far a
// point is from the nearest joint and, where needed, which stone it lies in; the first pass turns
// that into heights, the second into colours. Both must use the same function and the same joint
// width, or the relief would not line up with the painted joints. ApplyRelief comes last, since
// ForEachPixel overwrites every pixel. Noise periods equal the factors on u and v, which keeps the
// patterns tiling.
constexpr int kSize = kTextureSize;

// A piece of a course-laid wall: which stone a point lies in and how far it is from the joints.
struct Course {
  // The same for all points of a stone, also where it crosses the texture edge, so it can seed the
  // colour of the stone.
  std::uint32_t id;
  float jointDistance;  // texture units
};

// Stones laid in `rows` courses; every course has 2 or 3 stones of uneven length, the joints
// shifted from course to course. Repeats in both directions.
Course LayStones(float u, float v, int rows, std::uint32_t seed) {
  const float fv = v * static_cast<float>(rows);
  const int row = static_cast<int>(std::floor(fv));
  // Callers bend v with noise, so it may leave 0..1. With 4 rows, v = -0.01 gives row -1, which
  // becomes row 3, the course that lies there in the repeated texture.
  const int wrappedRow = ((row % rows) + rows) % rows;
  const float inRow = fv - std::floor(fv);
  // Divided by rows to get back to texture units, so that it can be compared with the distance to
  // the upright joints.
  const float rowDistance = std::min(inRow, 1.0f - inRow) / static_cast<float>(rows);
  const int stones = 2 + static_cast<int>(Hash(wrappedRow, 0, seed) % 2u);
  const float offset = Hash01(wrappedRow, 1, seed);
  float after = 1.0f;  // distance past the nearest joint to the left, decides the stone
  int index = 0;
  float nearestJoint = 1.0f;
  for (int i = 0; i < stones; ++i) {
    // A joint moves by at most 0.15 of the average stone length, so joints never change order:
    // with two stones, each is between 0.35 and 0.65 long.
    const float jitter = 0.3f * (Hash01(wrappedRow, i + 2, seed) - 0.5f);
    const float joint = offset + (static_cast<float>(i) + jitter) / static_cast<float>(stones);
    float d = u - joint;
    // Wraps d into 0..1, the distance to the right of the joint; 1 - d is then the distance going
    // the other way round. With joints at 0.2 and 0.7, u = 0.1 gives 0.9 and 0.4: the point lies
    // in stone 1, which crosses the edge, and is 0.1 from the nearest joint.
    d -= std::floor(d);
    if (d < after) {
      after = d;
      index = i;
    }
    nearestJoint = std::min({nearestJoint, d, 1.0f - d});
  }
  // A course has at most 3 stones, so a step of 8 per row keeps the ids distinct.
  return {static_cast<std::uint32_t>(wrappedRow * 8 + index), std::min(rowDistance, nearestJoint)};
}

}  // namespace

Image MakeStoneWall() {
  Image image(kSize, kSize);
  // Measured from the middle of a joint, so the mortar is twice as wide, 0.018.
  constexpr float kMortar = 0.009f;
  auto course = [](float u, float v) {
    // Bends the straight joints a little. The noise repeats with the texture, so the bent layout
    // does too.
    const float wu = u + 0.012f * Fbm(u * 8.0f, v * 8.0f, 8, 3, 61);
    const float wv = v + 0.012f * Fbm(u * 8.0f, v * 8.0f, 8, 3, 62);
    return LayStones(wu, wv, 4, 63);
  };
  const auto heights = MakeHeights(kSize, [&](float u, float v) {
    const Course c = course(u, v);
    const float rough = Fbm(u * 16.0f, v * 16.0f, 16, 4, 64);
    if (c.jointDistance < kMortar) return 0.1f + 0.05f * rough;
    // The square root makes the height rise steeply beside the mortar and level off 0.05 further
    // in, like a stone with rounded edges.
    return 0.45f + 0.55f * std::sqrt(Smoothstep(kMortar, kMortar + 0.05f, c.jointDistance)) +
           0.18f * rough;
  });
  ForEachPixel(image, [&](int, int, float u, float v) {
    const Course c = course(u, v);
    if (c.jointDistance < kMortar) {
      return Scaled(Rgb(112, 106, 96), 0.85f + 0.2f * Speckle(u, v, 65));
    }
    const int id = static_cast<int>(c.id);
    const float grey = 0.42f + 0.2f * Hash01(id, 0, 66);
    // Moves red and blue in opposite directions, by up to 0.025 each, so stones differ in warmth
    // as well as in brightness.
    const float warm = Hash01(id, 1, 66) - 0.5f;
    Color stone{grey + 0.05f * warm, grey, grey - 0.05f * warm, 1.0f};
    const float detail = Fbm(u * 12.0f, v * 12.0f, 12, 5, 67);
    stone = Scaled(stone, 1.0f + 0.25f * detail + 0.06f * Speckle(u, v, 68));
    // Darker, weathered stain running down from the joints.
    const float stain = Smoothstep(0.2f, 0.7f, Fbm(u * 5.0f, v * 2.0f, 5, 2, 3, 69));
    return Mix(stone, Rgb(70, 72, 62), 0.35f * stain);
  });
  ApplyRelief(image, heights, 4.0f);
  return image;
}

Image MakeCobble() {
  Image image(kSize, kSize);
  constexpr int kStones = 6;
  const FeaturePoints points = FeaturePoints::Jittered(kStones, 71, 0.8f);
  auto cell = [&points](float u, float v) {
    const float wu = u + 0.01f * Fbm(u * 10.0f, v * 10.0f, 10, 2, 72);
    const float wv = v + 0.01f * Fbm(u * 10.0f, v * 10.0f, 10, 2, 73);
    // The point is passed in cells, 0..6 across the texture, unlike the texture units used for the
    // other joints here.
    return points.Nearest(wu * kStones, wv * kStones, true);
  };
  constexpr float kGap = 0.07f;
  const auto heights = MakeHeights(kSize, [&](float u, float v) {
    const VoronoiCell c = cell(u, v);
    if (c.edge < kGap) return 0.05f * Fbm(u * 32.0f, v * 32.0f, 32, 2, 74);
    // Stones begin 0.2 above the gap and reach full height only at an edge value of 0.45, which
    // makes them domed rather than flat.
    return 0.2f + 0.8f * std::sqrt(Smoothstep(kGap, 0.45f, c.edge)) +
           0.08f * Fbm(u * 24.0f, v * 24.0f, 24, 3, 75);
  });
  ForEachPixel(image, [&](int, int, float u, float v) {
    const VoronoiCell c = cell(u, v);
    if (c.edge < kGap) {
      const float moss = Smoothstep(-0.1f, 0.4f, Fbm(u * 8.0f, v * 8.0f, 8, 3, 76));
      return Mix(Rgb(58, 48, 36), Rgb(64, 86, 34), moss);
    }
    const int id = static_cast<int>(c.id);
    const float grey = 0.38f + 0.25f * Hash01(id, 0, 77);
    // Subtracting 0.4 instead of 0.5 tips the average towards warm tones.
    const float warm = Hash01(id, 1, 77) - 0.4f;
    Color stone{grey + 0.08f * warm, grey + 0.02f * warm, grey - 0.04f * warm, 1.0f};
    return Scaled(stone,
                  1.0f + 0.18f * Fbm(u * 20.0f, v * 20.0f, 20, 3, 78) + 0.05f * Speckle(u, v, 79));
  });
  ApplyRelief(image, heights, 3.5f);
  return image;
}

Image MakeBrick() {
  Image image(kSize, kSize);
  constexpr int kRows = 8;
  constexpr int kPerRow = 4;
  struct BrickSpot {
    int id;
    float joint;
  };
  auto brick = [](float u, float v) {
    // The limit keeps v = 1 in the last row instead of starting a ninth.
    const int row = std::min(static_cast<int>(v * kRows), kRows - 1);
    // Odd rows shift by half a brick. The number of rows is even, so the bond also continues from
    // the bottom edge to the top.
    const float shift = (row % 2 == 0) ? 0.0f : 0.5f / kPerRow;
    float x = (u + shift) * kPerRow;
    // The remainder joins the two halves of a brick cut by the texture edge: in row 1, u = 0.95
    // gives x = 4.3 and column 0, the same as u = 0.05 with x = 0.7. This relies on u not being
    // negative.
    const int col = static_cast<int>(std::floor(x)) % kPerRow;
    x -= std::floor(x);
    const float y = v * kRows - static_cast<float>(row);
    // Scaled back to texture units on each axis, because a brick is twice as long as it is high
    // and the joints should be equally wide both ways.
    const float jx = std::min(x, 1.0f - x) / kPerRow;
    const float jy = std::min(y, 1.0f - y) / kRows;
    return BrickSpot{row * kPerRow + col, std::min(jx, jy)};
  };
  auto mortarWidth = [](float u, float v) {
    // Chipped edges: the joint is wider where the noise says so.
    return 0.007f + 0.006f * Smoothstep(0.1f, 0.6f, Fbm(u * 24.0f, v * 24.0f, 24, 3, 81));
  };
  const auto heights = MakeHeights(kSize, [&](float u, float v) {
    const BrickSpot b = brick(u, v);
    const float m = mortarWidth(u, v);
    if (b.joint < m) return 0.15f;
    return 0.5f + 0.5f * Smoothstep(m, m + 0.012f, b.joint) +
           0.1f * Fbm(u * 32.0f, v * 32.0f, 32, 3, 82);
  });
  ForEachPixel(image, [&](int, int, float u, float v) {
    const BrickSpot b = brick(u, v);
    if (b.joint < mortarWidth(u, v)) {
      return Scaled(Rgb(184, 176, 160), 0.9f + 0.12f * Speckle(u, v, 83));
    }
    static const Color kReds[] = {Rgb(150, 62, 42), Rgb(168, 78, 52), Rgb(128, 50, 36),
                                  Rgb(176, 94, 62), Rgb(142, 70, 50)};
    // The divisor must match the number of colours in kReds.
    Color c = kReds[Hash(b.id, 0, 84) % 5u];
    c = Scaled(c, 0.9f + 0.2f * Hash01(b.id, 1, 84));
    c = Scaled(c, 1.0f + 0.2f * Fbm(u * 16.0f, v * 16.0f, 16, 4, 85) + 0.08f * Speckle(u, v, 86));
    // Burnt, darker edges.
    return Mix(Scaled(c, 0.7f), c, Smoothstep(0.008f, 0.03f, b.joint));
  });
  ApplyRelief(image, heights, 3.0f);
  return image;
}

Image MakeTiles() {
  Image image(kSize, kSize);
  constexpr int kTiles = 2;
  constexpr float kGrout = 0.008f;
  auto joint = [](float u, float v) {
    // The position within the tile, 0..1; the smallest distance to its four sides, divided by
    // kTiles, is the distance in texture units.
    const float x = u * kTiles - std::floor(u * kTiles);
    const float y = v * kTiles - std::floor(v * kTiles);
    return std::min({x, 1.0f - x, y, 1.0f - y}) / kTiles;
  };
  const auto heights = MakeHeights(kSize, [&](float u, float v) {
    const float j = joint(u, v);
    if (j < kGrout) return 0.0f;
    return 0.6f + 0.4f * Smoothstep(kGrout, kGrout + 0.01f, j) +
           0.05f * Fbm(u * 16.0f, v * 16.0f, 16, 3, 91);
  });
  ForEachPixel(image, [&](int, int, float u, float v) {
    if (joint(u, v) < kGrout) return Scaled(Rgb(96, 90, 80), 0.9f + 0.15f * Speckle(u, v, 92));
    // Numbers the tiles 0 to 3 row by row: u = 0.75 and v = 0.25 give 1, and 0.75 for both gives
    // 3.
    const int tile = static_cast<int>(u * kTiles) + kTiles * static_cast<int>(v * kTiles);
    const float tone = Hash01(tile, 0, 93);
    Color c = Mix(Rgb(214, 196, 160), Rgb(188, 166, 128), tone);
    // Veins through the stone, different in every tile.
    const float offset = 10.0f * Hash01(tile, 1, 93);
    // The absolute sine touches 0 along thin curves, and those become the dark veins. The wave
    // does not repeat with the texture, but the breaks fall on tile borders, the texture edges
    // included, where grout covers them.
    const float vein = std::abs(
        std::sin((u * 3.0f + v * 2.0f + offset + 1.5f * Fbm(u * 3.0f, v * 3.0f, 3, 5, 94)) * 6.0f));
    c = Mix(Rgb(150, 128, 100), c, Smoothstep(0.0f, 0.25f, vein));
    // Blotches and grain.
    c = Scaled(c, 0.95f + 0.1f * Fbm(u * 8.0f, v * 8.0f, 8, 3, 95) + 0.04f * Speckle(u, v, 96));
    return c;
  });
  ApplyRelief(image, heights, 3.0f);
  return image;
}

}  // namespace assetgen
