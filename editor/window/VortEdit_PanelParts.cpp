#include "editor/window/VortEdit_PanelParts.h"

#include "editor/document/MapCheckList.h"
#include "editor/tools/ToolManager.h"
#include "platform/EventGuard.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace {

// The longest wait before a run follows an ask, however long the last run took.
constexpr qint64 kLongestDelayMs = 250;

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
