/*
 * Names the recovery file of a map, finds the map belonging to a recovery file, and picks the
 * newest one worth offering. The link between the two is the name alone: the suffix is appended to
 * the map's full path, and a reserved name marks a map never saved.
 */
#include "editor/document/RecoveryFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace recovery {

namespace {

const QString kSuffix = QStringLiteral(".recovery");
const QString kUntitledName = QStringLiteral("untitled");

}  // namespace

bool WorthOffering(const QString& recoveryFile) {
  const QFileInfo recovery(recoveryFile);
  if (!recovery.isFile()) {
    return false;
  }
  const QString mapFile = MapFileOf(recoveryFile);
  if (mapFile.isEmpty()) {
    return true;
  }
  const QFileInfo map(mapFile);
  // A map saved at the same moment or later makes the recovery file out of date.
  return !map.exists() || recovery.lastModified() > map.lastModified();
}

QString RecoveryFileFor(const QString& mapFile, const QString& mapsFolder) {
  if (mapFile.isEmpty()) {
    return QDir(mapsFolder).filePath(kUntitledName + kSuffix);
  }
  return mapFile + kSuffix;
}

QString MapFileOf(const QString& recoveryFile) {
  if (!recoveryFile.endsWith(kSuffix)) {
    return QString();
  }
  const QString mapFile = recoveryFile.chopped(kSuffix.size());
  return QFileInfo(mapFile).fileName() == kUntitledName ? QString() : mapFile;
}

QString FindNewestRecovery(const QString& mapsFolder, const QStringList& knownMaps) {
  QList<QFileInfo> candidates =
      QDir(mapsFolder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::Hidden);
  // Known maps may lie in other folders. One listed twice does no harm, since a candidate must be
  // strictly newer to replace the choice.
  for (const QString& map : knownMaps) {
    candidates << QFileInfo(map + kSuffix);
  }
  QFileInfo newest;
  for (const QFileInfo& candidate : candidates) {
    if (WorthOffering(candidate.filePath()) &&
        (newest.filePath().isEmpty() || candidate.lastModified() > newest.lastModified())) {
      newest = candidate;
    }
  }
  return newest.filePath();
}

}  // namespace recovery
