#include "game/ViewTerritory.h"

#include "game/PlayerColours.h"
#include "render/OpenGL.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace overlay {

namespace {

// Just over the floor or a block's top; the outlines over the tints.
constexpr float kTintLift = 0.015f;
constexpr float kOutlineLift = 0.03f;
constexpr std::uint8_t kTintAlpha = 110;
constexpr std::uint8_t kContestedGrey = 150;
constexpr float kOutlineWidth = 2.0f;

using TVertex = TTerritoryPicture::TVertex;

struct TRgba {
  std::uint8_t Red, Green, Blue, Alpha;
};

TRgba PlayerColour(int player, std::uint8_t alpha) {
  const TPlayerColour& rgb = kPlayerColours[player - 1];
  return {rgb.Red, rgb.Green, rgb.Blue, alpha};
}

// Where the overlay lies on a cell: on the top of a block standing there, else on the floor.
float Height(const TMap& map, std::int32_t x, std::int32_t z) {
  const std::vector<TFieldType>& column = map.Fields[static_cast<std::size_t>(x)];
  if (static_cast<std::size_t>(z) >= column.size()) {
    return 0.0f;
  }
  const std::uint8_t type = column[static_cast<std::size_t>(z)].FieldType;
  return type == fieldtype::kBlock || type == fieldtype::kBombable ? 1.0f : 0.0f;
}

void Add(std::vector<TVertex>& out, float x, float y, float z, TRgba colour) {
  out.push_back({x, y, z, colour.Red, colour.Green, colour.Blue, colour.Alpha});
}

// The tint of an owner code; false for the cells nobody holds.
bool TintOf(std::uint8_t owner, TRgba& colour) {
  if (owner == TFairnessCells::kContested) {
    colour = {kContestedGrey, kContestedGrey, kContestedGrey, kTintAlpha};
    return true;
  }
  if (owner >= 1 && owner <= 4) {
    colour = PlayerColour(owner, kTintAlpha);
    return true;
  }
  return false;
}

// A pocket of one player in that player's colour; one that several players share in white.
TRgba OutlineOf(std::uint8_t pockets) {
  if (std::popcount(pockets) == 1) {
    return PlayerColour(std::countr_zero(pockets) + 1, 255);
  }
  return {255, 255, 255, 255};
}

void DrawArrays(GLenum mode, const std::vector<TVertex>& vertices) {
  if (vertices.empty()) {
    return;
  }
  const GLApi& gl = GL();
  gl.glVertexPointer(3, GL_FLOAT, sizeof(TVertex), &vertices.front().X);
  gl.glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(TVertex), &vertices.front().Red);
  gl.glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace

TTerritoryPicture::TTerritoryPicture(const TFairnessCells& cells, const TMap& map) {
  const std::int32_t size = std::min(cells.Size, static_cast<std::int32_t>(map.Fields.size()));
  for (std::int32_t x = 0; x < size; ++x) {
    const auto left = static_cast<float>(x);
    const float right = left + 1.0f;
    // Runs along z of one owner at one height are one quad.
    for (std::int32_t z = 0; z < size;) {
      const std::uint8_t owner = cells.OwnerAt(x, z);
      const float height = Height(map, x, z);
      std::int32_t end = z + 1;
      while (end < size && cells.OwnerAt(x, end) == owner && Height(map, x, end) == height) {
        ++end;
      }
      TRgba colour{};
      if (TintOf(owner, colour)) {
        const float y = height + kTintLift;
        Add(mTints, left, y, static_cast<float>(z), colour);
        Add(mTints, right, y, static_cast<float>(z), colour);
        Add(mTints, right, y, static_cast<float>(end), colour);
        Add(mTints, left, y, static_cast<float>(end), colour);
      }
      z = end;
    }
    // The edges of each pocket cell towards a cell outside its pocket, or the map's edge.
    for (std::int32_t z = 0; z < size; ++z) {
      const std::uint8_t pockets = cells.PocketsAt(x, z);
      if (pockets == 0) {
        continue;
      }
      const auto apart = [&](std::int32_t nx, std::int32_t nz) {
        return nx < 0 || nz < 0 || nx >= size || nz >= size || cells.PocketsAt(nx, nz) != pockets;
      };
      const TRgba colour = OutlineOf(pockets);
      const float y = Height(map, x, z) + kOutlineLift;
      const auto top = static_cast<float>(z);
      const float bottom = top + 1.0f;
      const auto edge = [&](float x0, float z0, float x1, float z1) {
        Add(mOutlines, x0, y, z0, colour);
        Add(mOutlines, x1, y, z1, colour);
      };
      if (apart(x - 1, z)) edge(left, top, left, bottom);
      if (apart(x + 1, z)) edge(right, top, right, bottom);
      if (apart(x, z - 1)) edge(left, top, right, top);
      if (apart(x, z + 1)) edge(left, bottom, right, bottom);
    }
  }
}

void TTerritoryPicture::Draw() const {
  if (mTints.empty() && mOutlines.empty()) {
    return;
  }
  const GLApi& gl = GL();
  gl.glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_DEPTH_BUFFER_BIT |
                  GL_COLOR_BUFFER_BIT);
  gl.glDisable(GL_TEXTURE_2D);
  gl.glDisable(GL_LIGHTING);
  gl.glDisable(GL_FOG);
  gl.glDisable(GL_CULL_FACE);
  // Hidden behind blocks as the floor is, but hiding nothing drawn after it.
  gl.glEnable(GL_DEPTH_TEST);
  gl.glDepthMask(GL_FALSE);
  gl.glEnable(GL_BLEND);
  gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.glLineWidth(kOutlineWidth);
  gl.glEnableClientState(GL_VERTEX_ARRAY);
  gl.glEnableClientState(GL_COLOR_ARRAY);
  DrawArrays(GL_QUADS, mTints);
  DrawArrays(GL_LINES, mOutlines);
  gl.glDisableClientState(GL_COLOR_ARRAY);
  gl.glDisableClientState(GL_VERTEX_ARRAY);
  gl.glPopAttrib();
}

}  // namespace overlay
