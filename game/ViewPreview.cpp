#include "game/ViewPreview.h"

#include "game/SceneRenderer.h"
#include "game/ViewFrame.h"
#include "game/ViewOverlayDetail.h"
#include "render/OpenGL.h"

#include <string>

namespace preview {

namespace {

constexpr float kGhostAlpha = 0.6f;
constexpr float kRemovedAlpha = 0.4f;
constexpr float kOutlineAlpha = 0.9f;
constexpr float kOutlineHeight = 0.03f;
constexpr float kOutlineWidth = 1.5f;
const overlay::TColour kPlain{1.0f, 1.0f, 1.0f};
const overlay::TColour kHole{0.05f, 0.05f, 0.05f};
const overlay::TColour kWater{0.2f, 0.5f, 1.0f};

bool Paints(const TCellPreview& cell) {
  return cell.Before.Texture != cell.After.Texture || cell.Before.FieldType != cell.After.FieldType;
}

bool IsPlayer(std::uint8_t special) {
  return special >= special::kPlayer1 && special <= special::kPlayer4;
}

bool IsItem(std::uint8_t special) {
  return special >= special::kItemBomb && special <= special::kItemSkull;
}

void AddTexturedQuad(const scene::Quad& quad) {
  const GLApi& gl = GL();
  for (const scene::Corner& corner : quad) {
    gl.glTexCoord2f(corner.s, corner.t);
    gl.glVertex3f(corner.x, corner.y, corner.z);
  }
}

// Textured quads in runs of one texture, so that a large preview binds each texture once.
class TTexturedQuads {
 public:
  TTexturedQuads() = default;
  ~TTexturedQuads() { End(); }
  TTexturedQuads(const TTexturedQuads&) = delete;
  TTexturedQuads& operator=(const TTexturedQuads&) = delete;

  void Use(const std::string& texture) {
    if (mOpen && texture == mTexture) {
      return;
    }
    End();
    GL().glEnable(GL_TEXTURE_2D);
    overlay::detail::BindNamed(texture);
    overlay::detail::SetColour(kPlain, kGhostAlpha);
    GL().glBegin(GL_QUADS);
    mTexture = texture;
    mOpen = true;
  }
  void End() {
    if (mOpen) {
      GL().glEnd();
      mOpen = false;
    }
  }

