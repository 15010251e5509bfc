#include "editor/window/VortEdit_MapCheckPanel.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_Captions.h"
#include "game/SceneRenderer.h"
#include "models3ds/FusewickLoad3DS.h"
#include "platform/EventGuard.h"
#include "render/FusewickTextureManager.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Rows as high as their messages wrapped to their column's width: the view's own hint takes one
// line.
class TWrappingDelegate final : public QStyledItemDelegate {
 public:
  explicit TWrappingDelegate(QTreeView& view) : QStyledItemDelegate(&view), mView(view) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Beside the text the style keeps a few pixels of margin on either side.
    constexpr int kMargins = 8;
    const int width = std::max(1, mView.columnWidth(index.column()) - kMargins);
    const QRect text = option.fontMetrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX),
                                                       Qt::TextWordWrap, index.data().toString());
    size.setHeight(std::max(size.height(), text.height() + kMargins / 2));
    return size;
  }

 private:
  QTreeView& mView;
};

// What the editor has loaded, not what lies on the disk now: that is what the view draws.
TAssetPack LoadedAssets() {
  TAssetNames names;
  if (render::TextureManager) {
    names.Textures = render::TextureManager->LookupNames();
  }
  names.Models = ModelNames;
  return TAssetPack(std::move(names));
}

}  // namespace

TEditorPanel* MakeMapCheckPanel(const TPanelHost& host) {
  return new TMapCheckPanel(host, LoadedAssets);
}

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
  FindingView = new QTreeView(body);
  FindingView->setObjectName(QStringLiteral("MapCheckFindings"));
  FindingView->setModel(mFindings);
  FindingView->setRootIsDecorated(false);
  // A message is read whole: it wraps to the panel's width instead of ending in "...".
  FindingView->setWordWrap(true);
  FindingView->setTextElideMode(Qt::ElideNone);
  FindingView->setItemDelegate(new TWrappingDelegate(*FindingView));
  // A narrower or wider column wraps its messages anew.
  connect(
      FindingView->header(), &QHeaderView::sectionResized, FindingView,
      [this] { FindingView->doItemsLayout(); }, Qt::QueuedConnection);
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
  connect(&host.Document, &TMapDocument::MapChanged, this, &TMapCheckPanel::ScheduleCheck);
  host.Captions.Add(mCheckAction, {"Karte &prüfen", "&Check map"});
  host.Captions.Follow(this, [this](platform::TLanguage language) { SetLanguage(language); });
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

void TMapCheckPanel::DrawMarks(const TMap& map) const {
  if (const std::optional<TMapCell> cell = MarkedCell()) {
    DrawCellMark(map, cell->X, cell->Z);
  }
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
