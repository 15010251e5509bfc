#pragma once

// "Konflikte": when a map opens that a merge left a list of conflicts beside
// ("arena.vmp.conflicts"), this panel shows it: one row per conflicting cell (and one for the
// map-wide values) with what ours and theirs did and how it stands. A click on "ihre übernehmen"
// takes theirs for that row as one step, one on "unsere behalten" settles it as it is; a double
// click (or Enter) takes the view to the cell and marks it. Saving the map writes the list anew
// with what is still open, and removes it once nothing is (editor/document/ConflictList.h).

#include "editor/document/ConflictList.h"
#include "editor/window/VortEdit_Panel.h"

#include <optional>

class QAction;
class QLabel;
class QTreeView;

class TConflictPanel : public TEditorPanel {
  Q_OBJECT

 public:
  explicit TConflictPanel(const TPanelHost& host);

  QAction* ShowAction() const override { return mShowAction; }
  TConflictList& Conflicts() const { return *mConflicts; }
  void SetLanguage(platform::TLanguage language);
  // The cell of the row last gone to, while the panel is shown.
  void DrawMarks(const TMap& map) const override;

  QLabel* SummaryLabel = nullptr;
  // Why the list cannot be walked: it does not match the map, or cannot be read.
  QLabel* ProblemLabel = nullptr;
  QTreeView* ConflictView = nullptr;

 private:
  void Load(const QString& mapFile);
  void Click(const QModelIndex& index);
  void GoTo(int row);
  void ShowState();

  TMapDocument& mDocument;
  TConflictList* mConflicts = nullptr;  // a child
  QAction* mShowAction = nullptr;
  QString mUnreadable;  // the reader's message for a list that cannot be read
  std::optional<TCellPos> mChosen;
};
