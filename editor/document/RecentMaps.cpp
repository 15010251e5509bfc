/*
 * Keeps the recent maps as a string list in the settings. The list functions work on values, so a
 * caller reads, adds a file and writes back.
 */
#include "editor/document/RecentMaps.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace recentmaps {

namespace {
const QString kKey = QStringLiteral("RecentMaps");
}  // namespace

QString NormalisedPath(const QString& file) {
  return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

QStringList WithFileAdded(const QStringList& list, const QString& file) {
  const QString entry = NormalisedPath(file);
  QStringList result{entry};
  for (const QString& other : list) {
    // The new entry already counts, so a full list of eight others loses its last one.
    if (result.size() == kMaxRecentMaps) {
      break;
    }
    if (NormalisedPath(other) != entry) {
      result << other;
    }
  }
  return result;
}

QStringList Read(const QSettings& settings) {
  QStringList list = settings.value(kKey).toStringList();
  list.removeAll(QString());
  if (list.size() > kMaxRecentMaps) {
    list.resize(kMaxRecentMaps);
  }
  return list;
}

void Write(QSettings& settings, const QStringList& list) {
  settings.setValue(kKey, list);
  // Writes to storage now instead of at some later time.
  settings.sync();
}

}  // namespace recentmaps
