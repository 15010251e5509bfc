#include "editor/window/VortEdit_PanelParts.h"

#include "editor/document/MapCheckList.h"
#include "editor/document/MapDocument.h"
#include "editor/tools/ToolManager.h"
#include "platform/EventGuard.h"

#include <QDockWidget>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace {

// The longest wait before a run follows an ask, however long the last run took.
constexpr qint64 kLongestDelayMs = 250;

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

}  // namespace

QTreeView* MakeListView(QWidget* parent, QAbstractItemModel* model, const QString& name) {
  auto* view = new QTreeView(parent);
  view->setObjectName(name);
  view->setModel(model);
  view->setRootIsDecorated(false);
  view->setUniformRowHeights(true);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return view;
}

QTreeView* MakeFindingView(QWidget* parent, TMapCheckList* findings, const QString& name) {
  QTreeView* view = MakeListView(parent, findings, name);
  // A message is read whole: it wraps to the panel's width instead of ending in "...".
  view->setUniformRowHeights(false);
  view->setWordWrap(true);
  view->setTextElideMode(Qt::ElideNone);
  view->setItemDelegate(new TWrappingDelegate(*view));
  // A narrower or wider column wraps its messages anew.
  QObject::connect(
      view->header(), &QHeaderView::sectionResized, view, [view] { view->doItemsLayout(); },
      Qt::QueuedConnection);
  for (const int column : {TMapCheckList::KindColumn, TMapCheckList::CellColumn}) {
    view->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  return view;
}

TFollowingRun::TFollowingRun(QObject* parent, std::function<bool()> seen,
                             std::function<void()> work)
    : QObject(parent), mSeen(std::move(seen)), mWork(std::move(work)) {
  // Edits arrive in bursts (a stroke changes the map at every move); one run follows them all.
  mTimer = new QTimer(this);
  mTimer->setSingleShot(true);
  mTimer->setInterval(0);
  connect(mTimer, &QTimer::timeout, this, [this] { platform::RunGuarded([this] { RunNow(); }); });
}

void TFollowingRun::FollowSymmetry(const TToolManager& tools) {
  mTools = &tools;
  connect(&tools, &TToolManager::Changed, this, [this] {
    if (mTools->State().Symmetry != mSymmetry) {
      Ask();
    }
  });
}

void TFollowingRun::FollowMap(const TMapDocument& document, const QDockWidget& panel) {
  connect(&document, &TMapDocument::MapChanged, this, &TFollowingRun::Ask);
  connect(&panel, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible) {
      Seen();
    }
  });
}

void TFollowingRun::Seen() {
  if (mStale) {
    Ask();
  }
}

void TFollowingRun::Ask() {
  mStale = true;
  if (mSeen()) {
    mTimer->start();
  }
}

void TFollowingRun::RunNow() {
  mTimer->stop();
  mStale = false;
  if (mTools != nullptr) {
    mSymmetry = mTools->State().Symmetry;
  }
  QElapsedTimer clock;
  clock.start();
  mWork();
  mTimer->setInterval(static_cast<int>(std::min(clock.elapsed(), kLongestDelayMs)));
}
