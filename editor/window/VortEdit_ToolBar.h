#pragma once

// The tool bar and the "Werkzeuge" menu, built from the tool manager's tools: a checkable item
// with its shortcut for every tool of the bar, the brush sizes, the clipboard's commands, the
// symmetry, the fit and the grid. Every text is the caption table's, so it follows the language.

#include "game/Symmetry.h"

#include <QIcon>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;
class TCaptionTable;
class TToolManager;

class TToolBar {
 public:
  // The bar goes into `window`, the menu after the window's menus; Escape (Cancel) works over the
  // whole window. `fitMap` shows the whole map; `itemIcons` are the item tool's choices' pictures
  // (VortEdit_ItemIcons.h).
  TToolBar(QMainWindow& window, TToolManager& tools, TCaptionTable& captions,
           std::function<void()> fitMap, std::vector<QIcon> itemIcons);

  // Controls; the window owns them.
  QToolBar* Bar = nullptr;
  QMenu* Menu = nullptr;              // "Werkzeuge"
  std::vector<QAction*> ToolActions;  // in the order of the manager's bar tools
  QMenu* ItemMenu = nullptr;          // the item tool's choices
  QToolButton* ItemButton = nullptr;  // shows the item chosen and opens ItemMenu
  std::vector<QAction*> ItemActions;  // in the order of statustexts::kItemChoices
  std::vector<QAction*> SizeActions;  // in the order of maptools::kBrushSizes
  QAction* CopyAction = nullptr;
  QAction* CutAction = nullptr;
  QAction* PasteAction = nullptr;
  QAction* RotateAction = nullptr;
  QAction* FlipAction = nullptr;
  QAction* CancelAction = nullptr;
  QMenu* SymmetryMenu = nullptr;
  QToolButton* SymmetryButton = nullptr;
  std::array<QAction*, std::size(kSymmetries)> SymmetryActions{};
  QAction* FitMapAction = nullptr;
  QAction* GridAction = nullptr;

 private:
  void AddTools();
  void AddItems(std::vector<QIcon> icons);
  // Shows the item chosen on the bar's button.
  void ShowItem();
  void AddBrushSizes();
  void AddClipboard();
  void AddSymmetry();
  void AddView(std::function<void()> fitMap);
  // Shows the symmetry in use on the bar's button.
  void ShowSymmetry();

  QMainWindow& mWindow;
  TToolManager& mTools;
  TCaptionTable& mCaptions;
};
