#pragma once

// What the panels beside the view share: a read-only list of rows, and the work that follows the
// map (a check, an analysis) run once for a burst of edits and only while its result can be seen.

#include "game/Symmetry.h"

#include <QObject>
#include <QString>

#include <functional>

class QAbstractItemModel;
class QDockWidget;
class QTimer;
class QTreeView;
class QWidget;
class TMapCheckList;
class TMapDocument;
class TToolManager;

// Rows to read and choose one of, one at a time; nothing to edit.
QTreeView* MakeListView(QWidget* parent, QAbstractItemModel* model, const QString& name);
// A list of findings: kind and cell as wide as they need, the message the rest, wrapped.
QTreeView* MakeFindingView(QWidget* parent, TMapCheckList* findings, const QString& name);

// Runs `work` once after any number of asks, when the events in hand are done, and only while
// `seen` says its result can be seen; what was asked meanwhile runs once it can (Seen). After a
// run that took long, the next one waits as long (a quarter of a second at most), so that edits
// in a row keep most of the time for themselves. Errors are reported as the event loop's are.
class TFollowingRun : public QObject {
  Q_OBJECT

 public:
  TFollowingRun(QObject* parent, std::function<bool()> seen, std::function<void()> work);

  // Asks for a run, also each time the tools' symmetry has become another than at the last run.
  void FollowSymmetry(const TToolManager& tools);
  // Asks for a run at every change of the map; what was asked meanwhile runs when `panel` shows.
  void FollowMap(const TMapDocument& document, const QDockWidget& panel);
  // The result became visible (a panel shown): a run when something was asked meanwhile.
  void Seen();
  void Ask();
  void RunNow();
  // The symmetry the last run saw (TSymmetry::Off without FollowSymmetry).
  TSymmetry Symmetry() const { return mSymmetry; }

 private:
  std::function<bool()> mSeen;
  std::function<void()> mWork;
  QTimer* mTimer = nullptr;              // a child
  const TToolManager* mTools = nullptr;  // not owned; the window's, set by FollowSymmetry
  TSymmetry mSymmetry = TSymmetry::Off;
  bool mStale = true;
};
