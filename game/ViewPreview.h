#pragma once

// What a tool will do, shown over the frame before the click: each cell it would change as it
// would be, translucent over the map as it is (its texture and field type, its object as the model
// itself, its start point or item), with the outline of every changed cell seen over everything.
// Drawn after the map with the frame's camera; every GL state it changes is put back.

#include "game/FusewickGlobal.h"
#include "game/Symmetry.h"

#include <span>

struct TCellPreview {
  TCellPos At;
  TFieldType Before;
  TFieldType After;
};

namespace preview {

void DrawCellPreviews(std::span<const TCellPreview> cells);

}  // namespace preview
