/*
 * Computes the corners of each shape a cell can show, without touching OpenGL, so the results can
 * be drawn at once or collected. A corner holds x, y, z and then the texture coordinates; cell (x,
 * z) spans x to x + 1 and z to z + 1. Boxes have five faces, with no underside.
 */
#include "game/SceneGeometry.h"

namespace scene {
namespace {

float F(std::int32_t v) { return static_cast<float>(v); }

}  // namespace

Quad GroundQuad(std::int32_t cellX, std::int32_t cellZ) {
  const float x = F(cellX);
  const float z = F(cellZ);
  return {{{x, 0, z + 1, 0, 0}, {x + 1, 0, z + 1, 1, 0}, {x + 1, 0, z, 1, 1}, {x, 0, z, 0, 1}}};
}

Box BlockQuads(std::int32_t cellX, std::int32_t cellZ) {
  const float x = F(cellX);
  const float z = F(cellZ);
  const float h = kBlockHeight;
  return {{
      {{{x, h, z + 1, 0, 0}, {x + 1, h, z + 1, 1, 0}, {x + 1, h, z, 1, 1}, {x, h, z, 0, 1}}},
      {{{x, 0, z + 1, 0, 0},
        {x + 1, 0, z + 1, 1, 0},
        {x + 1, h, z + 1, 1, 1},
        {x, h, z + 1, 0, 1}}},
      {{{x, h, z, 0, 1}, {x + 1, h, z, 1, 1}, {x + 1, 0, z, 1, 0}, {x, 0, z, 0, 0}}},
      {{{x, 0, z, 0, 0}, {x, 0, z + 1, 1, 0}, {x, h, z + 1, 1, 1}, {x, h, z, 0, 1}}},
      {{{x + 1, h, z, 0, 1},
        {x + 1, h, z + 1, 1, 1},
        {x + 1, 0, z + 1, 1, 0},
        {x + 1, 0, z, 0, 0}}},
  }};
}

// Gives the block's six-cornered silhouette as two quads joined along the line from groundNear to
// topFar, so no part is covered twice. For cell (3, 5) and a light at (0, 0), near is (3, 5) and
// far is (4, 6). A light at x = 3.5, or exactly 3, gives nothing, as neither x side is then
// clearly the near one.
std::optional<std::array<Quad, 2>> BlockShadowOutline(std::int32_t cellX, std::int32_t cellZ,
                                                      float lightX, float lightZ) {
  const float x = F(cellX);
  const float z = F(cellZ);
  const bool lightBeforeX = lightX < x;
  const bool lightBeforeZ = lightZ < z;
  if ((!lightBeforeX && lightX <= x + 1) || (!lightBeforeZ && lightZ <= z + 1)) {
    return std::nullopt;
  }
  // The corner nearest the light and the far one; the outline leaves out the far corner of the
  // ground square and the near corner of the top, which lie inside it.
  const float nearX = lightBeforeX ? x : x + 1;
  const float farX = lightBeforeX ? x + 1 : x;
  const float nearZ = lightBeforeZ ? z : z + 1;
  const float farZ = lightBeforeZ ? z + 1 : z;
  const float h = kBlockHeight;
  const Corner groundNear{nearX, 0, nearZ, 0, 0};
  const Corner groundFarX{farX, 0, nearZ, 0, 0};
  const Corner topFarX{farX, h, nearZ, 0, 0};
  const Corner topFar{farX, h, farZ, 0, 0};
  const Corner topFarZ{nearX, h, farZ, 0, 0};
  const Corner groundFarZ{nearX, 0, farZ, 0, 0};
  // The corners of each quad do not share a plane; they become flat through the shadow projection.
  return std::array<Quad, 2>{
      {{{groundNear, groundFarX, topFarX, topFar}}, {{groundNear, topFar, topFarZ, groundFarZ}}}};
}

// The same square and texture mapping as GroundQuad, with the corners in the opposite turning
// direction.
Quad PickSquare(std::int32_t cellX, std::int32_t cellZ) {
  const float x = F(cellX);
  const float z = F(cellZ);
  return {{{x, 0, z, 0, 1}, {x + 1, 0, z, 1, 1}, {x + 1, 0, z + 1, 1, 0}, {x, 0, z + 1, 0, 0}}};
}

Quad FlatSquare(std::int32_t cellX, float y, std::int32_t cellZ) {
  const float x = F(cellX);
  const float z = F(cellZ);
  // The second texture coordinate falls from 0 to -1, which relies on a repeating texture to show
  // the picture as 1 to 0 would.
  return {{{x, y, z, 0, 0}, {x + 1, y, z, 1, 0}, {x + 1, y, z + 1, 1, -1}, {x, y, z + 1, 0, -1}}};
}

Box ItemBoxQuads(std::int32_t cellX, std::int32_t cellZ) {
  const float a = F(cellX) + kItemLow;
  const float b = F(cellX) + kItemHigh;
  const float c = F(cellZ) + kItemLow;
  const float d = F(cellZ) + kItemHigh;
  // The same limits serve for the height, so the box is a cube whose lower edge is at kItemLow.
  const float lo = kItemLow;
  const float hi = kItemHigh;
  return {{
      {{{a, hi, c, 0, 1}, {b, hi, c, 1, 1}, {b, hi, d, 1, 0}, {a, hi, d, 0, 0}}},
      {{{a, lo, d, 0, 0}, {b, lo, d, 1, 0}, {b, hi, d, 1, 1}, {a, hi, d, 0, 1}}},
      {{{a, lo, c, 0, 0}, {b, lo, c, 1, 0}, {b, hi, c, 1, 1}, {a, hi, c, 0, 1}}},
      {{{a, lo, c, 0, 0}, {a, lo, d, 1, 0}, {a, hi, d, 1, 1}, {a, hi, c, 0, 1}}},
      {{{b, lo, c, 0, 0}, {b, lo, d, 1, 0}, {b, hi, d, 1, 1}, {b, hi, c, 0, 1}}},
  }};
}

Quad WaterQuad(std::int32_t cellX, std::int32_t cellZ, float height, float offset) {
  const float x = F(cellX);
  const float z = F(cellZ);
  const float h = height;
  const float o = offset;
  // Neighbouring cells meet at o + 1 and o, which are the same place in a repeating texture, so
  // the shifted pattern shows no seam.
  return {{{x, h, z, o, o},
           {x + 1, h, z, o + 1, o},
           {x + 1, h, z + 1, o + 1, o + 1},
           {x, h, z + 1, o, o + 1}}};
}

Quad ExplosionQuad(int frame) {
  const float side = static_cast<float>(kExplosionSheetSide);
  const float s0 = static_cast<float>(frame % kExplosionSheetSide) / side;
  // The division is in whole numbers to find the row. With 4 frames a side, frame 6 is column 2,
  // row 1: s runs from 0.5 to 0.75 and t from 0.25 to 0.5. The negated t puts the smaller value at
  // the top edge.
  const float t0 = static_cast<float>(static_cast<int>(frame / kExplosionSheetSide)) / side;
  const float s1 = s0 + 1.0f / side;
  const float t1 = t0 + 1.0f / side;
  const float e = kExplosionSize;
  return {{{0, 0, 0, s0, -t1}, {e, 0, 0, s1, -t1}, {e, e, 0, s1, -t0}, {0, e, 0, s0, -t0}}};
}

}  // namespace scene
