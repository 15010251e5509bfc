/*
 * Shows the conflicts a merge left beside a map and lets each row be settled or visited. The
 * conflict list is the view's model and holds the state, while the document's signals keep it in
 * step with the map being opened, renamed, changed or saved. ShowState then brings the two labels
 * up to date from the list. A click on a row goes to Click, and an activated row goes to GoTo,
 * which remembers the cell that DrawMarks marks.
 */
#include "editor/window/VortEdit_ConflictPanel.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_Captions.h"
#include "editor/window/VortEdit_PanelParts.h"
#include "game/SceneRenderer.h"
#include "platform/ErrorReport.h"
#include "platform/EventGuard.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QTreeView>
#include <QVBoxLayout>

#include <exception>

using platform::TLanguage;
using platform::TText;

TEditorPanel* MakeConflictPanel(const TPanelHost& host) { return new TConflictPanel(host); }

TConflictPanel::TConflictPanel(const TPanelHost& host)
    : TEditorPanel(&host.Window), mDocument(host.Document) {
  setObjectName(QStringLiteral("ConflictPanel"));
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  mConflicts = new TConflictList(mDocument.Map(), this);

  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  SummaryLabel = new QLabel(body);
  SummaryLabel->setObjectName(QStringLiteral("ConflictSummary"));
  layout->addWidget(SummaryLabel);
  ProblemLabel = new QLabel(body);
  ProblemLabel->setObjectName(QStringLiteral("ConflictProblem"));
  ProblemLabel->setWordWrap(true);
  layout->addWidget(ProblemLabel);
  ConflictView = MakeListView(body, mConflicts, QStringLiteral("ConflictList"));
  ConflictView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(ConflictView, 1);
  setWidget(body);

  mShowAction = new QAction(this);
  mShowAction->setObjectName(QStringLiteral("ConflictAction"));
  mShowAction->setText(QStringLiteral("Konf&likte"));

  connect(mShowAction, &QAction::triggered, this, [this] {
    show();
    raise();
  });
  connect(ConflictView, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { platform::RunGuarded([&] { Click(index); }); });
  connect(ConflictView, &QAbstractItemView::activated, this,
          [this](const QModelIndex& index) { platform::RunGuarded([&] { GoTo(index.row()); }); });
  connect(&mDocument, &TMapDocument::MapOpened, this,
          [this](const QString& mapFile) { platform::RunGuarded([&] { Load(mapFile); }); });
  // The list belongs to its map: another name (New, Save as) leaves it beside the old one.
  connect(&mDocument, &TMapDocument::FileNameChanged, this, [this](const QString& mapFile) {
    // An unchanged name keeps the list and what has been settled in it.
    if (mapFile != mConflicts->MapFile()) {
      mConflicts->Clear();
      mUnreadable.clear();
      ShowState();
    }
  });
  connect(&mDocument, &TMapDocument::MapChanged, this, [this] {
    mConflicts->Follow();
    ShowState();
  });
  connect(&mDocument, &TMapDocument::MapSaved, this, [this](const QString& mapFile) {
    platform::RunGuarded([&] {
      mConflicts->MapSaved(mapFile);
      ShowState();
    });
  });
  host.Captions.Add(mShowAction, {"Konf&likte", "Conf&licts"});
  // Follow calls SetLanguage at once, and that reaches ShowState, so the list and both labels must
  // exist by now.
  host.Captions.Follow(this, [this](TLanguage language) { SetLanguage(language); });
}

void TConflictPanel::SetLanguage(TLanguage language) {
  mConflicts->SetLanguage(language);
  setWindowTitle(TText{"Konflikte", "Conflicts"}.In(language));
  ShowState();
}

void TConflictPanel::Load(const QString& mapFile) {
  // Cleared before the load, so that neither the mark nor the error message of the previous map
  // outlives it, even when the load throws.
  mChosen.reset();
  mUnreadable.clear();
  bool found = false;
  try {
    found = mConflicts->Load(mapFile);
  } catch (...) {
    // The map opened all the same; the list is named with what is wrong with it.
    mUnreadable = platform::ExceptionMessage(std::current_exception());
    // Counts as found so that the panel comes forward with the message. When Load returns false
    // the panel stays shown or hidden as it was.
    found = true;
  }
  ShowState();
  if (found) {
    show();
    raise();
  }
}

void TConflictPanel::ShowState() {
  const TLanguage language = mConflicts->Language();
  SummaryLabel->setText(mConflicts->Empty() ? TText{"Keine Konflikte", "No conflicts"}.In(language)
                                            : mConflicts->Summary());
  // A reading error goes before a mismatch, since an unread list says nothing about this map. With
  // neither, the label is hidden and takes no room.
  const QString problem = !mUnreadable.isEmpty() ? mUnreadable : mConflicts->Mismatch();
  ProblemLabel->setText(problem);
  ProblemLabel->setVisible(!problem.isEmpty());
}

// Only the two decision columns act; a click elsewhere in the row returns without a refresh.
// Taking theirs needs the document because it changes the map, while keeping ours only settles the
// row.
void TConflictPanel::Click(const QModelIndex& index) {
  switch (index.column()) {
    case TConflictList::TakeColumn:
      mConflicts->TakeTheirs(mDocument, index.row());
      break;
    case TConflictList::KeepColumn:
      mConflicts->KeepOurs(index.row());
      break;
    default:
      return;
  }
  ShowState();
}

void TConflictPanel::GoTo(int row) {
  // A row without a cell clears the earlier choice and leaves the view where it is. The choice is
  // stored before the signals go out, so that a redraw they cause finds the new cell.
  mChosen = mConflicts->CellAt(row);
  if (mChosen) {
    emit CellChosen(mChosen->X, mChosen->Z);
    emit MarksChanged();
  }
}

void TConflictPanel::DrawMarks(const TMap& map) const {
  // Hiding the panel hides the mark but keeps the choice, so the mark can be drawn again once the
  // panel is shown.
  if (mChosen && isVisible()) {
    DrawCellMark(map, mChosen->X, mChosen->Z);
  }
}
