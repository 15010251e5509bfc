// The editor's and the game's signs: start markers, the bombable overlay and the item boxes.
#include "game/PlayerColours.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/EffectTextures.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/TextureKit.h"

#include <cmath>
#include <vector>

namespace assetgen {

namespace {

// Both are pixel sizes only; all drawing below uses 0..1 coordinates across the picture, y down.
constexpr int kMarkerSize = 128;
constexpr int kItemSize = 128;

// Strokes of the digits 1 to 4 in a unit box (y down), drawn with round pens.
std::vector<std::vector<Vec2>> DigitStrokes(int digit) {
  switch (digit) {
    case 1:
      return {{{0.34f, 0.25f}, {0.54f, 0.1f}, {0.54f, 0.9f}}, {{0.34f, 0.9f}, {0.74f, 0.9f}}};
    case 2: {
      // One stroke: the arc's points run on into the diagonal and the foot bar, so the pen leaves
      // no joint between them.
      std::vector<Vec2> s = ArcPoints({0.5f, 0.32f}, 0.22f, 195.0f, 385.0f, 24);
      s.push_back({0.27f, 0.9f});
      s.push_back({0.75f, 0.9f});
      return {s};
    }
    case 3: {
      // The upper circle's bottom is at y 0.3 + 0.2 = 0.5 and the lower one's top at 0.69 - 0.21 =
      // 0.48, so joining both arcs into one stroke adds just a tiny step in the middle.
      std::vector<Vec2> s = ArcPoints({0.5f, 0.3f}, 0.2f, 205.0f, 450.0f, 24);
      const std::vector<Vec2> lower = ArcPoints({0.5f, 0.69f}, 0.21f, 270.0f, 515.0f, 24);
      s.insert(s.end(), lower.begin(), lower.end());
      return {s};
    }
    // A 4 in a single stroke; every number other than 1, 2 and 3 ends here as well.
    default:
      return {{{0.66f, 0.9f}, {0.66f, 0.1f}, {0.22f, 0.64f}, {0.8f, 0.64f}}};
  }
}

// Places unit-box points into the box (x, y, size).
std::vector<Vec2> Placed(const std::vector<Vec2>& points, float x, float y, float size) {
  std::vector<Vec2> placed;
  placed.reserve(points.size());
  for (const Vec2& p : points) placed.push_back({x + p.x * size, y + p.y * size});
  return placed;
}

// Draws all outlines before any fill, otherwise the outline of a later stroke would cut across an
// earlier one, as with the foot of the 1. Widths scale with the box: at size 0.56 the pen is
// 0.0728 and its outline 0.1176.
void DrawDigit(Canvas& canvas, int digit, float x, float y, float size, const Color& fill,
               const Color& outline) {
  const float pen = 0.13f * size;
  for (const auto& stroke : DigitStrokes(digit)) {
    canvas.Fill(Polyline(Placed(stroke, x, y, size), pen + 0.08f * size), outline);
  }
  for (const auto& stroke : DigitStrokes(digit)) {
    canvas.Fill(Polyline(Placed(stroke, x, y, size), pen), fill);
  }
}

// Radial light from the upper left over a flat colour, for a little roundness.
std::function<Color(float, float)> Lit(const Color& base, Vec2 centre, float radius) {
  // Captures by value, because the returned function outlives this call. The brightest spot sits
  // 0.35 radii left of and above the centre; the colour falls from 45 % white to 0.7 of the base
  // at 1.3 radii. The lower right rim is about 1.5 radii away, so the clamp holds it at the
  // darkest shade.
  return [base, centre, radius](float x, float y) {
    const float d =
        std::hypot(x - (centre.x - 0.35f * radius), y - (centre.y - 0.35f * radius)) / radius;
    return Mix(Mix(base, Rgb(255, 255, 255), 0.45f), Scaled(base, 0.7f), Clamp01(d / 1.3f));
  };
}

}  // namespace

Image MakePlayerMarker(int player) {
  // The mask keeps the index in 0..3 for any number: player 5 gets the first colour, though its
  // digit would be drawn as a 4.
  const TPlayerColour& rgb = kPlayerColours[(player - 1) & 3];
  const Color colour = Rgb(rgb.Red, rgb.Green, rgb.Blue);
  Image image(kMarkerSize, kMarkerSize, {0.0f, 0.0f, 0.0f, 0.0f});
  Canvas canvas(image);
  const Vec2 centre{0.5f, 0.5f};
  // Painted from the bottom up: the dark disc stays visible as a rim 0.04 wide around the lit one,
  // then come the white ring and the digit, whose box 0.22..0.78 is centred.
  canvas.Fill(Circle(centre, 0.47f), Scaled(colour, 0.35f));
  canvas.Fill(Circle(centre, 0.43f), Lit(colour, centre, 0.43f));
  canvas.Fill(Subtract(Circle(centre, 0.37f), Circle(centre, 0.33f)), Rgb(255, 255, 255));
  DrawDigit(canvas, player, 0.22f, 0.22f, 0.56f, Rgb(255, 255, 255), Scaled(colour, 0.3f));
  return image;
}

Image MakeScorchMark() {
  Image image(kMarkerSize, kMarkerSize, {0.0f, 0.0f, 0.0f, 0.0f});
  ForEachPixel(image, [](int, int, float u, float v) {
    const float d = std::hypot(u - 0.5f, v - 0.5f) / 0.46f;
    const float n = Fbm(u * 6.0f, v * 6.0f, 6, 4, 211);
    // Noise shifts the distance to make the rim ragged. With n = 0 the mark ends at 0.85 * 0.46 =
    // 0.39 from the centre, with n = 0.4 already at 0.33. The cut is hard, and the last ramp stop
    // lies at the same 0.85, so the two belong together.
    const float burnt = d + 0.35f * n;
    if (burnt > 0.85f) return Color{0.0f, 0.0f, 0.0f, 0.0f};
    // Charred black in the middle, brown and ashen towards the ragged rim.
    const Color c =
        Ramp({{0.0f, Rgb(18, 14, 12)}, {0.55f, Rgb(40, 30, 24)}, {0.85f, Rgb(96, 78, 60)}}, burnt);
    // A finer second noise varies the brightness for grain; alpha is left alone.
    return Scaled(c, 0.9f + 0.25f * Fbm(u * 24.0f, v * 24.0f, 24, 2, 212));
  });
  return image;
}

// Every pixel is equally transparent, so a small size is enough.
Image MakeClearMarker() { return Image(16, 16, {0.0f, 0.0f, 0.0f, 0.0f}); }

Image MakeBombableOverlay() {
  Image image(kMarkerSize, kMarkerSize, {0.0f, 0.0f, 0.0f, 0.0f});
  Canvas canvas(image);
  // Hazard stripes around the edge.
  const Shape frame = Subtract(RoundRect(0.0f, 0.0f, 1.0f, 1.0f, 0.02f),
                               RoundRect(0.12f, 0.12f, 0.88f, 0.88f, 0.02f));
  canvas.Fill(frame, [](float x, float y) {
    // Each whole step of the band is one yellow and one dark stripe: x + y = 0.2 gives 1.2,
    // yellow, and 0.3 gives 1.8, dark. Moving by a full width adds 6, a whole number, so the
    // stripes continue across neighbouring overlays.
    const float band = (x + y) * 6.0f;
    return band - std::floor(band) < 0.5f ? Rgb(250, 200, 20) : Rgb(30, 26, 20);
  });
  // Cracks: jagged, tapering lines from a point of impact, some of them forking.
  const Color crackColour = Rgb(24, 16, 10);
  for (int i = 0; i < 6; ++i) {
    // Each crack starts in the first half of its own 60 degree sector, so they spread all round.
    // The hashes make the picture the same on every run; their second argument keeps the draws
    // apart: 0 for the start, 1..7 for turns, 20..26 for lengths, 40 and 41 for the fork.
    float angle = 6.2831853f * (static_cast<float>(i) + 0.5f * Hash01(i, 0, 201)) / 6.0f;
    Vec2 p{0.46f, 0.54f};
    float width = 0.028f;
    for (int step = 0; step < 7; ++step) {
      angle += 1.1f * (Hash01(i, step + 1, 201) - 0.5f);
      const float length = 0.035f + 0.025f * Hash01(i, step + 20, 201);
      const Vec2 next{p.x + length * std::cos(angle), p.y + length * std::sin(angle)};
      // Ends the crack short of the striped frame, whose inner edge is at 0.12 and 0.88.
      if (next.x < 0.14f || next.x > 0.86f || next.y < 0.14f || next.y > 0.86f) break;
      canvas.Fill(Segment(p, next, width), crackColour);
      // At most one fork per crack, after its third segment, turned 0.9 radians to either side and
      // half as wide.
      if (step == 2 && Hash01(i, 40, 201) < 0.6f) {
        const float fork = angle + (Hash01(i, 41, 201) < 0.5f ? -0.9f : 0.9f);
        canvas.Fill(Polyline({next,
                              {next.x + 0.06f * std::cos(fork), next.y + 0.06f * std::sin(fork)},
                              {next.x + 0.1f * std::cos(fork + 0.3f),
                               next.y + 0.1f * std::sin(fork + 0.3f)}},
                             0.5f * width),
                    crackColour);
      }
      p = next;
      // Tapers from 0.028 to about 0.007 at the seventh segment.
      width *= 0.8f;
    }
  }
  return image;
}

Image MakeItemBox(ItemKind kind) {
  Color panel;
  switch (kind) {
    case ItemKind::Bomb:
      panel = Rgb(48, 88, 178);
      break;
    case ItemKind::Range:
      panel = Rgb(206, 84, 30);
      break;
    case ItemKind::Speed:
      panel = Rgb(44, 150, 64);
      break;
    case ItemKind::Skull:
      panel = Rgb(104, 44, 140);
      break;
  }
  // The fill is opaque, so the tiny corners outside the rounded frame show grey, not a hole.
  Image image(kItemSize, kItemSize, Rgb(70, 72, 78));
  Canvas canvas(image);
  // Metal frame, lit from the upper left, and the coloured panel inside.
  canvas.Fill(RoundRect(0.0f, 0.0f, 1.0f, 1.0f, 0.02f), [](float x, float y) {
    return Mix(Rgb(190, 194, 200), Rgb(70, 72, 80), Clamp01((x + y) * 0.5f));
  });
  // Shows as a dark groove 0.02 wide, since the panel drawn next starts at 0.11.
  canvas.Fill(RoundRect(0.09f, 0.09f, 0.91f, 0.91f, 0.05f), Rgb(30, 30, 34));
  canvas.Fill(RoundRect(0.11f, 0.11f, 0.89f, 0.89f, 0.04f), [panel](float x, float y) {
    return Mix(Mix(panel, Rgb(255, 255, 255), 0.25f), Scaled(panel, 0.7f), Clamp01((x + y) * 0.5f));
  });
  // Rivets, centred in the 0.09 wide frame.
  for (float cx : {0.045f, 0.955f}) {
    for (float cy : {0.045f, 0.955f}) canvas.Fill(Circle({cx, cy}, 0.022f), Rgb(60, 60, 66));
  }
  const Color ink = Rgb(20, 20, 24);
  switch (kind) {
    case ItemKind::Bomb: {
      const Vec2 c{0.46f, 0.58f};
      // Cord, neck and ball are drawn in this order so that the ball hides the lower part of the
      // neck.
      canvas.Fill(Polyline({{0.63f, 0.4f}, {0.68f, 0.32f}, {0.72f, 0.26f}, {0.77f, 0.22f}}, 0.03f),
                  Rgb(200, 170, 110));
      canvas.Fill(Circle({0.63f, 0.41f}, 0.07f), Rgb(60, 60, 66));
      canvas.Fill(Circle(c, 0.25f), [c](float x, float y) {
        const float d = std::hypot(x - (c.x - 0.09f), y - (c.y - 0.09f)) / 0.3f;
        return Mix(Rgb(120, 124, 136), Rgb(16, 16, 20), Clamp01(d));
      });
      for (int i = 0; i < 8; ++i) {
        // Eight rays 45 degrees apart; the bright core follows them to cover the point where they
        // meet.
        const float a = 0.785398f * static_cast<float>(i);
        canvas.Fill(Segment({0.78f, 0.2f},
                            {0.78f + 0.08f * std::cos(a), 0.2f + 0.08f * std::sin(a)}, 0.018f),
                    Rgb(255, 150, 20));
      }
      canvas.Fill(Circle({0.78f, 0.2f}, 0.035f), Rgb(255, 240, 120));
      break;
    }
    case ItemKind::Range: {
      // A flame between two arrows pointing outwards.
      const Shape flame = Union(
          Circle({0.5f, 0.62f}, 0.17f),
          Polygon({{0.34f, 0.6f}, {0.44f, 0.36f}, {0.5f, 0.2f}, {0.58f, 0.38f}, {0.66f, 0.6f}}));
      canvas.Fill(Grown(flame, 0.02f), ink);
      canvas.Fill(flame, [](float x, float y) {
        // Stretching x makes the glow narrower than tall: full red is reached 0.19 to the side but
        // 0.3 up or down.
        const float d = std::hypot((x - 0.5f) * 1.6f, y - 0.66f);
        return Mix(Rgb(255, 244, 150), Rgb(230, 40, 10), Clamp01(d / 0.3f));
      });
      for (float dir : {-1.0f, 1.0f}) {
        // The sign mirrors the arrow: tips at 0.14 and 0.86, bases at 0.26 and 0.74.
        const float tip = 0.5f + dir * 0.36f;
        const float base = 0.5f + dir * 0.24f;
        const Shape arrow = Polygon({{tip, 0.6f}, {base, 0.5f}, {base, 0.7f}});
        canvas.Fill(Grown(arrow, 0.015f), ink);
        canvas.Fill(arrow, Rgb(255, 255, 255));
      }
      break;
    }
    case ItemKind::Speed: {
      for (int i = 0; i < 3; ++i) {
        const float y = 0.4f + 0.12f * static_cast<float>(i);
        // Speed lines that get shorter downwards, ending at 0.32, 0.29 and 0.26.
        canvas.Fill(Segment({0.16f, y}, {0.32f - 0.03f * static_cast<float>(i), y}, 0.035f),
                    Rgb(235, 255, 235));
      }
      const Shape bolt = Polygon({{0.58f, 0.14f},
                                  {0.36f, 0.54f},
                                  {0.52f, 0.54f},
                                  {0.42f, 0.88f},
                                  {0.74f, 0.42f},
                                  {0.57f, 0.42f},
                                  {0.7f, 0.14f}});
      canvas.Fill(Grown(bolt, 0.025f), ink);
      canvas.Fill(bolt,
                  [](float, float y) { return Mix(Rgb(255, 250, 170), Rgb(250, 190, 20), y); });
      break;
    }
    case ItemKind::Skull: {
      const Color bone = Rgb(240, 236, 220);
      const Shape skull =
          Union(Circle({0.5f, 0.44f}, 0.25f), RoundRect(0.35f, 0.52f, 0.65f, 0.8f, 0.06f));
      canvas.Fill(Grown(skull, 0.025f), ink);
      canvas.Fill(skull, bone);
      for (float ex : {0.4f, 0.6f}) canvas.Fill(Ellipse({ex, 0.48f}, 0.075f, 0.065f), ink);
      canvas.Fill(Polygon({{0.5f, 0.56f}, {0.46f, 0.63f}, {0.54f, 0.63f}}), ink);
      // Gaps between the teeth, stopping just above the jaw's lower edge at 0.8.
      for (float tx : {0.43f, 0.5f, 0.57f})
        canvas.Fill(Segment({tx, 0.69f}, {tx, 0.79f}, 0.02f), ink);
      break;
    }
  }
  return image;
}

}  // namespace assetgen
