#pragma once

// The corners the scene renderer draws for a cell and its decorations, and the placements of
// objects and explosions. The renderer draws them and the CPU pick intersects them, so both work
// on the same single-precision corners in the same order (the order decides how the GL library
// splits a quad into triangles).

#include <array>
#include <cstdint>
#include <optional>

namespace scene {

inline constexpr float kBlockHeight = 1.0f;
inline constexpr float kItemLow = 0.2f;
inline constexpr float kItemHigh = 0.8f;

inline constexpr float kExplosionOffset[3] = {-0.5f, -0.2f, 1.25f};
inline constexpr float kExplosionTilt = -45.0f;
inline constexpr float kExplosionSize = 2.0f;
inline constexpr int kExplosionSheetSide = 4;  // 4 x 4 frames
inline constexpr int kExplosionFrames = kExplosionSheetSide * kExplosionSheetSide;

// One corner of a quad: position and texture coordinate.
struct Corner {
  float x, y, z;
  float s, t;
};
using Quad = std::array<Corner, 4>;
// Top and four sides; blocks stand on the ground and have no bottom.
using Box = std::array<Quad, 5>;

// Ground square of cell (x, z) at y = 0.
Quad GroundQuad(std::int32_t x, std::int32_t z);
Box BlockQuads(std::int32_t x, std::int32_t z);
// The outline of the shadow block (x, z) casts onto the ground from a point light above its top at
// (lightX, lightZ) over the ground: the hexagon around the five faces' shadows, as two quads of the
// block's own corners. Every edge of the outline is an edge of a face, so the two quads cover the
// pixels the five faces cover, with about half the area drawn. None when the light stands over the
// block's row or column: there the outline's corners fall on one line.
std::optional<std::array<Quad, 2>> BlockShadowOutline(std::int32_t x, std::int32_t z, float lightX,
                                                      float lightZ);
// The square that only the pick sees, so that empty cells can still be chosen.
Quad PickSquare(std::int32_t x, std::int32_t z);
// The overlay (y = 1) and marker (y = 0) square of cell (x, z), texture flipped in t.
Quad FlatSquare(std::int32_t x, float y, std::int32_t z);
// The item box, 0.2 to 0.8 within the cell in x, y and z.
Box ItemBoxQuads(std::int32_t x, std::int32_t z);
// The water surface of cell (x, z) at height `height`, texture shifted by `offset`.
Quad WaterQuad(std::int32_t x, std::int32_t z, float height, float offset);
// The explosion billboard around its own origin (see PlaceExplosion), showing sheet frame `frame`.
Quad ExplosionQuad(int frame);

// Placements onto the current matrix. `Matrix` offers Translate and Rotate with the arguments of
// glTranslatef and glRotatef: the GL matrix itself, or the pick's copy of it.
template <typename Matrix>
void PlaceObject(Matrix& matrix, std::int32_t x, std::int32_t z) {
  matrix.Translate(static_cast<float>(x) + 0.5f, 0, static_cast<float>(z) + 0.5f);
}

template <typename Matrix>
void PlaceExplosion(Matrix& matrix, std::int32_t x, std::int32_t z) {
  matrix.Translate(static_cast<float>(x) + kExplosionOffset[0], kExplosionOffset[1],
                   static_cast<float>(z) + kExplosionOffset[2]);
  matrix.Rotate(kExplosionTilt, 1, 0, 0);
}

}  // namespace scene
