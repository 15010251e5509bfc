#pragma once

// The editing tools as changes of a map through an edit, without any window: brush strokes,
// rectangles, bucket fill, the eyedropper, cut and paste of cell rectangles, objects, start
// points and items, each repeated on the symmetric cells. A document runs each as one step.

#include "editor/document/CellClipboard.h"
#include "editor/document/CellSelection.h"
#include "game/FusewickGlobal.h"
#include "game/Symmetry.h"

#include <cstdint>
#include <string>
#include <vector>

class TMapEdit;

namespace maptools {

// What painting puts into a cell.
struct TPaint {
  std::string Texture;
  std::uint8_t FieldType = 0;
  bool operator==(const TPaint&) const = default;
};

// The square brushes offered, in cells per side.
inline constexpr std::int32_t kBrushSizes[] = {1, 3, 5};

// The cells a straight line between the centres of two cells crosses, both ends included, each a
// side neighbour of the one before, so that a painted line has no gaps a player could slip through.
std::vector<TCellPos> LineCells(TCellPos from, TCellPos to);

// Paints a square brush of `brushSize` cells per side (odd) centred on every cell of the line from
// `from` to `to`. The part of the brush beside the map is left out.
void PaintLine(TMapEdit& edit, TSymmetry symmetry, TCellPos from, TCellPos to,
               std::int32_t brushSize, const TPaint& paint);

// Paints every cell of the rectangle that lies on the map.
void PaintRectangle(TMapEdit& edit, TSymmetry symmetry, TCellRect area, const TPaint& paint);

// The cells connected to `at` through side neighbours that have its texture and field type take
// the paint. ERangeError when `at` lies beside the map.
void BucketFill(TMapEdit& edit, TSymmetry symmetry, TCellPos at, const TPaint& paint);

// The texture and field type of a cell, for the palettes. ERangeError beside the map.
TPaint TakePaint(const TMap& map, TCellPos at);

// Puts the clipboard down with its centre cell on `pointer`; the part beside the map and its holes
// are left out. A start point in it moves the player's start point here.
void Paste(TMapEdit& edit, TSymmetry symmetry, const TCellClipboard& clipboard, TCellPos pointer);

// Empties the selected cells after they were copied: field type empty, no object, nothing
// special. Their textures stay, so every cell still names one.
void ClearCells(TMapEdit& edit, TSymmetry symmetry, const TCellSelection& cells);

// Removes the objects of the selected cells; textures, field types and start points stay.
void DeleteObjects(TMapEdit& edit, TSymmetry symmetry, const TCellSelection& cells);

// Puts the content of `cell` (texture, field type, object, special) into the cell at `at`; a start
// point in it moves the player's start point here. ERangeError beside the map, before anything
// changes.
void PutCell(TMapEdit& edit, TSymmetry symmetry, TCellPos at, const TFieldType& cell);

// Places an object on a cell. ERangeError beside the map.
void PlaceObject(TMapEdit& edit, TSymmetry symmetry, TCellPos at, const std::string& object);

// Makes the cell the start point of `player` (1..4); in the symmetries with a quadrant per player
// the other players' start points are set on the symmetric cells. Each player keeps at most one
// start point. ERangeError beside the map, before anything changes.
void PlaceStartPoint(TMapEdit& edit, TSymmetry symmetry, TCellPos at, std::uint8_t player);

// Puts `item` (special::kItemBomb to kItemSkull; special::kNone takes items away) on every cell of
// the line from `from` to `to`, and on their symmetric cells, that can take it: items lie on floor
// and bombable blocks only, and an item replaces nothing but another item, so start points and
// explosions stay. The part of the line beside the map is left out.
void PaintItems(TMapEdit& edit, TSymmetry symmetry, TCellPos from, TCellPos to, std::uint8_t item);

// Takes the items off the cells and their symmetric cells; the rest stays.
void RemoveItems(TMapEdit& edit, TSymmetry symmetry, const TCellSelection& cells);

}  // namespace maptools
