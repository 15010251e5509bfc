#pragma once

// "Verlauf": a dockable list of the undo steps with their names, the current one bold and the
// ones that would be redone grey; a click goes back or forward to that step.

#include "editor/window/VortEdit_Panel.h"

class QAction;
class QListView;
class THistoryList;

class THistoryPanel : public TEditorPanel {
  Q_OBJECT

 public:
  explicit THistoryPanel(const TPanelHost& host);

  // The menu item: shows the list. Shortcut F9.
  QAction* ShowAction() const override { return mShowAction; }

  QListView* StepView = nullptr;
  THistoryList* Steps = nullptr;  // a child

 private:
  // The current step chosen in the list, and scrolled to.
  void ShowCurrentStep();

  QAction* mShowAction = nullptr;
};
