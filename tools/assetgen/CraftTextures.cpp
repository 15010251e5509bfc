// Made things: the wooden crate, the metal plate and the plank floor.
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/GroundTextures.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/TextureKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetgen {

namespace {

constexpr int kSize = kTextureSize;

// A raised dome of radius r around (cx, cy) in texture units, 0 outside; for nails and rivets.
float Dome(float u, float v, float cx, float cy, float r) {
  // Height of a half sphere: 1 at the centre, 0.8 at 0.6 of the radius.
  const float d = std::hypot(u - cx, v - cy) / r;
  return d < 1.0f ? std::sqrt(1.0f - d * d) : 0.0f;
}

}  // namespace

// One lookup, `spot`, serves both the heights and the colours, so bevels, gaps and grain line up
// in the two passes. A change to the layout belongs there.
Image MakeCrate() {
  Image image(kSize, kSize);
  constexpr float kFrame = 0.11f;
  constexpr int kPlanks = 4;
  // Half the width of the brace, since it is compared with the distance from the centre line.
  constexpr float kBrace = 0.075f;
  enum class Part { Side, Rail, Brace, Plank, Gap };
  struct Spot {
    Part part;
    // `along` and `across` are the grain coordinates, following the direction of the wood rather
    // than the picture's axes.
    float along;
    float across;
    float tone;
    float edge;  // distance to the part's border, texture units
  };
  // The order of the tests decides what lies on top: the sides take the corners, the rails fit
  // between them, the brace covers the planks.
  auto spot = [](float u, float v) -> Spot {
    if (u < kFrame || u > 1.0f - kFrame) {
      // Measured from the strip's own left border: u = 0.95 gives 0.95 - 0.89 = 0.06.
      const float x = u < kFrame ? u : u - (1.0f - kFrame);
      // The added 3 moves the right side to another stretch of grain, so the two sides do not look
      // alike; the other parts use offsets of their own.
      return {Part::Side, v, x + (u < kFrame ? 0.0f : 3.0f), u < kFrame ? 0.2f : 0.35f,
              std::min({x, kFrame - x, v, 1.0f - v})};
    }
    if (v < kFrame || v > 1.0f - kFrame) {
      const float y = v < kFrame ? v : v - (1.0f - kFrame);
      // The ends in u are left out of the edge distance, because the rails meet the sides there.
      return {Part::Rail, u, y + (v < kFrame ? 5.0f : 7.0f), v < kFrame ? 0.3f : 0.1f,
              std::min(y, kFrame - y)};
    }
    // Brace from the lower left to the upper right corner of the inner field.
    const float braceDistance = std::abs(u + v - 1.0f) / 1.41421356f;
    if (braceDistance < kBrace) {
      return {Part::Brace, (u - v) / 1.41421356f, (u + v) / 1.41421356f + 9.0f, 0.45f,
              kBrace - braceDistance};
    }
    // Maps the field between the rails to 0 to 4; v = 0.5 gives 2, the start of the third plank.
    const float inner = (v - kFrame) / (1.0f - 2.0f * kFrame) * kPlanks;
    // The field's lower border can give exactly 4, which would name a fifth plank.
    const int plank = std::min(static_cast<int>(inner), kPlanks - 1);
    const float inPlank = inner - static_cast<float>(plank);
    // Scaled back to texture units, where one plank is 0.195 high, so that the gap and bevel
    // limits mean the same as for the other parts.
    const float gap = std::min(inPlank, 1.0f - inPlank) * (1.0f - 2.0f * kFrame) / kPlanks;
    if (gap < 0.004f) return {Part::Gap, u, v, 0.0f, gap};
    return {Part::Plank, u, v + static_cast<float>(plank) * 2.0f,
            0.15f * static_cast<float>(plank % 3), gap};
  };
  auto nails = [](float u, float v) {
    float n = 0.0f;
    for (float cx : {kFrame * 0.5f, 1.0f - kFrame * 0.5f}) {
      for (float cy : {kFrame * 0.5f, 1.0f - kFrame * 0.5f, 0.5f})
        n = std::max(n, Dome(u, v, cx, cy, 0.014f));
    }
    return n;
  };
  const auto heights = MakeHeights(kSize, [&](float u, float v) {
    const Spot s = spot(u, v);
    const float bevel = Smoothstep(0.0f, 0.012f, s.edge);
    float h = 0.0f;
    switch (s.part) {
      case Part::Side:
      case Part::Rail:
        h = 0.7f + 0.3f * bevel;
        break;
      case Part::Brace:
        h = 0.55f + 0.25f * bevel;
        break;
      case Part::Plank:
        h = 0.3f + 0.15f * bevel;
        break;
      case Part::Gap:
        h = 0.0f;
        break;
    }
    // Must use the same grain scale and seed as the colour pass, or the ridges would no longer
    // follow the painted grain.
    return h + 0.03f * WoodGrain(s.along, s.across, 18.0f, 101) + 0.3f * nails(u, v);
  });
  ForEachPixel(image, [&](int, int, float u, float v) {
    const Spot s = spot(u, v);
    if (s.part == Part::Gap) return Rgb(40, 26, 14);
    Color c = WoodColor(WoodGrain(s.along, s.across, 18.0f, 101), s.tone);
    c = Scaled(c, 0.96f + 0.08f * Speckle(u, v, 102));
    // Edges darkened by handling.
    c = Mix(Scaled(c, 0.65f), c, Smoothstep(0.0f, 0.02f, s.edge));
    const float nail = nails(u, v);
    if (nail > 0.0f)
      c = Mix(c, Scaled(Rgb(120, 120, 125), 0.6f + 0.6f * nail), Smoothstep(0.0f, 0.2f, nail));
    return c;
  });
  // Shades the finished colours, so it has to come after painting.
  ApplyRelief(image, heights, 3.0f);
  return image;
}

Image MakeMetal() {
  Image image(kSize, kSize);
  constexpr int kPanels = 2;
  // Distance to the nearest panel border in texture units: u = 0.6 is 0.2 into the second panel,
  // which is 0.1 of the texture. The texture's outer borders count as seams too.
  auto seam = [](float u, float v) {
    const float x = u * kPanels - std::floor(u * kPanels);
    const float y = v * kPanels - std::floor(v * kPanels);
    return std::min({x, 1.0f - x, y, 1.0f - y}) / kPanels;
  };
  auto rivets = [](float u, float v) {
    // Five rivets along each side of every panel, set in from its edge.
    const float pu = u * kPanels - std::floor(u * kPanels);
    const float pv = v * kPanels - std::floor(v * kPanels);
    float r = 0.0f;
    for (int i = 0; i < 5; ++i) {
      // Runs from 0.08 to 0.92 in steps of 0.21, in panel units.
      const float t = 0.08f + 0.84f * static_cast<float>(i) / 4.0f;
      for (const auto& [cx, cy] :
           {std::pair{t, 0.07f}, std::pair{t, 0.93f}, std::pair{0.07f, t}, std::pair{0.93f, t}}) {
        // Near a corner the rivets of two sides almost coincide, at (0.08, 0.07) and (0.07, 0.08);
        // taking the maximum merges them into one instead of adding their heights.
        r = std::max(r, Dome(pu, pv, cx, cy, 0.035f));
      }
    }
    return r;
  };
  const auto heights = MakeHeights(kSize, [&](float u, float v) {
    return 0.6f * Smoothstep(0.0f, 0.006f, seam(u, v)) + 0.35f * rivets(u, v);
  });
  ForEachPixel(image, [&](int, int, float u, float v) {
    // Brushed: streaks along x, a little cloudiness over them.
    const float brushed = ValueNoise(u * 4.0f, v * 256.0f, 4, 256, 111) - 0.5f;
    const float cloud = Fbm(u * 4.0f, v * 4.0f, 4, 4, 112);
    // Numbers the panels 0 to 3, row by row, to give each one its own slight shade.
    const int panel = static_cast<int>(u * kPanels) + kPanels * static_cast<int>(v * kPanels);
    Color c = Scaled(Rgb(150, 156, 162), 0.95f + 0.1f * Hash01(panel, 0, 113));
    c = Scaled(c, 1.0f + 0.12f * brushed + 0.1f * cloud);
    // Grime gathers along the seams.
    c = Mix(Scaled(c, 0.55f), c, Smoothstep(0.0f, 0.03f, seam(u, v)));
    const float rivet = rivets(u, v);
    if (rivet > 0.0f)
      c = Mix(c, Scaled(Rgb(170, 174, 178), 0.8f + 0.3f * rivet), Smoothstep(0.0f, 0.3f, rivet));
    return c;
  });
  // Comes before the scratches, so these lie on the surface as plain colour and are not shaded.
  ApplyRelief(image, heights, 4.0f);
  // Scratches: thin bright and dark lines, wrapping at the edges.
  Canvas canvas(image, true);
  for (int i = 0; i < 90; ++i) {
    const float x = Hash01(i, 0, 114);
    const float y = Hash01(i, 1, 114);
    const float angle = 6.2831853f * Hash01(i, 2, 114);
    // Multiplying two values favours short scratches: 0.5 and 0.5 give 0.02 + 0.12 * 0.25 = 0.05.
    const float length = 0.02f + 0.12f * Hash01(i, 3, 114) * Hash01(i, 4, 114);
    const bool bright = Hash01(i, 5, 114) < 0.7f;
    const Color color = bright ? Rgb(225, 230, 235, 0.45f) : Rgb(60, 62, 66, 0.35f);
    // At 0.7 of a pixel wide, a scratch covers at most 0.85 of a pixel, which weakens it further
    // beyond the colour's own alpha.
    canvas.Fill(
        Segment({x, y}, {x + length * std::cos(angle), y + length * std::sin(angle)}, 0.7f / kSize),
        color);
  }
  return image;
}

Image MakePlanks() {
  Image image(kSize, kSize);
  constexpr int kBoards = 4;
  struct Board {
    int id;
    float along;
    float edge;
  };
  auto board = [](float u, float v) {
    const int column = std::min(static_cast<int>(u * kBoards), kBoards - 1);
    const float x = u * kBoards - static_cast<float>(column);
    // One butt joint per board, at a height of its own; the board above it is another board.
    const float joint = Hash01(column, 0, 121);
    float along = v - joint;
    // Wraps the distance below the joint into 0 to 1: with the joint at 0.3, v = 0.1 gives -0.2,
    // which becomes 0.8.
    along -= std::floor(along);
    const int id = column * 2 + (v < joint ? 0 : 1);
    // The sideways distance is divided by the board count to match `along`, which is already in
    // texture units. The last two terms are the two sides of the joint.
    const float edge = std::min({std::min(x, 1.0f - x) / kBoards, along, 1.0f - along});
    return Board{id, along, edge};
  };
  const auto heights = MakeHeights(kSize, [&](float u, float v) {
    const Board b = board(u, v);
    return Smoothstep(0.0f, 0.006f, b.edge) +
           0.03f * WoodGrain(b.along, u + static_cast<float>(b.id), 30.0f, 122);
  });
  ForEachPixel(image, [&](int, int, float u, float v) {
    const Board b = board(u, v);
    // Applies on both sides of a border, so the dark line is 0.006 wide; it returns early to keep
    // grain and sheen out of it.
    if (b.edge < 0.003f) return Rgb(48, 30, 18);
    // Repeats the grain of the height pass; adding the id shifts it, so neighbouring boards
    // differ.
    const float grain = WoodGrain(b.along, u + static_cast<float>(b.id), 30.0f, 122);
    Color c = WoodColor(grain, 0.25f + 0.5f * Hash01(b.id, 1, 123));
    c = Scaled(c, 0.9f + 0.06f * Speckle(u, v, 124));
    // A varnish sheen across the floor.
    return Mix(c, Rgb(240, 210, 160),
               0.12f * Smoothstep(0.3f, 0.9f, Fbm(u * 2.0f, v * 2.0f, 2, 2, 125)));
  });
  ApplyRelief(image, heights, 3.0f);
  return image;
}

}  // namespace assetgen
