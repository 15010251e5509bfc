/*
 * Draws a flat square frame on top of one cell, as four strips in a plain colour, and leaves the
 * GL enables and current colour as they were.
 */
#include "game/SceneDetail.h"

#include "game/FusewickMapOps.h"
#include "render/OpenGL.h"

namespace {

using namespace scene;
using namespace scene::detail;

// Height of what a cell shows on top, so that the frame lies on it.
float TopOf(const TFieldType& cell) {
  switch (cell.FieldType) {
    case fieldtype::kBlock:
    case fieldtype::kBombable:
      return kBlockHeight;
    // Water gets a fixed height that ignores the wave phase, so the frame does not bob with the
    // surface.
    case fieldtype::kWater:
      return kWaterBaseHeight + 1.0f / kWaterWaveDivisor;
    default:
      return 0.0f;
  }
}

}  // namespace

void DrawCellMark(const TMap& map, std::int32_t x, std::int32_t z) {
  // Columns can differ in length, so z is checked against its own column, after x is known to be
  // valid.
  if (x < 0 || z < 0 || static_cast<std::size_t>(x) >= map.Fields.size() ||
      static_cast<std::size_t>(z) >= map.Fields[static_cast<std::size_t>(x)].size()) {
    return;
  }
  const GLApi& gl = GL();
  const float y = TopOf(FieldAt(map, x, z));
  const float x0 = static_cast<float>(x);
  const float z0 = static_cast<float>(z);
  const float x1 = x0 + 1;
  const float z1 = z0 + 1;
  const float w = kCellMarkWidth;
  gl.glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  gl.glDisable(GL_TEXTURE_2D);
  // Without the depth test the frame also shows through whatever stands in front of it.
  gl.glDisable(GL_DEPTH_TEST);
  gl.glDisable(GL_LIGHTING);
  gl.glDisable(GL_BLEND);
  gl.glDisable(GL_FOG);
  gl.glDisable(GL_CULL_FACE);
  SetColour(kCellMarkColour);
  gl.glBegin(GL_QUADS);
  // The strips lie inside the cell and overlap at its corners, which does not show because
  // blending is off.
  EmitQuad({{{x0, y, z0, 0, 0}, {x1, y, z0, 0, 0}, {x1, y, z0 + w, 0, 0}, {x0, y, z0 + w, 0, 0}}});
  EmitQuad({{{x0, y, z1 - w, 0, 0}, {x1, y, z1 - w, 0, 0}, {x1, y, z1, 0, 0}, {x0, y, z1, 0, 0}}});
  EmitQuad({{{x0, y, z0, 0, 0}, {x0 + w, y, z0, 0, 0}, {x0 + w, y, z1, 0, 0}, {x0, y, z1, 0, 0}}});
  EmitQuad({{{x1 - w, y, z0, 0, 0}, {x1, y, z0, 0, 0}, {x1, y, z1, 0, 0}, {x1 - w, y, z1, 0, 0}}});
  gl.glEnd();
  gl.glPopAttrib();
}
