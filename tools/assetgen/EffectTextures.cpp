// Moving things: water, the explosion sheet, snow and rain particles and the caustic light.
#include "tools/assetgen/EffectTextures.h"
#include "platform/GameFolder.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/TextureKit.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}  // namespace

Image MakeWater() {
  // Added onto the scene (source colour times itself, plus what lies below), so dark blue adds a
  // tint and the bright ridges add glints.
  Image image(kTextureSize, kTextureSize);
  ForEachPixel(image, [](int, int, float u, float v) {
    const float swell = Fbm(u * 3.0f, v * 3.0f, 3, 4, 301);
    const float wu = u + 0.05f * swell;
    const float wv = v + 0.05f * Fbm(u * 3.0f, v * 3.0f, 3, 4, 302);
    const float ridges = 1.0f - std::abs(Fbm(wu * 6.0f, wv * 6.0f, 6, 3, 303));
    const float glint = std::pow(Clamp01(ridges), 12.0f);
    const Color deep = Mix(Rgb(12, 44, 100), Rgb(26, 76, 136), 0.5f + 0.5f * swell);
    return Mix(deep, Rgb(190, 228, 255), 0.65f * glint);
  });
  return image;
}

Image MakeExplosionSheet() {
  constexpr int kFrame = 128;
  Image image(4 * kFrame, 4 * kFrame, {0.0f, 0.0f, 0.0f, 0.0f});
  for (int k = 0; k < 16; ++k) {
    const int left = (k % 4) * kFrame;
    const int top = (k / 4) * kFrame;
    const float t = static_cast<float>(k) / 15.0f;
    const float radius = 0.24f + 0.22f * std::sqrt(t);
    for (int y = 0; y < kFrame; ++y) {
      for (int x = 0; x < kFrame; ++x) {
        const float px = (static_cast<float>(x) + 0.5f) / kFrame - 0.5f;
        const float py = (static_cast<float>(y) + 0.5f) / kFrame - 0.5f;
        // The same turbulence scaled with the ball, drifting up as it burns out.
        const float qx = px / radius;
        const float qy = py / radius;
        const float n = Fbm(qx * 1.6f + 8.0f, qy * 1.6f + 8.0f + 1.2f * t, 32, 3, 311);
        const float d = std::hypot(qx, qy) + 0.45f * n;
        const float density = 1.0f - Smoothstep(0.7f, 1.0f, d);
        if (density <= 0.0f) continue;
        const float heat = Clamp01((1.1f - d) * (1.0f - 0.85f * t) * 1.4f + 0.25f * n);
        const Color fire = [&] {
          if (heat < 0.25f) return Mix(Rgb(40, 30, 28), Rgb(170, 40, 10), heat / 0.25f);
          if (heat < 0.5f) return Mix(Rgb(170, 40, 10), Rgb(250, 130, 20), (heat - 0.25f) / 0.25f);
          if (heat < 0.8f) return Mix(Rgb(250, 130, 20), Rgb(255, 220, 90), (heat - 0.5f) / 0.3f);
          return Mix(Rgb(255, 220, 90), Rgb(255, 255, 235), (heat - 0.8f) / 0.2f);
        }();
        // The frame's border stays clear, so filtering does not bleed into the neighbour frame.
        const float edge = std::max(std::abs(px), std::abs(py));
        const float alpha =
            density * (1.0f - 0.6f * t * t) * (1.0f - Smoothstep(0.44f, 0.49f, edge));
        image.At(left + x, top + y) = {fire.r, fire.g, fire.b, alpha};
      }
    }
  }
  return image;
}

Image MakeSnowflake() {
  Image image(64, 64, {1.0f, 1.0f, 1.0f, 0.0f});
  Canvas canvas(image);
  canvas.Fill(Circle({0.5f, 0.5f}, 0.42f), [](float x, float y) {
    const float d = std::hypot(x - 0.5f, y - 0.5f) / 0.42f;
    return Color{0.95f, 0.97f, 1.0f, 0.55f * (1.0f - d) * (1.0f - d)};
  });
  for (int i = 0; i < 6; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / 6.0f;
    const Vec2 tip{0.5f + 0.4f * std::cos(a), 0.5f + 0.4f * std::sin(a)};
    canvas.Fill(Segment({0.5f, 0.5f}, tip, 0.06f), Rgb(255, 255, 255));
    const Vec2 mid{0.5f + 0.24f * std::cos(a), 0.5f + 0.24f * std::sin(a)};
    for (float side : {-0.6f, 0.6f}) {
      canvas.Fill(
          Segment(mid, {mid.x + 0.12f * std::cos(a + side), mid.y + 0.12f * std::sin(a + side)},
                  0.045f),
          Rgb(255, 255, 255));
    }
  }
  return image;
}

