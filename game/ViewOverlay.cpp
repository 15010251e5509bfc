/*
 * Sends the marks to GL as lines and quads in map units, where a cell is one unit wide. Each
 * drawing function first returns on empty input, then creates a guard object that saves the GL
 * state and sets its own, and only then changes more state or opens glBegin. The guard goes out of
 * scope after glEnd, which matters because GL accepts no attribute calls between the two. Outlines
 * and cell lines switch the depth test off, while grid and tints keep it on.
 */
#include "game/ViewOverlay.h"

#include "game/ViewOverlayDetail.h"
#include "render/FusewickTextureManager.h"
#include "render/OpenGL.h"

#include <algorithm>

namespace overlay {

namespace {

// Just over the floor, so the grid wins the depth test against it but not against blocks.
constexpr float kGridHeight = 0.01f;
// Over the blocks' tops, so an outline shows also where blocks stand.
constexpr float kOutlineHeight = 1.02f;
constexpr float kGridGrey = 0.85f;
constexpr float kTintAlpha = 0.45f;
// Just over the ground, under a water cell's surface.
constexpr float kGroundTintHeight = 0.01f;
constexpr float kGridWidth = 1.0f;
constexpr float kOutlineWidth = 2.0f;

// Plain coloured lines: no texture, light, fog or blending; the caller's state comes back after.
class TLineState {
 public:
  // Saves before it changes anything. The enable bit also covers the depth test, which the drawing
  // functions switch after construction, so their choice is undone too.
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

namespace detail {

TKeepColour::TKeepColour() { GL().glGetFloatv(GL_CURRENT_COLOR, mColour); }

TKeepColour::~TKeepColour() { GL().glColor4fv(mColour); }

TTintState::TTintState() {
  const GLApi& gl = GL();
  // mColour, being a member, has read the colour before this push and writes it back after the pop
  // in the destructor's body, so its value is the last one set. The other bits cover the blend
  // function, the depth function and the depth mask set below.
  gl.glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT |
                  kPolygonAttributes);
  gl.glDisable(GL_TEXTURE_2D);
  gl.glDisable(GL_LIGHTING);
  gl.glDisable(GL_FOG);
  gl.glDisable(GL_ALPHA_TEST);
  gl.glDisable(GL_CULL_FACE);
  gl.glEnable(GL_BLEND);
  gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.glEnable(GL_DEPTH_TEST);
  gl.glDepthFunc(GL_LEQUAL);
  gl.glDepthMask(GL_FALSE);
  gl.glEnable(GL_POLYGON_OFFSET_FILL);
  gl.glPolygonOffset(-1.0f, -1.0f);
}

TTintState::~TTintState() { GL().glPopAttrib(); }

void SetColour(TColour colour, float alpha) {
  GL().glColor4f(colour.Red, colour.Green, colour.Blue, alpha);
}

void BindNamed(const std::string& name) {
  // A null manager is treated like an unknown name: what follows is drawn without a texture.
  if (!render::TextureManager || !render::TextureManager->BindTexture(name)) {
    GL().glDisable(GL_TEXTURE_2D);
  }
}

void AddQuad(const scene::Quad& quad) {
  const GLApi& gl = GL();
  for (const scene::Corner& corner : quad) {
    gl.glVertex3f(corner.x, corner.y, corner.z);
  }
}

void AddBox(const scene::Box& box) {
  for (const scene::Quad& quad : box) {
    AddQuad(quad);
  }
}

}  // namespace detail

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
  // Both ends count: a map of 3 cells has borders at 0, 1, 2 and 3, so four lines each way.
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
  // The right and bottom cells are included, so the far edges lie one further: cells 2 to 4 span 2
  // to 5.
  const float x1 = static_cast<float>(right) + 1.0f;
  const float z1 = static_cast<float>(bottom) + 1.0f;
  gl.glBegin(GL_LINE_LOOP);
  gl.glVertex3f(x0, kOutlineHeight, z0);
  gl.glVertex3f(x1, kOutlineHeight, z0);
  gl.glVertex3f(x1, kOutlineHeight, z1);
  gl.glVertex3f(x0, kOutlineHeight, z1);
  gl.glEnd();
}

void DrawFieldTypes(const TMap& map, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom) {
  const auto size = static_cast<std::int32_t>(map.Fields.size());
  // Clipping comes before the casts to unsigned indices. A rectangle wholly off the map, or an
  // empty map with right at -1, comes out reversed and returns below.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, size - 1);
  bottom = std::min(bottom, size - 1);
  if (right < left || bottom < top) {
    return;
  }
  const detail::TTintState tint;
  const GLApi& gl = GL();
  gl.glBegin(GL_QUADS);
  // One pass over the rectangle for each tinted type, so the colour is set once per pass and not
  // per cell.
  for (const TFieldTypeTint& kind : kFieldTypeTints) {
    detail::SetColour(kind.Colour, kTintAlpha);
    const bool block =
        kind.FieldType == fieldtype::kBlock || kind.FieldType == fieldtype::kBombable;
    for (std::int32_t x = left; x <= right; ++x) {
      const auto& column = map.Fields[static_cast<std::size_t>(x)];
      // Bounded by this column's own length, so a shorter column is not read past its end; an
      // empty one gives -1 and the loop does not run.
      const std::int32_t last = std::min(bottom, static_cast<std::int32_t>(column.size()) - 1);
      for (std::int32_t z = top; z <= last; ++z) {
        if (column[static_cast<std::size_t>(z)].FieldType != kind.FieldType) {
          continue;
        }
        if (block) {
          detail::AddBox(scene::BlockQuads(x, z));
        } else {
          detail::AddQuad(scene::FlatSquare(x, kGroundTintHeight, z));
        }
      }
    }
  }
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
