#pragma once

// "Karte prüfen": a dockable list of what the map check finds in the map being edited, under the
// symmetry chosen for the tools. It checks again after every change of the map or the symmetry,
// once the events in hand are done, and only while it can be seen. Activating a finding with a cell
// (double click, Enter) asks the view to go there and marks the cell while the list is shown, until
// another finding is chosen or the finding goes.

#include "editor/document/MapCheckList.h"
#include "editor/window/VortEdit_Panel.h"
#include "game/MapCheck.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QTreeView;
class TFollowingRun;

class TMapCheckPanel : public TEditorPanel {
  Q_OBJECT

 public:
  // Checks the document's map against the pack `assets` gives at each check (what the editor has
  // loaded), and again after every change of the map.
  TMapCheckPanel(const TPanelHost& host, std::function<TAssetPack()> assets);

  // The menu item: shows the list and checks at once. Shortcut F7. Its text starts German as the
  // window's design; the window's language switches it, and the list's texts with it.
  QAction* CheckAction() const { return mCheckAction; }
  QAction* ShowAction() const override { return mCheckAction; }
  void SetLanguage(platform::TLanguage language);
  // The chosen finding's cell, marked while the list is shown.
  void DrawMarks(const TMap& map) const override;

  // The check now; edits bring a later one, however often they come, and a hidden list checks
  // when shown.
  void CheckNow();

  // The cell of the chosen finding while the list is shown.
  std::optional<TMapCell> MarkedCell() const;

  QTreeView* FindingView = nullptr;
  QLabel* SummaryLabel = nullptr;

 private:
  void ShowAndCheck();
  void Check();
  void ChooseRow(int row);
  void ShowChosenRow();

  const TMap& mMap;
  std::function<TAssetPack()> mAssets;
  TMapCheckList* mFindings = nullptr;  // a child
  QAction* mCheckAction = nullptr;
  TFollowingRun* mChecks = nullptr;  // a child
};
