#pragma once

// "Karte prüfen": a dockable list of what the map check finds in the map being edited. It checks
// again after every change of the map, once the events in hand are done, and only while it can
// be seen. Activating a finding with a cell (double click, Enter) asks the view to go there and
// marks the cell while the list is shown, until another finding is chosen or the finding goes.

#include "editor/document/MapCheckList.h"
#include "game/MapCheck.h"

#include <QDockWidget>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QTimer;
class QTreeView;

class TMapCheckPanel : public QDockWidget {
  Q_OBJECT

 public:
  // Checks `map` against the pack `assets` gives at each check (what the editor has loaded).
  TMapCheckPanel(const TMap& map, std::function<TAssetPack()> assets, QWidget* parent);

  // The menu item: shows the list and checks at once. Shortcut F7. Its text starts German; the
  // window that shows it switches its language, and the list's texts with it.
  QAction* CheckAction() const { return mCheckAction; }
  void SetLanguage(platform::TLanguage language);

  // A later check, however often asked for before it runs; a hidden list checks when shown.
  void ScheduleCheck();
  void CheckNow();

  // The cell of the chosen finding while the list is shown.
  std::optional<TMapCell> MarkedCell() const;

  QTreeView* FindingView = nullptr;
  QLabel* SummaryLabel = nullptr;

 signals:
  // The user went to a finding of this cell.
  void CellChosen(std::int32_t x, std::int32_t z);

 private:
  void ShowAndCheck();
  void ChooseRow(int row);
  void ShowChosenRow();

  const TMap& mMap;
  std::function<TAssetPack()> mAssets;
  TMapCheckList* mFindings = nullptr;  // a child
  QAction* mCheckAction = nullptr;
  QTimer* mCheckTimer = nullptr;
  bool mStale = true;
};
