#include "editor/window/VortEdit_FairnessPanel.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_Captions.h"
#include "game/Fairness.h"
#include "game/SceneRenderer.h"
#include "platform/EventGuard.h"

#include <QAction>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using platform::TLanguage;
using platform::TText;

namespace {

// The longest wait before the analysis follows an edit, however long it took last time.
constexpr qint64 kLongestDelayMs = 250;

QTableView* MakePlayerView(QWidget* parent, TFairnessTable* players) {
  auto* view = new QTableView(parent);
  view->setObjectName(QStringLiteral("FairnessPlayers"));
  view->setModel(players);
  view->verticalHeader()->hide();
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Wide tables scroll: the panel must leave the view its room.
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return view;
}

// As high as its rows, so that the findings get the rest.
void FitHeight(QTableView& view) {
  int height = view.horizontalHeader()->sizeHint().height() +
               view.horizontalScrollBar()->sizeHint().height() + 2 * view.frameWidth();
  for (int row = 0; row < view.model()->rowCount(); ++row) {
    height += view.verticalHeader()->sectionSize(row);
  }
  view.setFixedHeight(height);
}

QTreeView* MakeFindingView(QWidget* parent, TMapCheckList* findings) {
  auto* view = new QTreeView(parent);
  view->setObjectName(QStringLiteral("FairnessFindings"));
  view->setModel(findings);
  view->setRootIsDecorated(false);
  view->setUniformRowHeights(true);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->header()->setSectionResizeMode(TMapCheckList::KindColumn, QHeaderView::ResizeToContents);
  view->header()->setSectionResizeMode(TMapCheckList::CellColumn, QHeaderView::ResizeToContents);
  return view;
}

}  // namespace

TEditorPanel* MakeFairnessPanel(const TPanelHost& host) { return new TFairnessPanel(host); }

TFairnessPanel::TFairnessPanel(const TPanelHost& host)
    : TEditorPanel(&host.Window), mMap(host.Document.Map()), mTools(host.Tools) {
  setObjectName(QStringLiteral("FairnessPanel"));
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  mPlayers = new TFairnessTable(this);
  mFindings = new TMapCheckList(this);

  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  SummaryLabel = new QLabel(body);
  SummaryLabel->setObjectName(QStringLiteral("FairnessSummary"));
  layout->addWidget(SummaryLabel);
  PlayerView = MakePlayerView(body, mPlayers);
  layout->addWidget(PlayerView);
  FindingView = MakeFindingView(body, mFindings);
  layout->addWidget(FindingView, 1);
  setWidget(body);

  mShowAction = new QAction(this);
  mShowAction->setObjectName(QStringLiteral("FairnessAction"));
  mShowAction->setText(QStringLiteral("&Fairness"));
  mShowAction->setShortcut(QKeySequence(Qt::Key_F8));
  mOverlayAction = new QAction(this);
  mOverlayAction->setObjectName(QStringLiteral("TerritoryAction"));
  mOverlayAction->setCheckable(true);
  mOverlayAction->setShortcut(QKeySequence(Qt::Key_T));
  // Edits arrive in bursts (a stroke changes the map at every move); one analysis follows them.
  mTimer = new QTimer(this);
  mTimer->setSingleShot(true);
  mTimer->setInterval(0);

  connect(mShowAction, &QAction::triggered, this, [this] {
    platform::RunGuarded([this] {
      show();
      raise();
    });
  });
  connect(mOverlayAction, &QAction::toggled, this,
          [this](bool on) { platform::RunGuarded([&] { SwitchOverlay(on); }); });
  connect(mTimer, &QTimer::timeout, this,
          [this] { platform::RunGuarded([this] { AnalyseNow(); }); });
  // A click chooses a finding as the map check's double click does.
  for (const auto signal : {&QAbstractItemView::clicked, &QAbstractItemView::activated}) {
    connect(FindingView, signal, this, [this](const QModelIndex& index) {
      platform::RunGuarded([&] { ChooseRow(index.row()); });
    });
  }
  connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible && mStale) {
      ScheduleAnalysis();
    }
  });
  connect(&host.Document, &TMapDocument::MapChanged, this, &TFairnessPanel::ScheduleAnalysis);
  connect(&mTools, &TToolManager::Changed, this, [this] {
    if (mTools.State().Symmetry != mAnalysedSymmetry) {
      ScheduleAnalysis();
    }
  });
  host.Captions.Add(mShowAction, {"&Fairness", "&Fairness"});
  host.Captions.Follow(this, [this](TLanguage language) { SetLanguage(language); });
}

void TFairnessPanel::SetLanguage(TLanguage language) {
  mPlayers->SetLanguage(language);
  mFindings->SetLanguage(language);
  setWindowTitle(QStringLiteral("Fairness"));
  SummaryLabel->setText(mPlayers->Summary());
  mOverlayAction->setText(TText{"Gebiete", "Territories"}.In(language));
  mOverlayAction->setToolTip(
      TText{"färbt die Gebiete der Spieler und umrandet ihre Startbereiche (T)",
            "tints the players' territories and outlines their start areas (T)"}
          .In(language));
}

bool TFairnessPanel::Shown() const { return isVisible() || mOverlayAction->isChecked(); }

void TFairnessPanel::ScheduleAnalysis() {
  mStale = true;
  if (Shown()) {
    mTimer->start();
  }
}

void TFairnessPanel::AnalyseNow() {
  mTimer->stop();
  QElapsedTimer clock;
  clock.start();
  mStale = false;
  mAnalysedSymmetry = mTools.State().Symmetry;
  const bool overlay = mOverlayAction->isChecked();
  TFairness fairness = AnalyseFairness(mMap, {.Symmetry = mAnalysedSymmetry, .KeepCells = overlay});
  mPlayers->SetFairness(fairness);
  FitHeight(*PlayerView);
  mFindings->SetFindings(std::move(fairness.Findings));
  SummaryLabel->setText(mPlayers->Summary());
  if (const int row = mFindings->ChosenRow(); row >= 0) {
    FindingView->setCurrentIndex(mFindings->index(row, 0));
  } else {
    FindingView->clearSelection();
  }
  if (overlay) {
    mPicture = overlay::TTerritoryPicture(fairness.Cells, mMap);
    emit MarksChanged();
  }
  // Edits in a row on a map whose analysis takes long keep most of the time for themselves.
  mTimer->setInterval(static_cast<int>(std::min(clock.elapsed(), kLongestDelayMs)));
}

void TFairnessPanel::SwitchOverlay(bool on) {
  if (on) {
    // The analysis without the overlay kept no cells.
    mStale = true;
    AnalyseNow();
    return;
  }
  mPicture = overlay::TTerritoryPicture();
  emit MarksChanged();
}

void TFairnessPanel::DrawMarks(const TMap& map) const {
  if (mOverlayAction->isChecked()) {
    mPicture.Draw();
  }
  if (const std::optional<TMapCell> cell = mFindings->ChosenCell(); cell && isVisible()) {
    DrawCellMark(map, cell->X, cell->Z);
  }
}

void TFairnessPanel::ChooseRow(int row) {
  if (const std::optional<TMapCell> cell = mFindings->Choose(row)) {
    emit CellChosen(cell->X, cell->Z);
  }
}
