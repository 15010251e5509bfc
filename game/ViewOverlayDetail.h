#pragma once

// What the view's overlays share: the GL state of translucent marks drawn over the frame, and
// quads drawn in it.

#include "game/SceneGeometry.h"
#include "game/ViewOverlay.h"
#include "render/OpenGL.h"

#include <string>

namespace overlay::detail {

// GL_POLYGON_BIT: the polygon offset's values.
inline constexpr GLbitfield kPolygonAttributes = 0x00000008;

// The current colour, put back when it goes: glPopAttrib does not bring back a colour set since
// its push with Mesa's immediate mode, and the renderer draws its background in the colour it
// finds.
class TKeepColour {
 public:
  TKeepColour();
  ~TKeepColour();
  TKeepColour(const TKeepColour&) = delete;
  TKeepColour& operator=(const TKeepColour&) = delete;

 private:
  GLfloat mColour[4] = {1, 1, 1, 1};
};

// Translucent plain colours over the frame: no texture, light or fog, blended, tested against the
// frame's depth but not writing it, and pulled a little towards the eye so that marks on a face
// win against the face itself. The caller's state comes back after.
class TTintState {
 public:
  TTintState();
  ~TTintState();
  TTintState(const TTintState&) = delete;
  TTintState& operator=(const TTintState&) = delete;

 private:
  TKeepColour mColour;
};

void SetColour(TColour colour, float alpha);
// Binds a texture as the renderer does; texturing goes off for a name the registry lacks.
void BindNamed(const std::string& name);
// Inside glBegin(GL_QUADS) ... glEnd.
void AddQuad(const scene::Quad& quad);
void AddBox(const scene::Box& box);

}  // namespace overlay::detail
