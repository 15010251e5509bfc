/*
 * Analyses how fair the map is and shows the result as a summary, a table of players, a list of
 * findings and an optional territory overlay. TFollowingRun is told of symmetry and map changes
 * and calls Analyse, which fills both models and, with the overlay on, rebuilds the territory
 * picture. The overlay action is the shared switch: it decides whether cells are kept and whether
 * DrawMarks draws the picture. Choosing a finding stores it in the findings list, from which
 * DrawMarks reads the cell to mark.
 */
#include "editor/window/VortEdit_FairnessPanel.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_Captions.h"
#include "editor/window/VortEdit_PanelParts.h"
#include "game/Fairness.h"
#include "game/SceneRenderer.h"
#include "platform/EventGuard.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

using platform::TLanguage;
using platform::TText;

namespace {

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
  // FitHeight makes the table as high as all its rows, so there is nothing to scroll vertically.
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return view;
}

// As high as its rows, so that the findings get the rest.
void FitHeight(QTableView& view) {
  // The scroll bar counts in full because it is always shown. With a header of 24, a scroll bar of
  // 16, a frame of 1 and four rows of 20 the height is 24 + 16 + 2 + 80 = 122. The height is
  // fixed, so it must be worked out again whenever the rows change.
  int height = view.horizontalHeader()->sizeHint().height() +
               view.horizontalScrollBar()->sizeHint().height() + 2 * view.frameWidth();
  for (int row = 0; row < view.model()->rowCount(); ++row) {
    height += view.verticalHeader()->sectionSize(row);
  }
  view.setFixedHeight(height);
}

}  // namespace

TEditorPanel* MakeFairnessPanel(const TPanelHost& host) { return new TFairnessPanel(host); }

TFairnessPanel::TFairnessPanel(const TPanelHost& host)
    : TEditorPanel(&host.Window), mMap(host.Document.Map()) {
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
  FindingView = MakeFindingView(body, mFindings, QStringLiteral("FairnessFindings"));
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
  // The first function tells whether a result would be seen, in the panel or as the overlay; the
  // second produces it.
  mAnalyses = new TFollowingRun(
      this, [this] { return isVisible() || mOverlayAction->isChecked(); }, [this] { Analyse(); });
  mAnalyses->FollowSymmetry(host.Tools);
  mAnalyses->FollowMap(host.Document, *this);

  connect(mShowAction, &QAction::triggered, this, [this] {
    platform::RunGuarded([this] {
      show();
      raise();
    });
  });
  connect(mOverlayAction, &QAction::toggled, this,
          [this](bool on) { platform::RunGuarded([&] { SwitchOverlay(on); }); });
  // A click chooses a finding as the map check's double click does.
  for (const auto signal : {&QAbstractItemView::clicked, &QAbstractItemView::activated}) {
    // Enter on a row arrives only as activated, so clicked alone would leave out the keyboard.
    connect(FindingView, signal, this, [this](const QModelIndex& index) {
      platform::RunGuarded([&] { ChooseRow(index.row()); });
    });
  }
  host.Captions.Add(mShowAction, {"&Fairness", "&Fairness"});
  // Follow calls SetLanguage at once, which gives the overlay action its first text, so the
  // models, the label and the action must exist by now.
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

void TFairnessPanel::AnalyseNow() { mAnalyses->RunNow(); }

void TFairnessPanel::Analyse() {
  const bool overlay = mOverlayAction->isChecked();
  // Cells are kept only when the overlay needs them for its picture.
  TFairness fairness =
      AnalyseFairness(mMap, {.Symmetry = mAnalyses->Symmetry(), .KeepCells = overlay});
  mPlayers->SetFairness(fairness);
  FitHeight(*PlayerView);
  // Only Findings is moved from, so fairness.Cells is still whole for the picture below.
  mFindings->SetFindings(std::move(fairness.Findings));
  SummaryLabel->setText(mPlayers->Summary());
  // The new findings may have put the chosen one in another row, or dropped it, which gives a
  // negative row. Setting the current index sends neither clicked nor activated, so a fresh
  // analysis does not make the view jump to the cell.
  if (const int row = mFindings->ChosenRow(); row >= 0) {
    FindingView->setCurrentIndex(mFindings->index(row, 0));
  } else {
    FindingView->clearSelection();
  }
  if (overlay) {
    mPicture = overlay::TTerritoryPicture(fairness.Cells, mMap);
    emit MarksChanged();
  }
}

void TFairnessPanel::SwitchOverlay(bool on) {
  // The action is already checked when toggled arrives, so Analyse sees the overlay as on, keeps
  // the cells and sends MarksChanged itself.
  if (on) {
    // The analysis without the overlay kept no cells.
    AnalyseNow();
    return;
  }
  // Replaces the picture with an empty one, so that the old territories are not held while the
  // overlay is off.
  mPicture = overlay::TTerritoryPicture();
  emit MarksChanged();
}

void TFairnessPanel::DrawMarks(const TMap& map) const {
  // The territories depend on the action alone and stay visible with the panel closed, while the
  // mark of a finding also needs the panel to be shown.
  if (mOverlayAction->isChecked()) {
    mPicture.Draw();
  }
  if (const std::optional<TMapCell> cell = mFindings->ChosenCell(); cell && isVisible()) {
    DrawCellMark(map, cell->X, cell->Z);
  }
}

void TFairnessPanel::ChooseRow(int row) {
  // Choose also records the row that Analyse and DrawMarks ask for later. A finding without a cell
  // moves nothing.
  if (const std::optional<TMapCell> cell = mFindings->Choose(row)) {
    emit CellChosen(cell->X, cell->Z);
  }
}
