#include "platform/FolderWatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

namespace platform {
namespace {

// The folder itself when it exists, else the nearest folder above it that does.
QString NearestFolder(const QString& folder) {
  QDir dir(folder);
  while (!dir.exists() && !dir.isRoot()) {
    const QString above = QFileInfo(dir.absolutePath()).path();
    if (above == dir.absolutePath()) {
      break;
    }
    dir.setPath(above);
  }
  return dir.absolutePath();
}

}  // namespace

TFolderWatcher::TFolderWatcher(const std::vector<std::string>& folders,
                               std::function<void()> changed, int settleMs, QObject* parent)
    : QObject(parent), mChanged(std::move(changed)), mSettle(new QTimer(this)) {
  for (const std::string& folder : folders) {
    mFolders << QDir::cleanPath(QString::fromStdString(folder));
  }
  mSettle->setSingleShot(true);
  mSettle->setInterval(settleMs);
  // A folder lists its files coming and going; a file its own changes in place.
  connect(&mWatcher, &QFileSystemWatcher::directoryChanged, mSettle,
          static_cast<void (QTimer::*)()>(&QTimer::start));
  connect(&mWatcher, &QFileSystemWatcher::fileChanged, mSettle,
          static_cast<void (QTimer::*)()>(&QTimer::start));
  connect(mSettle, &QTimer::timeout, this, [this] {
    Rearm();
    mChanged();
  });
  Rearm();
}

QStringList TFolderWatcher::Watched() const { return mWatcher.directories() + mWatcher.files(); }

void TFolderWatcher::Rearm() {
  QSet<QString> wanted;
  for (const QString& folder : mFolders) {
    const QString watched = NearestFolder(folder);
    wanted.insert(watched);
    if (watched != QDir(folder).absolutePath()) {
      continue;
    }
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
      wanted.insert(file.absoluteFilePath());
    }
  }
  QStringList gone;
  QSet<QString> watched;
  for (const QString& path : Watched()) {
    if (wanted.contains(path)) {
      watched.insert(path);
    } else {
      gone << path;
    }
  }
  if (!gone.isEmpty()) {
    mWatcher.removePaths(gone);
  }
  QStringList added;
  for (const QString& path : wanted) {
    if (!watched.contains(path)) {
      added << path;
    }
  }
  if (!added.isEmpty()) {
    mWatcher.addPaths(added);
  }
}

}  // namespace platform
