#include "game/ViewOverlay.h"

#include "render/OpenGL.h"

namespace overlay {

namespace {

// Just over the floor, so the grid wins the depth test against it but not against blocks.
constexpr float kGridHeight = 0.01f;
// Over the blocks' tops, so an outline shows also where blocks stand.
constexpr float kOutlineHeight = 1.02f;
constexpr float kGridGrey = 0.85f;
constexpr float kGridWidth = 1.0f;
constexpr float kOutlineWidth = 2.0f;

// Plain coloured lines: no texture, light, fog or blending; the caller's state comes back after.
class TLineState {
 public:
  explicit TLineState(float width) {
    const GLApi& gl = GL();
    gl.glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_DEPTH_BUFFER_BIT);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glDisable(GL_LIGHTING);
    gl.glDisable(GL_FOG);
    gl.glDisable(GL_BLEND);
    gl.glLineWidth(width);
  }
  ~TLineState() { GL().glPopAttrib(); }
  TLineState(const TLineState&) = delete;
  TLineState& operator=(const TLineState&) = delete;
};

}  // namespace

void DrawCellGrid(std::int32_t mapSize) {
  if (mapSize <= 0) {
    return;
  }
  const GLApi& gl = GL();
  const TLineState lines(kGridWidth);
  gl.glEnable(GL_DEPTH_TEST);
  gl.glColor3f(kGridGrey, kGridGrey, kGridGrey);
  const float size = static_cast<float>(mapSize);
  gl.glBegin(GL_LINES);
  for (std::int32_t i = 0; i <= mapSize; ++i) {
    const float at = static_cast<float>(i);
    gl.glVertex3f(at, kGridHeight, 0.0f);
    gl.glVertex3f(at, kGridHeight, size);
    gl.glVertex3f(0.0f, kGridHeight, at);
    gl.glVertex3f(size, kGridHeight, at);
  }
  gl.glEnd();
}

void DrawCellOutline(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                     TColour colour) {
  if (right < left || bottom < top) {
    return;
  }
  const GLApi& gl = GL();
  const TLineState lines(kOutlineWidth);
  gl.glDisable(GL_DEPTH_TEST);
  gl.glColor3f(colour.Red, colour.Green, colour.Blue);
  const float x0 = static_cast<float>(left);
  const float z0 = static_cast<float>(top);
  const float x1 = static_cast<float>(right) + 1.0f;
  const float z1 = static_cast<float>(bottom) + 1.0f;
  gl.glBegin(GL_LINE_LOOP);
  gl.glVertex3f(x0, kOutlineHeight, z0);
  gl.glVertex3f(x1, kOutlineHeight, z0);
  gl.glVertex3f(x1, kOutlineHeight, z1);
  gl.glVertex3f(x0, kOutlineHeight, z1);
  gl.glEnd();
}

void DrawCellLines(std::span<const TCellLine> lines, TColour colour) {
  if (lines.empty()) {
    return;
  }
  const GLApi& gl = GL();
  const TLineState state(kOutlineWidth);
  gl.glDisable(GL_DEPTH_TEST);
  gl.glColor3f(colour.Red, colour.Green, colour.Blue);
  gl.glBegin(GL_LINES);
  for (const TCellLine& line : lines) {
    gl.glVertex3f(static_cast<float>(line.X0), kOutlineHeight, static_cast<float>(line.Z0));
    gl.glVertex3f(static_cast<float>(line.X1), kOutlineHeight, static_cast<float>(line.Z1));
  }
  gl.glEnd();
}

}  // namespace overlay