 private:
  std::string mTexture;
  bool mOpen = false;
};

// The cells' new texture and field type: the ground of floors and water, the blocks' boxes.
void DrawPaint(std::span<const TCellPreview> cells) {
  TTexturedQuads quads;
  for (const TCellPreview& cell : cells) {
    if (!Paints(cell)) {
      continue;
    }
    const std::uint8_t type = cell.After.FieldType;
    if (type == fieldtype::kFloor || type == fieldtype::kWater) {
      quads.Use(cell.After.Texture);
      AddTexturedQuad(scene::GroundQuad(cell.At.X, cell.At.Z));
    } else if (type == fieldtype::kBlock || type == fieldtype::kBombable) {
      quads.Use(cell.After.Texture);
      for (const scene::Quad& quad : scene::BlockQuads(cell.At.X, cell.At.Z)) {
        AddTexturedQuad(quad);
      }
    }
  }
}

// A start point, item or object the change takes away.
bool Removes(const TCellPreview& cell) {
  return (cell.After.Special == special::kNone && cell.Before.Special != special::kNone) ||
         (cell.After.Object.empty() && !cell.Before.Object.empty());
}

// What has no texture of its own, in plain colours: a hole's dark square, water's surface, and a
// shade over a cell that loses its start point, item or object.
void DrawPlainParts(std::span<const TCellPreview> cells) {
  const GLApi& gl = GL();
  gl.glDisable(GL_TEXTURE_2D);
  gl.glBegin(GL_QUADS);
  for (const TCellPreview& cell : cells) {
    if (Removes(cell)) {
      // On what the cell shows on top: a block's lid or the ground.
      const bool block = cell.Before.FieldType == fieldtype::kBlock ||
                         cell.Before.FieldType == fieldtype::kBombable;
      overlay::detail::SetColour(kHole, kRemovedAlpha);
      overlay::detail::AddQuad(
          scene::FlatSquare(cell.At.X, block ? scene::kBlockHeight : 0, cell.At.Z));
    }
    if (!Paints(cell)) {
      continue;
    }
    if (cell.After.FieldType == fieldtype::kEmpty) {
      overlay::detail::SetColour(kHole, kGhostAlpha);
      overlay::detail::AddQuad(scene::FlatSquare(cell.At.X, 0, cell.At.Z));
    } else if (cell.After.FieldType == fieldtype::kWater) {
      overlay::detail::SetColour(kWater, kGhostAlpha / 2);
      overlay::detail::AddQuad(scene::FlatSquare(cell.At.X, scene::kWaterBaseHeight, cell.At.Z));
    }
  }
  gl.glEnd();
}

// New start points and items, with the renderer's textures.
void DrawSpecials(std::span<const TCellPreview> cells) {
  TTexturedQuads quads;
  for (const TCellPreview& cell : cells) {
    const std::uint8_t special = cell.After.Special;
    if (special == cell.Before.Special) {
      continue;
    }
    if (IsPlayer(special)) {
      quads.Use(scene::kMarkerPrefix + std::to_string(special));
      AddTexturedQuad(scene::FlatSquare(cell.At.X, 0, cell.At.Z));
    } else if (IsItem(special)) {
      quads.Use(scene::kItemTextures[special - special::kItemBomb]);
      for (const scene::Quad& quad : scene::ItemBoxQuads(cell.At.X, cell.At.Z)) {
        AddTexturedQuad(quad);
      }
    }
  }
}

// Half the pixels of the view, in a checkerboard, pass the stencil test afterwards: the models
// draw their own state (materials, blending) in their lists, so a model is made translucent by
// drawing every other pixel of it. Without a stencil buffer every pixel passes.
class TScreenDoor {
 public:
  TScreenDoor() {
    const GLApi& gl = GL();
    GLint viewport[4] = {0, 0, 0, 0};
    gl.glGetIntegerv(GL_VIEWPORT, viewport);
    gl.glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT |
                    GL_STENCIL_BUFFER_BIT | GL_LINE_BIT | GL_TRANSFORM_BIT);
    gl.glClear(GL_STENCIL_BUFFER_BIT);
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPushMatrix();
    gl.glLoadIdentity();
    gl.glOrtho(0, viewport[2], 0, viewport[3], -1, 1);
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPushMatrix();
    gl.glLoadIdentity();
    gl.glDisable(GL_TEXTURE_2D);
    gl.glDisable(GL_DEPTH_TEST);
    gl.glDisable(GL_LIGHTING);
    gl.glDisable(GL_FOG);
    gl.glDisable(GL_BLEND);
    gl.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl.glEnable(GL_STENCIL_TEST);
    gl.glStencilFunc(GL_ALWAYS, 0, 1);
    gl.glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    gl.glLineWidth(1.0f);
    // Even columns, then even rows: a pixel in exactly one of them is inverted once.
    const auto w = static_cast<float>(viewport[2]);
    const auto h = static_cast<float>(viewport[3]);
    gl.glBegin(GL_LINES);
    for (GLint x = 0; x < viewport[2]; x += 2) {
      gl.glVertex2f(static_cast<float>(x) + 0.5f, 0);
      gl.glVertex2f(static_cast<float>(x) + 0.5f, h);
    }
    for (GLint y = 0; y < viewport[3]; y += 2) {
      gl.glVertex2f(0, static_cast<float>(y) + 0.5f);
      gl.glVertex2f(w, static_cast<float>(y) + 0.5f);
    }
    gl.glEnd();
    gl.glPopMatrix();
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPopMatrix();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthMask(GL_FALSE);
    gl.glStencilFunc(GL_EQUAL, 1, 1);
    gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  }
  ~TScreenDoor() { GL().glPopAttrib(); }
  TScreenDoor(const TScreenDoor&) = delete;
  TScreenDoor& operator=(const TScreenDoor&) = delete;

 private:
  overlay::detail::TKeepColour mColour;
};

void DrawObjects(std::span<const TCellPreview> cells) {
  bool any = false;
  for (const TCellPreview& cell : cells) {
    any = any || (!cell.After.Object.empty() && cell.After.Object != cell.Before.Object);
  }
  if (!any) {
    return;
  }
  const TScreenDoor door;
  for (const TCellPreview& cell : cells) {
    if (!cell.After.Object.empty() && cell.After.Object != cell.Before.Object) {
      DrawModelOnCell(cell.After.Object, cell.At.X, cell.At.Z);
    }
  }
}

// Every changed cell's outline over everything, so that a change the map hides (a floor under a
// block, a removed object) still shows where it goes.
void DrawOutlines(std::span<const TCellPreview> cells) {
  const GLApi& gl = GL();
  gl.glDisable(GL_TEXTURE_2D);
  gl.glDisable(GL_DEPTH_TEST);
  gl.glLineWidth(kOutlineWidth);
  overlay::detail::SetColour(kPlain, kOutlineAlpha);
  gl.glBegin(GL_LINES);
  for (const TCellPreview& cell : cells) {
    const auto x0 = static_cast<float>(cell.At.X);
    const auto z0 = static_cast<float>(cell.At.Z);
    const float corners[4][2] = {{x0, z0}, {x0 + 1, z0}, {x0 + 1, z0 + 1}, {x0, z0 + 1}};
    for (std::size_t i = 0; i < 4; ++i) {
      const auto& from = corners[i];
      const auto& to = corners[(i + 1) % 4];
      gl.glVertex3f(from[0], kOutlineHeight, from[1]);
      gl.glVertex3f(to[0], kOutlineHeight, to[1]);
    }
  }
  gl.glEnd();
}

}  // namespace

void DrawCellPreviews(std::span<const TCellPreview> cells) {
  if (cells.empty()) {
    return;
  }
  {
    const overlay::detail::TTintState tint;
    GL().glPushAttrib(GL_TEXTURE_BIT | GL_LINE_BIT);
    DrawPaint(cells);
    DrawPlainParts(cells);
    DrawSpecials(cells);
    DrawOutlines(cells);
    GL().glPopAttrib();
  }
  DrawObjects(cells);
}

}  // namespace preview