Image MakeRaindrop() {
  Image image(64, 64, {0.8f, 0.88f, 1.0f, 0.0f});
  Canvas canvas(image);
  // A falling streak, faint at its tail and strongest at the drop (the bottom of the picture).
  canvas.Fill(Segment({0.5f, 0.08f}, {0.5f, 0.86f}, 0.07f), [](float, float y) {
    return Color{0.82f, 0.9f, 1.0f, 0.15f + 0.85f * Smoothstep(0.08f, 0.86f, y)};
  });
  return image;
}

CausticLight::CausticLight()
    : mWarpU(static_cast<std::size_t>(kTextureSize * kTextureSize)), mWarpV(mWarpU) {
  // The bend of the light lines stays the same in every frame; only the points move.
  const float s = static_cast<float>(kTextureSize);
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / s;
      const float v = (static_cast<float>(y) + 0.5f) / s;
      const std::size_t i = static_cast<std::size_t>(y * kTextureSize + x);
      mWarpU[i] = u + 0.03f * Fbm(u * 4.0f, v * 4.0f, 4, 2, 323);
      mWarpV[i] = v + 0.03f * Fbm(u * 4.0f, v * 4.0f, 4, 2, 324);
    }
  }
}

Image CausticLight::Frame(int frame) const {
  // Points on their circles turn once over 32 frames, so frame 32 repeats frame 0.
  const float phase = kTwoPi * static_cast<float>(frame % 32) / 32.0f;
  const FeaturePoints large = FeaturePoints::Orbiting(4, 321, 0.3f, phase);
  const FeaturePoints small = FeaturePoints::Orbiting(6, 322, 0.3f, -phase);
  Image image(kTextureSize, kTextureSize);
  ForEachPixel(image, [&](int x, int y, float, float) {
    const std::size_t i = static_cast<std::size_t>(y * kTextureSize + x);
    const VoronoiCell a = large.Nearest(mWarpU[i] * 4.0f, mWarpV[i] * 4.0f, false);
    const VoronoiCell b = small.Nearest(mWarpU[i] * 6.0f, mWarpV[i] * 6.0f, false);
    // Soft bright bands along the cell borders, brightest where the two layers cross.
    const float lineA = std::pow(1.0f - Smoothstep(0.0f, 0.3f, a.f2 - a.f1), 3.0f);
    const float lineB = std::pow(1.0f - Smoothstep(0.0f, 0.3f, b.f2 - b.f1), 3.0f);
    const float light = Clamp01(0.8f * lineA + 0.45f * lineB + 1.2f * lineA * lineB);
    // The picture multiplies the scene: mostly a gentle shade, bright where the light gathers.
    return Mix(Rgb(140, 168, 180), Rgb(255, 255, 250), light);
  });
  return image;
}

void GenerateSpecialTextures(const AssetSink& sink) {
  const std::string special = std::string(platform::kSpecialFolder) + "/";
  for (int player = 1; player <= 4; ++player) {
    sink.image(special + "player" + std::to_string(player) + ".tga", MakePlayerMarker(player),
               ImageFormat::TgaRle, true);
  }
  for (int code = 5; code <= 6; ++code) {
    sink.image(special + "player" + std::to_string(code) + ".tga", MakeScorchMark(),
               ImageFormat::TgaRle, true);
  }
  for (int code = 7; code <= 10; ++code) {
    sink.image(special + "player" + std::to_string(code) + ".tga", MakeClearMarker(),
               ImageFormat::Tga, true);
  }
  sink.image(special + "bombable.tga", MakeBombableOverlay(), ImageFormat::TgaRle, true);
  sink.image(special + "bomb.tga", MakeItemBox(ItemKind::Bomb), ImageFormat::Tga, false);
  sink.image(special + "range.tga", MakeItemBox(ItemKind::Range), ImageFormat::TgaRle, false);
  sink.image(special + "speed.tga", MakeItemBox(ItemKind::Speed), ImageFormat::Tga, false);
  sink.image(special + "skull.tga", MakeItemBox(ItemKind::Skull), ImageFormat::TgaRle, false);
  sink.image(special + "wasser2.jpg", MakeWater(), ImageFormat::Jpeg, false);
  sink.image(special + "explosion.tga", MakeExplosionSheet(), ImageFormat::TgaRle, true);
  sink.image(special + "snow.tga", MakeSnowflake(), ImageFormat::Tga, true);
  sink.image(special + "rain.tga", MakeRaindrop(), ImageFormat::Tga, true);
  const CausticLight caustics;
  for (int frame = 0; frame < kCausticFrames; ++frame) {
    sink.image(std::string(platform::kCausticsFolder) + "/caust" + std::to_string(frame) + ".jpg",
               caustics.Frame(frame), ImageFormat::Jpeg, false);
  }
}

}  // namespace assetgen
