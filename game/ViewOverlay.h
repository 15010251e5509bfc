#pragma once

// Marks the editor draws over a frame of the map, not part of it: the cell grid, the outlines
// of cell rectangles (a rectangle being dragged, the selection, where a paste would land) and the
// field types' tints. Drawn after the map with the frame's camera; every GL state they change is
// put back.

#include "game/FusewickGlobal.h"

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

// The field types the overlay tints, in the legend's order: blocks, bombable blocks, water and
// holes, each in a colour of its own.
struct TFieldTypeTint {
  std::uint8_t FieldType;
  TColour Colour;
};
inline constexpr TFieldTypeTint kFieldTypeTints[] = {
    {fieldtype::kBlock, {0.9f, 0.15f, 0.15f}},
    {fieldtype::kBombable, {1.0f, 0.65f, 0.0f}},
    {fieldtype::kWater, {0.1f, 0.45f, 1.0f}},
    {fieldtype::kEmpty, {0.85f, 0.1f, 0.9f}},
};

// Tints the tinted field types among the cells left..right by top..bottom (clipped to the map):
// the blocks' tops and sides, the ground of water and holes, translucent, the map still seen
// through them.
void DrawFieldTypes(const TMap& map, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom);

}  // namespace overlay
