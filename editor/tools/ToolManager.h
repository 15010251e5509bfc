#pragma once

// The view's tools and the user's choices for them: routes the view's press, drag and release to
// the tool in use, draws the marks over the map, and runs the commands on the clipboard and the
// selection. The tool in use is object placement while object mode is on, else the paste while it
// is on, else the tool chosen in the bar; a press with a tool's borrowing keys held (Alt for the
// eyedropper) uses that tool for the press.

#include "editor/tools/Tool.h"
#include "editor/tools/ToolState.h"

#include "editor/document/MapDocument.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TToolManager : public QObject {
  Q_OBJECT

 public:
  TToolManager(TMapDocument& document, TToolHost& host, QObject* parent = nullptr);
  ~TToolManager() override;
  TToolManager(const TToolManager&) = delete;
  TToolManager& operator=(const TToolManager&) = delete;

  // The tools of the bar and the menu, in their order.
  const std::vector<std::unique_ptr<TTool>>& BarTools() const { return mBarTools; }
  const TToolState& State() const { return mState; }
  // The tool the bar shows as chosen, and the tool a click uses now.
  const TTool& Chosen() const { return ChosenTool(); }
  const TTool& Active() const { return InUse(); }
  // The tool the paste command starts.
  const TTool& PasteTool() const { return *mPaste; }

  // --- The user's choices. Each ends with Changed. ---
  // A tool of the bar: object mode, the paste, the selection (unless the tool works in it) and a
  // press under way end.
  void Choose(const TTool& tool);
  void SetBrushSize(std::int32_t cells);
  void SetSymmetry(TSymmetry symmetry);
  void SetGrid(bool on);
  void SetObjectMode(bool on);
  // The item the item tool puts down (special::kNone: its eraser); the item tool is chosen.
  void ChooseItem(std::uint8_t item);
  void SetScatterChoice(const TScatterChoice& choice);

  // --- The view's events, with the cell under the pointer (none beside the map). `held`: the
  // press still holds (the window lets it go for an undo or a menu). ---
  void Press(std::optional<TCellPos> cell, Qt::KeyboardModifiers modifiers);
  void Move(std::optional<TCellPos> cell, bool held);
  void Release(bool held);
  // The second press of a double click: what the double click's presses did to the map is taken
  // back, and the press ends without its release.
  void DoubleClick();
  // The cell under the pointer at the last event.
  std::optional<TCellPos> Hover() const { return mHover; }
  // Marks over the frame just drawn: the grid, the selection, the tool's own. `marked`: the cell
  // the renderer marked in it.
  void DrawOverlay(std::optional<TCellPos> marked, bool held) const;

  // --- Commands (ToolCommands.cpp). ---
  void Copy();
  // Copies the selection and empties its cells.
  void Cut();
  // The clipboard follows the pointer until a click puts it down; nothing while it is empty.
  void StartPaste();
  void RotateClipboard();
  void FlipClipboard();
  // Escape: the paste, the selection and what the press began end.
  void Cancel();
  // The Delete key: what the tool in use takes away (objects; items for the item tool) in the
  // selection, or else on `marked`.
  void Delete(std::optional<TCellPos> marked);
  // The view's pop-up menu: the player's start point on `cell`.
  void PlaceStartPoint(std::uint8_t player, TCellPos cell);
  // The pop-up menu's item under the pointer: where the player's start point would go is shown on
  // `cell`, instead of what the tool in use would do, until the cell is none.
  void ShowStartPoint(std::uint8_t player, std::optional<TCellPos> cell);
  // The palettes' "select all cells": `cells` become the selection tool's selection, with that
  // tool chosen; nothing is selected when they are empty.
  void SelectCells(const TCellSelection& cells);
  // The scatter's popup: what a click of the scatter tool does (editor/tools/ScatterTool.h), and
  // the same with a new seed in the place of the last scatter while that is the latest change.
  TScatterPlan Scatter();
  TScatterPlan ScatterAgain(std::uint64_t seed);

 signals:
  // A choice, the cell under the pointer or what a click would do changed.
  void Changed();

 private:
  TToolContext Context();
  // The tools are this manager's own: it hands them out for changing.
  TTool& ChosenTool() const;
  TTool& InUse() const;
  // The tool that takes a press made with `modifiers`.
  TTool& Taking(Qt::KeyboardModifiers modifiers) const;
  // One click of `tool` on `cell`, as a menu uses a tool.
  void ClickOnce(TTool& tool, TCellPos cell);

  TMapDocument& mDocument;
  TToolHost& mHost;
  TToolState mState;
  std::vector<std::unique_ptr<TTool>> mBarTools;
  std::unique_ptr<TTool> mPaste;
  std::unique_ptr<TTool> mObject;
  std::unique_ptr<TTool> mStartPoint;
  std::optional<TCellPos> mHover;
  std::optional<TCellPos> mStartPointShown;
  mutable TCellSetOutline mSelectionOutline;
  TTool* mPressed = nullptr;  // not owned: one of the tools above, while its press lasts
  std::uint64_t mStroke = 0;
  // The history before the first of the presses that followed each other quickly enough to make
  // a double click.
  TMapDocument::THistoryMark mClicksMark;
  std::chrono::steady_clock::time_point mLastPress;
  std::chrono::milliseconds mDoubleClickInterval;
};
