#pragma once

// Watches folders for files that are added, changed or removed, and says so once, when the
// changes have settled: a file copied in bursts, or many files at once, is one change. A folder
// that does not exist yet is watched for through the nearest folder above it that does.
//
//   TFolderWatcher watcher({"/home/u/.local/share/Vortblast3D/textures"}, [] { ... });

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QTimer;

namespace platform {

class TFolderWatcher : public QObject {
 public:
  // Quiet time after the last change before `changed` runs.
  static constexpr int kSettleMs = 300;

  // `changed` runs, on this thread's event loop, when files of the folders were added, changed or
  // removed (or a folder came or went).
  TFolderWatcher(const std::vector<std::string>& folders, std::function<void()> changed,
                 int settleMs = kSettleMs, QObject* parent = nullptr);

  // What is watched now: the folders that exist with their files, and for each missing folder
  // the nearest one above it.
  QStringList Watched() const;

 private:
  // Watches what is there now.
  void Rearm();

  QStringList mFolders;
  std::function<void()> mChanged;
  QFileSystemWatcher mWatcher;
  QTimer* mSettle = nullptr;
};

}  // namespace platform
