// The map as a document: the question before unsaved changes are lost, the recent maps, the
// autosave to a recovery file and the offer to restore one at start.

#include "editor/VortEdit_1.h"

#include "editor/RecentMaps.h"
#include "editor/RecoveryFiles.h"
#include "editor/VortEdit_FileDialog.h"
#include "editor/VortEdit_Guard.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "platform/Directory.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QUndoStack>

#include <exception>

// The first argument that is neither empty nor starts with '-' wins: from "-x", "", "a", "b" it
// returns "a". The list must not hold the program's own path, which would be taken for the map.
QString TVortEditor::MapFileArgument(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    if (!argument.isEmpty() && !argument.startsWith(QLatin1Char('-'))) {
      return argument;
    }
  }
  return QString();
}

// Every language other than "ENG" gets the German text. Both literals are read as UTF-8, and
// callers fill in the %1 and %2 markers afterwards.
QString TVortEditor::Translated(const char* german, const char* english) const {
  return QString::fromUtf8(Language == QLatin1String("ENG") ? english : german);
}

QString TVortEditor::MapsFolder() const {
  return QFile::decodeName(QByteArray::fromStdString(platform::JoinPath(ProgramFolder(), "maps")));
}

bool TVortEditor::ConfirmDiscardOrSave() {
  if (!MapModified()) {
    return true;
  }
  platform::MessageRequest question;
  question.text = Translated("Änderungen speichern?", "Save changes?");
  question.caption = QStringLiteral("VortEdit");
  question.buttons = platform::MessageButtons::YesNoCancel;
  question.icon = platform::MessageIcon::Question;
  switch (platform::ShowMessageBox(question)) {
    case platform::MessageResult::Yes:
      // A save that is cancelled or fails cancels the command that asked.
      return SaveDocument();
    case platform::MessageResult::No:
      return true;
    default:
      return false;
  }
}

void TVortEditor::RememberRecentMap(const QString& fileName) {
  mRecentMaps = recentmaps::WithFileAdded(mRecentMaps, fileName);
  recentmaps::Write(*mUserSettings, mRecentMaps);
  RebuildRecentMenu();
}

void TVortEditor::RebuildRecentMenu() {
  // An item may be the one whose click is being handled: it goes once that is over.
  for (QAction* item : RecentMapsMenu->actions()) {
    RecentMapsMenu->removeAction(item);
    item->deleteLater();
  }
  for (qsizetype i = 0; i < mRecentMaps.size(); ++i) {
    const QString fileName = mRecentMaps[i];
    QString shown = QDir::toNativeSeparators(fileName);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* item = RecentMapsMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    connect(item, &QAction::triggered, this,
            [this, fileName] { RunGuarded([&] { OpenRecentMap(fileName); }); });
  }
  RecentMapsMenu->setEnabled(!mRecentMaps.isEmpty());
}

void TVortEditor::OpenRecentMap(const QString& fileName) {
  if (!QFileInfo(fileName).isFile()) {
    mRecentMaps.removeAll(fileName);
    recentmaps::Write(*mUserSettings, mRecentMaps);
    RebuildRecentMenu();
    platform::ShowMessage(
        Translated("Die Karte \"%1\" gibt es nicht mehr. Sie wurde aus der Liste "
                   "\"Zuletzt geöffnet\" genommen.",
                   "The map \"%1\" no longer exists. It was removed from \"Recent maps\".")
            .arg(QDir::toNativeSeparators(fileName)));
    return;
  }
  if (ConfirmDiscardOrSave()) {
    OpenMapFile(fileName);
  }
}

void TVortEditor::AutoSave() {
  if (!MapModified()) {
    // Undone back to the saved state: there is nothing left to recover.
    RemoveRecoveryFile();
    return;
  }
  // Written again when it is gone too, as another editor's start-up may have declined it.
  if (mHistoryVersion == mAutoSavedVersion && QFileInfo(mRecoveryFile).isFile()) {
    return;
  }
  const QString target = recovery::RecoveryFileFor(CurrentMapFile, MapsFolder());
  if (target != mRecoveryFile) {
    RemoveRecoveryFile();
  }
  try {
    SaveMap(Map, MapPathBytes(target));
  } catch (...) {
    // Said once, not every two minutes; the map itself is untouched.
    if (!mAutoSaveFailureShown) {
      mAutoSaveFailureShown = true;
      platform::ShowMessage(
          Translated("Die automatische Sicherung nach \"%1\" ist fehlgeschlagen: %2",
                     "Autosave to \"%1\" failed: %2")
              .arg(QDir::toNativeSeparators(target),
                   platform::ExceptionMessage(std::current_exception())));
    }
    return;
  }
  mRecoveryFile = target;
  mAutoSavedVersion = mHistoryVersion;
  mAutoSaveFailureShown = false;
}

void TVortEditor::RemoveRecoveryFile() {
  if (!mRecoveryFile.isEmpty()) {
    QFile::remove(mRecoveryFile);
    mRecoveryFile.clear();
  }
}

void TVortEditor::OpenStartDocument() {
  const QString mapFile = mOptions.MapFile;
  if (!mapFile.isEmpty()) {
    // A map that cannot be read is reported; the editor goes on with its start map.
    RunGuarded([&] { OpenMapFile(mapFile); });
  }
  // With a map named on the command line only its own recovery file is of interest.
  QString recoveryFile;
  if (mapFile.isEmpty()) {
    recoveryFile = recovery::FindNewestRecovery(MapsFolder(), mRecentMaps);
  } else if (const QString own = recovery::RecoveryFileFor(mapFile, MapsFolder());
             recovery::WorthOffering(own)) {
    recoveryFile = own;
  }
  if (!recoveryFile.isEmpty()) {
    OfferRecovery(recoveryFile);
  }
}

void TVortEditor::OfferRecovery(const QString& recoveryFile) {
  const QString mapFile = recovery::MapFileOf(recoveryFile);
  const QString when =
      QLocale().toString(QFileInfo(recoveryFile).lastModified(), QLocale::ShortFormat);
  platform::MessageRequest question;
  question.text =
      mapFile.isEmpty()
          ? Translated(
                "Von einer Karte, die nie gespeichert wurde, gibt es eine automatische Sicherung "
                "vom %1. Wiederherstellen?",
                "There is an autosaved copy of a map that was never saved, from %1. Restore it?")
                .arg(when)
          : Translated(
                "Von der Karte \"%1\" gibt es eine automatische Sicherung vom %2 mit Änderungen, "
                "die nicht gespeichert wurden. Wiederherstellen?",
                "There is an autosaved copy of the map \"%1\" from %2 with changes that were not "
                "saved. Restore it?")
                .arg(QDir::toNativeSeparators(mapFile), when);
  question.caption = QStringLiteral("VortEdit");
  question.buttons = platform::MessageButtons::YesNo;
  question.icon = platform::MessageIcon::Question;
  if (platform::ShowMessageBox(question) != platform::MessageResult::Yes) {
    QFile::remove(recoveryFile);
    return;
  }
  // The saved map comes first, so that undoing the restore shows it and Save writes to it.
  if (!mapFile.isEmpty() && CurrentMapFile != mapFile) {
    if (QFileInfo(mapFile).isFile()) {
      OpenMapFile(mapFile);
    } else {
      CurrentMapFile = mapFile;
      SetDialogFileName(*MapSaveDialog, mapFile);
    }
  }
  RecordWholeMapChange([&] { LoadMap(Map, MapPathBytes(recoveryFile)); });
  FollowMap(true, true);
  mRecoveryFile = recoveryFile;
  mAutoSavedVersion = mHistoryVersion;
  UpdateCaption();
}
