#pragma once

// The main window's tool choice and what the tools need while the user works with them: the tool
// bar and the "Werkzeuge" menu, the clipboard and the selection, the press under way and the
// status bar. The tools' changes themselves are the map document's operations.

#include "editor/document/CellClipboard.h"
#include "editor/document/MapTools.h"
#include "game/Symmetry.h"

#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

struct TToolState {
  // --- The user's choices. ---
  maptools::TTool Tool = maptools::TTool::Brush;
  std::int32_t BrushSize = 1;
  TSymmetry Symmetry = TSymmetry::Off;
  bool Grid = false;
  // Ctrl+V: the clipboard follows the pointer and a click puts it down, until Escape or another
  // tool.
  bool Pasting = false;
  TCellClipboard Clipboard;
  std::optional<TCellRect> Selection;

  // --- The press of the left button under way. ---
  bool Pressed = false;
  std::optional<TCellPos> Anchor;  // where a rectangle or selection began
  std::optional<TCellPos> Last;    // the last cell the pointer reached while pressed
  bool ObjectPending = false;      // object mode pressed beside the map: the first cell gets it
  // The cell under the pointer, for the status bar and the outlines.
  std::optional<TCellPos> Hover;

  // --- Controls; the window owns them. ---
  QToolBar* Bar = nullptr;
  QMenu* Menu = nullptr;  // "Werkzeuge"
  QActionGroup* ToolGroup = nullptr;
  std::array<QAction*, std::size(maptools::kTools)> ToolActions{};
  QActionGroup* SizeGroup = nullptr;
  std::array<QAction*, std::size(maptools::kBrushSizes)> SizeActions{};
  QAction* CopyAction = nullptr;
  QAction* CutAction = nullptr;
  QAction* PasteAction = nullptr;
  QAction* RotateAction = nullptr;
  QAction* FlipAction = nullptr;
  QAction* CancelAction = nullptr;
  QMenu* SymmetryMenu = nullptr;
  QToolButton* SymmetryButton = nullptr;
  QActionGroup* SymmetryGroup = nullptr;
  std::array<QAction*, std::size(kSymmetries)> SymmetryActions{};
  QAction* FitMapAction = nullptr;
  QAction* GridAction = nullptr;
  QLabel* CellLabel = nullptr;  // status bar: the cell under the pointer
  QLabel* ToolLabel = nullptr;  // status bar: map size, tool, symmetry
};
