#pragma once

// The user's choices for the tools: which tool, the brush, the symmetry and the grid, object mode
// and the paste, the clipboard and the selection, the player, the item and the scatter's choice.
// The tools' changes of the map are the document's edits; what a press under way has done so far
// stays with the tool pressed.

#include "editor/document/CellClipboard.h"
#include "editor/document/CellSelection.h"
#include "game/FusewickGlobal.h"
#include "game/Scatter.h"
#include "game/Symmetry.h"

#include <cstdint>
#include <optional>
#include <string>

// What the scatter fills with: the shares, the texture of the new blocks and the seed.
struct TScatterChoice {
  TScatterShares Shares;
  std::string Texture;  // empty: the palette's
  std::uint64_t Seed = 0;
};

struct TToolState {
  std::string Tool;  // the Id of the tool chosen in the bar; the first tool while it names none
  std::int32_t BrushSize = 1;
  TSymmetry Symmetry = TSymmetry::Off;
  bool Grid = false;
  // False: a left click uses the chosen tool; true: it places the selected object (the objects
  // page's "Objekt platzieren" switches it).
  bool ObjectMode = false;
  // Ctrl+V: the clipboard follows the pointer and a click puts it down, until Escape or another
  // tool.
  bool Pasting = false;
  TCellClipboard Clipboard;
  // A rectangle the select tool dragged, or the cells a palette chose.
  std::optional<TCellSelection> Selection;
  // The player whose start point the start point tool sets.
  std::uint8_t Player = 1;
  // The item the item tool puts down (special::kItemBomb to kItemSkull); special::kNone: it
  // takes items away.
  std::uint8_t Item = special::kItemBomb;
  TScatterChoice Scatter;
};
