// The document's files: open and save, the autosave to a recovery file and the restore from one,
// and the recent maps.

#include "editor/document/MapDocument.h"

#include "editor/document/RecentMaps.h"
#include "editor/document/RecoveryFiles.h"
#include "game/FusewickMapFile.h"
#include "platform/ErrorReport.h"
#include "platform/PathNames.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>

#include <exception>

void TMapDocument::Open(const QString& fileName) {
  const TMapProperties before = TMapProperties::Of(mMap);
  // A file that cannot be read raises here and leaves the document as it was.
  mOpenedCells = LoadMap(mMap, platform::PathBytes(fileName));
  RemoveRecoveryFile();
  SetFileName(fileName);
  // An opened map starts a history of its own.
  mHistory->clear();
  ++mHistoryMoves;
  RememberRecentMap(fileName);
  Follow(TMapChange{true, true, true}, before, TMapProperties::Of(mMap));
  emit MapOpened(fileName);
}

void TMapDocument::Save() { SaveTo(mFileName); }

void TMapDocument::SaveTo(const QString& fileName) {
  SaveMap(mMap, platform::PathBytes(fileName));
  MarkSaved();
  emit MapSaved(fileName);
}

void TMapDocument::SaveAs(const QString& fileName) {
  SaveMap(mMap, platform::PathBytes(fileName));
  SetFileName(fileName);
  MarkSaved();
  RememberRecentMap(fileName);
  emit MapSaved(fileName);
}

void TMapDocument::MarkSaved() {
  mHistory->setClean();
  RemoveRecoveryFile();
}

void TMapDocument::SetFileName(const QString& fileName) {
  if (mFileName != fileName) {
    mFileName = fileName;
    emit FileNameChanged(mFileName);
  }
}

void TMapDocument::SetAutoSaveInterval(int milliseconds) {
  if (milliseconds > 0) {
    mAutoSaveTimer->start(milliseconds);
  } else {
    mAutoSaveTimer->stop();
  }
}

void TMapDocument::AutoSave() {
  if (!Modified()) {
    // Undone back to the saved state: there is nothing left to recover.
    RemoveRecoveryFile();
    return;
  }
  // Written again when it is gone too, as another editor's start-up may have declined it.
  if (mVersion == mAutoSavedVersion && QFileInfo(mRecoveryFile).isFile()) {
    return;
  }
  const QString target = recovery::RecoveryFileFor(mFileName, mPlaces.MapsFolder);
  if (target != mRecoveryFile) {
    RemoveRecoveryFile();
  }
  bool saved = false;
  QString failure;
  try {
    SaveMap(mMap, platform::PathBytes(target));
    saved = true;
  } catch (...) {
    failure = platform::ExceptionMessage(std::current_exception());
  }
  if (saved) {
    mRecoveryFile = target;
    mAutoSavedVersion = mVersion;
    mAutoSaveFailureAnnounced = false;
  } else if (!mAutoSaveFailureAnnounced) {
    // Said once, not at every tick; the map itself is untouched.
    mAutoSaveFailureAnnounced = true;
    emit AutoSaveFailed(target, failure);
  }
}

void TMapDocument::RemoveRecoveryFile() {
  if (!mRecoveryFile.isEmpty()) {
    QFile::remove(mRecoveryFile);
    mRecoveryFile.clear();
  }
}

QString TMapDocument::RecoveryToOffer(const QString& startMapFile) const {
  if (startMapFile.isEmpty()) {
    return recovery::FindNewestRecovery(mPlaces.MapsFolder, mRecentMaps);
  }
  const QString own = recovery::RecoveryFileFor(startMapFile, mPlaces.MapsFolder);
  return recovery::WorthOffering(own) ? own : QString();
}

void TMapDocument::Restore(const QString& recoveryFile) {
  const QString mapFile = recovery::MapFileOf(recoveryFile);
  // The saved map comes first, so that undoing the restore shows it and Save writes to it.
  if (!mapFile.isEmpty() && mFileName != mapFile) {
    if (QFileInfo(mapFile).isFile()) {
      Open(mapFile);
    } else {
      SetFileName(mapFile);
    }
  }
  Edit({"Wiederhergestellt", "Recovered"},
       [&](TMapEdit& edit) { LoadMap(edit.WholeMap(), platform::PathBytes(recoveryFile)); });
  mRecoveryFile = recoveryFile;
  mAutoSavedVersion = mVersion;
}

void TMapDocument::DiscardRecovery(const QString& recoveryFile) { QFile::remove(recoveryFile); }

bool TMapDocument::ForgetRecentMapIfGone(const QString& fileName) {
  if (QFileInfo(fileName).isFile()) {
    return false;
  }
  QStringList remaining = mRecentMaps;
  remaining.removeAll(fileName);
  SetRecentMaps(remaining);
  return true;
}

void TMapDocument::RememberRecentMap(const QString& fileName) {
  SetRecentMaps(recentmaps::WithFileAdded(mRecentMaps, fileName));
}

void TMapDocument::SetRecentMaps(const QStringList& recentMaps) {
  mRecentMaps = recentMaps;
  recentmaps::Write(*mUserSettings, mRecentMaps);
  emit RecentMapsChanged(mRecentMaps);
}
