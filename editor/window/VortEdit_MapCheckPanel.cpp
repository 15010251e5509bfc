/*
 * Shows the results of the map check in a dock panel. Requests come from the menu action, or from
 * edits and symmetry changes by way of TFollowingRun, and end in Check, which hands new findings
 * to the list model and then updates the summary and the selected row. The model also holds the
 * chosen finding: ChooseRow sets it and signals its cell, and DrawMarks reads it back to mark that
 * cell in the view.
 */
#include "editor/window/VortEdit_MapCheckPanel.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_Captions.h"
#include "editor/window/VortEdit_PanelParts.h"
#include "game/SceneRenderer.h"
#include "models3ds/FusewickLoad3DS.h"
#include "platform/EventGuard.h"
#include "render/FusewickTextureManager.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

namespace {

// What the editor has loaded, not what lies on the disk now: that is what the view draws.
TAssetPack LoadedAssets() {
  TAssetNames names;
  // Before there is a texture manager the pack simply has no texture names.
  if (render::TextureManager) {
    names.Textures = render::TextureManager->LookupNames();
  }
  names.Models = ModelNames;
  return TAssetPack(std::move(names));
}

}  // namespace

TEditorPanel* MakeMapCheckPanel(const TPanelHost& host) {
  // The function itself is passed on, not its result, so each check gathers the names anew and
  // sees assets loaded since the last one.
  return new TMapCheckPanel(host, LoadedAssets);
}

// mMap refers to the document's own map, not a copy, so each check sees the edits made up to then.
TMapCheckPanel::TMapCheckPanel(const TPanelHost& host, std::function<TAssetPack()> assets)
    : TEditorPanel(&host.Window), mMap(host.Document.Map()), mAssets(std::move(assets)) {
  setObjectName(QStringLiteral("MapCheckPanel"));
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  mFindings = new TMapCheckList(this);

  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  SummaryLabel = new QLabel(body);
  SummaryLabel->setObjectName(QStringLiteral("MapCheckSummary"));
  layout->addWidget(SummaryLabel);
  FindingView = MakeFindingView(body, mFindings, QStringLiteral("MapCheckFindings"));
  layout->addWidget(FindingView, 1);
  setWidget(body);

  mCheckAction = new QAction(this);
  mCheckAction->setObjectName(QStringLiteral("MapCheckAction"));
  mCheckAction->setText(QStringLiteral("Karte &prüfen"));  // the window's caption table switches it
  mCheckAction->setShortcut(QKeySequence(Qt::Key_F7));
  // The run is given the test for visibility and the work to do; it decides when Check is called.
  mChecks = new TFollowingRun(
      this, [this] { return isVisible(); }, [this] { Check(); });
  mChecks->FollowSymmetry(host.Tools);
  mChecks->FollowMap(host.Document, *this);

  connect(mCheckAction, &QAction::triggered, this,
          [this] { platform::RunGuarded([this] { ShowAndCheck(); }); });
  connect(FindingView, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    platform::RunGuarded([&] { ChooseRow(index.row()); });
  });
  host.Captions.Add(mCheckAction, {"Karte &prüfen", "&Check map"});
  // SetLanguage uses both the model and the summary label, so they are made before this is
  // registered.
  host.Captions.Follow(this, [this](platform::TLanguage language) { SetLanguage(language); });
}

// The model switches first, because the summary is then read from it in the new language.
void TMapCheckPanel::SetLanguage(platform::TLanguage language) {
  mFindings->SetLanguage(language);
  setWindowTitle(platform::TText{"Karte prüfen", "Check map"}.In(language));
  SummaryLabel->setText(mFindings->Summary());
}

void TMapCheckPanel::CheckNow() { mChecks->RunNow(); }

void TMapCheckPanel::Check() {
  // Map, assets and symmetry are all read at this moment. The label and the selection are derived
  // from the model, so they follow only after it has the new findings.
  mFindings->SetFindings(CheckMap(mMap, mAssets(), mChecks->Symmetry()));
  SummaryLabel->setText(mFindings->Summary());
  ShowChosenRow();
}

std::optional<TMapCell> TMapCheckPanel::MarkedCell() const {
  // Hiding the panel removes the mark but keeps the choice, so the mark returns when the panel is
  // shown again.
  return isVisible() ? mFindings->ChosenCell() : std::nullopt;
}

void TMapCheckPanel::DrawMarks(const TMap& map) const {
  if (const std::optional<TMapCell> cell = MarkedCell()) {
    DrawCellMark(map, cell->X, cell->Z);
  }
}

// The panel is made visible first; raise brings it to the front when it shares its place with
// other docks as tabs.
void TMapCheckPanel::ShowAndCheck() {
  show();
  raise();
  CheckNow();
}

void TMapCheckPanel::ChooseRow(int row) {
  // A finding without a cell gives no value here, and the view is then not asked to move.
  if (const std::optional<TMapCell> cell = mFindings->Choose(row)) {
    emit CellChosen(cell->X, cell->Z);
  }
}

// Puts the view's selection back on the chosen finding, whose row may have changed with the new
// findings. Setting the current index does not emit activated, so a repeated check does not move
// the main view. A negative row means that nothing is chosen.
void TMapCheckPanel::ShowChosenRow() {
  const int row = mFindings->ChosenRow();
  if (row < 0) {
    FindingView->clearSelection();
    return;
  }
  FindingView->setCurrentIndex(mFindings->index(row, 0));
}
