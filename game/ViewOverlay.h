#pragma once

// Marks the editor draws over a frame of the map, not part of it: the cell grid and the outlines
// of cell rectangles (a rectangle being dragged, the selection, where a paste would land). Drawn
// after the map with the frame's camera; every GL state they change is put back.

#include <cstdint>
#include <span>

namespace overlay {

struct TColour {
  float Red = 1;
  float Green = 1;
  float Blue = 1;
};

// Cell outlines over the floor of a size x size map; blocks hide them.
void DrawCellGrid(std::int32_t mapSize);

// The outline of cells left..right by top..bottom (both included), seen over everything.
void DrawCellOutline(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                     TColour colour);

// A line along the cells' borders, in the corners' coordinates (cell (x, z) spans x..x + 1 and
// z..z + 1).
struct TCellLine {
  std::int32_t X0 = 0;
  std::int32_t Z0 = 0;
  std::int32_t X1 = 0;
  std::int32_t Z1 = 0;
};

// Lines along cell borders at the height of the outlines, seen over everything: the outline of a
// set of cells.
void DrawCellLines(std::span<const TCellLine> lines, TColour colour);

}  // namespace overlay
