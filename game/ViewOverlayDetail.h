#pragma once

// What the view's overlays share: the GL state of translucent marks drawn over the frame, and
// quads drawn in it.

#include "game/SceneGeometry.h"
#include "game/ViewOverlay.h"

namespace overlay::detail {

// Translucent plain colours over the frame: no texture, light or fog, blended, tested against the
// frame's depth but not writing it, and pulled a little towards the eye so that marks on a face
// win against the face itself. The caller's state comes back after.
class TTintState {
 public:
  TTintState();
  ~TTintState();
  TTintState(const TTintState&) = delete;
  TTintState& operator=(const TTintState&) = delete;
};

void SetColour(TColour colour, float alpha);
// Inside glBegin(GL_QUADS) ... glEnd.
void AddQuad(const scene::Quad& quad);
void AddBox(const scene::Box& box);

}  // namespace overlay::detail
