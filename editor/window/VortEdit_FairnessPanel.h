#pragma once

// "Fairness": a dockable panel with each player's chances on the map being edited (one row per
// player, the fairness analysis's figures) and its findings under them, and the territory overlay
// over the view (each player's cells in the player's colour, contested cells grey, the pockets
// outlined). The analysis follows every change of the map and of the tools' symmetry, coalesced:
// it runs once the events in hand are done, later on a map whose analysis takes long, and only
// while the panel or the overlay can be seen. A click on a finding with a cell takes the view
// there and marks the cell while the panel is shown.

#include "editor/document/FairnessTable.h"
#include "editor/document/MapCheckList.h"
#include "editor/window/VortEdit_Panel.h"
#include "game/ViewTerritory.h"

#include <cstdint>

class QAction;
class QLabel;
class QTableView;
class QTreeView;
class TFollowingRun;

class TFairnessPanel : public TEditorPanel {
  Q_OBJECT

 public:
  explicit TFairnessPanel(const TPanelHost& host);

  // "Fairness" in the "Karte" menu (F8): shows the panel. "Gebiete" in the "Werkzeuge" menu (T):
  // switches the overlay.
  QAction* ShowAction() const override { return mShowAction; }
  QList<QAction*> ViewActions() const override { return {mOverlayAction}; }
  QAction* OverlayAction() const { return mOverlayAction; }
  void SetLanguage(platform::TLanguage language);
  // The overlay while it is on, then the chosen finding's cell while the panel is shown.
  void DrawMarks(const TMap& map) const override;

  // The analysis now; edits bring a later one, however often they come, none while nothing
  // shows it.
  void AnalyseNow();

  QLabel* SummaryLabel = nullptr;
  QTableView* PlayerView = nullptr;
  QTreeView* FindingView = nullptr;

 private:
  void Analyse();
  void SwitchOverlay(bool on);
  void ChooseRow(int row);

  const TMap& mMap;
  TFairnessTable* mPlayers = nullptr;   // a child
  TMapCheckList* mFindings = nullptr;   // a child
  overlay::TTerritoryPicture mPicture;  // empty while the overlay is off
  QAction* mShowAction = nullptr;
  QAction* mOverlayAction = nullptr;
  TFollowingRun* mAnalyses = nullptr;  // a child
};
