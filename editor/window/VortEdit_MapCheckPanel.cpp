#include "editor/window/VortEdit_MapCheckPanel.h"

#include "platform/EventGuard.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

TMapCheckPanel::TMapCheckPanel(const TMap& map, std::function<TAssetPack()> assets, QWidget* parent)
    : QDockWidget(parent), mMap(map), mAssets(std::move(assets)) {
  setObjectName(QStringLiteral("MapCheckPanel"));
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  mFindings = new TMapCheckList(this);

  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  SummaryLabel = new QLabel(body);
  SummaryLabel->setObjectName(QStringLiteral("MapCheckSummary"));
  layout->addWidget(SummaryLabel);
  FindingView = new QTreeView(body);
  FindingView->setObjectName(QStringLiteral("MapCheckFindings"));
  FindingView->setModel(mFindings);
  FindingView->setRootIsDecorated(false);
  FindingView->setUniformRowHeights(true);
  FindingView->setSelectionMode(QAbstractItemView::SingleSelection);
  FindingView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FindingView->header()->setSectionResizeMode(TMapCheckList::KindColumn,
                                              QHeaderView::ResizeToContents);
  FindingView->header()->setSectionResizeMode(TMapCheckList::CellColumn,
                                              QHeaderView::ResizeToContents);
  layout->addWidget(FindingView, 1);
  setWidget(body);

  mCheckAction = new QAction(this);
  mCheckAction->setObjectName(QStringLiteral("MapCheckAction"));
  mCheckAction->setText(QStringLiteral("Karte &prüfen"));  // the window's caption table switches it
  mCheckAction->setShortcut(QKeySequence(Qt::Key_F7));
  // Edits arrive in bursts (a stroke paints a cell per frame); one check follows them all.
  mCheckTimer = new QTimer(this);
  mCheckTimer->setSingleShot(true);
  mCheckTimer->setInterval(0);

  connect(mCheckAction, &QAction::triggered, this,
          [this] { platform::RunGuarded([this] { ShowAndCheck(); }); });
  connect(mCheckTimer, &QTimer::timeout, this,
          [this] { platform::RunGuarded([this] { CheckNow(); }); });
  connect(FindingView, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    platform::RunGuarded([&] { ChooseRow(index.row()); });
  });
  connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible && mStale) {
      ScheduleCheck();
    }
  });
}

void TMapCheckPanel::SetLanguage(platform::TLanguage language) {
  mFindings->SetLanguage(language);
  setWindowTitle(platform::TText{"Karte prüfen", "Check map"}.In(language));
  SummaryLabel->setText(mFindings->Summary());
}

void TMapCheckPanel::ScheduleCheck() {
  mStale = true;
  if (isVisible()) {
    mCheckTimer->start();
  }
}

void TMapCheckPanel::CheckNow() {
  mCheckTimer->stop();
  mStale = false;
  mFindings->SetFindings(CheckMap(mMap, mAssets()));
  SummaryLabel->setText(mFindings->Summary());
  ShowChosenRow();
}

std::optional<TMapCell> TMapCheckPanel::MarkedCell() const {
  return isVisible() ? mFindings->ChosenCell() : std::nullopt;
}

void TMapCheckPanel::ShowAndCheck() {
  show();
  raise();
  CheckNow();
}

void TMapCheckPanel::ChooseRow(int row) {
  if (const std::optional<TMapCell> cell = mFindings->Choose(row)) {
    emit CellChosen(cell->X, cell->Z);
  }
}

void TMapCheckPanel::ShowChosenRow() {
  const int row = mFindings->ChosenRow();
  if (row < 0) {
    FindingView->clearSelection();
    return;
  }
  FindingView->setCurrentIndex(mFindings->index(row, 0));
}
