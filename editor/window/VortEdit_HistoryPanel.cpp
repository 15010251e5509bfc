/*
 * Shows the document's undo steps in a dock panel by joining a THistoryList model to a list view.
 * A click passes its row to the model, and a reset of the model brings the view back to the
 * current step.
 */
#include "editor/window/VortEdit_HistoryPanel.h"

#include "editor/document/HistoryList.h"
#include "editor/window/VortEdit_Captions.h"
#include "platform/EventGuard.h"

#include <QAction>
#include <QListView>
#include <QMainWindow>

TEditorPanel* MakeHistoryPanel(const TPanelHost& host) { return new THistoryPanel(host); }

THistoryPanel::THistoryPanel(const TPanelHost& host) : TEditorPanel(&host.Window) {
  setObjectName(QStringLiteral("HistoryPanel"));
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  Steps = new THistoryList(host.Document, this);
  StepView = new QListView(this);
  StepView->setObjectName(QStringLiteral("HistorySteps"));
  StepView->setModel(Steps);
  StepView->setUniformItemSizes(true);
  StepView->setSelectionMode(QAbstractItemView::SingleSelection);
  StepView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWidget(StepView);

  mShowAction = new QAction(this);
  mShowAction->setObjectName(QStringLiteral("HistoryAction"));
  mShowAction->setShortcut(QKeySequence(Qt::Key_F9));
  connect(mShowAction, &QAction::triggered, this, [this] {
    show();
    raise();
  });
  // Tied to clicks and not to changes of the current index, because ShowCurrentStep sets that
  // index itself and must not choose a step by doing so.
  connect(StepView, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    platform::RunGuarded([&] { Steps->Choose(index.row()); });
  });
  // A reset clears the view's current index and selection. The view was connected by setModel
  // earlier, so it has handled the reset before ShowCurrentStep runs.
  connect(Steps, &QAbstractItemModel::modelReset, this, &THistoryPanel::ShowCurrentStep);
  host.Captions.Follow(this, [this](platform::TLanguage language) {
    const QString title = platform::TText{"Verlauf", "History"}.In(language);
    setWindowTitle(title);
    mShowAction->setText(title);
    Steps->SetLanguage(language);
  });
  ShowCurrentStep();
}

void THistoryPanel::ShowCurrentStep() {
  const QModelIndex current = Steps->index(Steps->CurrentRow());
  StepView->setCurrentIndex(current);
  StepView->scrollTo(current);
}
