// The window's side of the map document: the question before unsaved changes are lost, the
// recent maps menu, the autosave failure and the offer to restore a recovery file at start.

#include "editor/window/VortEdit_1.h"

#include "editor/document/MapDocument.h"
#include "editor/document/RecoveryFiles.h"
#include "platform/Directory.h"
#include "platform/EventGuard.h"
#include "platform/GameFolder.h"
#include "platform/MessageBox.h"
#include "platform/PathNames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>

// Brings maps into the document at start and from the recent list, and asks the user whatever has
// to be settled first. At start the map named in the options is opened, and only then is the
// document asked for a recovery file to offer. A recent map must still exist, and the changes to
// the present one must be saved or given up, before it is opened. The document does the loading,
// restoring and list keeping, while the functions here choose, ask and report.
QString TVortEditor::MapFileArgument(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    // Options and empty arguments are passed over, so "-x", "a", "b" gives "a".
    if (!argument.isEmpty() && !argument.startsWith(QLatin1Char('-'))) {
      return argument;
    }
  }
  return QString();
}

// The list has at least one entry: without folders in the options, the program folder stands in.
std::vector<std::string> TVortEditor::AssetFolders() const {
  return mOptions.AssetFolders.empty() ? std::vector{mOptions.ProgramFolder}
                                       : mOptions.AssetFolders;
}

QString TVortEditor::MapsFolder() const {
  const std::string folder = mOptions.MapsFolder.empty()
                                 ? platform::JoinPath(ProgramFolder(), platform::kMapsFolder)
                                 : mOptions.MapsFolder;
  return platform::PathText(folder);
}

// True means that the caller may replace the map. After No the document is still modified, and the
// changes go only when the caller opens something else.
bool TVortEditor::ConfirmDiscardOrSave() {
  if (!mDocument->Modified()) {
    return true;
  }
  platform::MessageRequest question;
  question.text = mCaptions.Say({"Änderungen speichern?", "Save changes?"});
  question.caption = QStringLiteral("VortEdit");
  question.buttons = platform::MessageButtons::YesNoCancel;
  question.icon = platform::MessageIcon::Question;
  switch (platform::ShowMessageBox(question)) {
    case platform::MessageResult::Yes:
      // A save that is cancelled or fails cancels the command that asked.
      return SaveDocument();
    case platform::MessageResult::No:
      return true;
    // Cancel and any other result count as a refusal, so the map stays.
    default:
      return false;
  }
}

void TVortEditor::RebuildRecentMenu() {
  // An item may be the one whose click is being handled: it goes once that is over.
  for (QAction* item : RecentMapsMenu->actions()) {
    // actions() returns a copy of the list, so taking items out does not disturb the loop.
    // removeAction() does not delete the item.
    RecentMapsMenu->removeAction(item);
    item->deleteLater();
  }
  const QStringList& recentMaps = mDocument->RecentMaps();
  for (qsizetype i = 0; i < recentMaps.size(); ++i) {
    // The handler gets a copy of its own, as the document's list may change while it runs.
    const QString fileName = recentMaps[i];
    QString shown = QDir::toNativeSeparators(fileName);
    // A single & would mark an access key and vanish from the text; "R&D" becomes "R&&D" and shows
    // as "R&D".
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The number is the access key: the item at i = 0 begins with "&1". The path is put in last,
    // so a "%1" inside it is not taken for a place marker.
    QAction* item = RecentMapsMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    connect(item, &QAction::triggered, this,
            [this, fileName] { platform::RunGuarded([&] { OpenRecentMap(fileName); }); });
  }
  RecentMapsMenu->setEnabled(!recentMaps.isEmpty());
}

void TVortEditor::OpenRecentMap(const QString& fileName) {
  // Checked before the question about unsaved changes, so that nobody has to answer it for a map
  // that is gone.
  if (mDocument->ForgetRecentMapIfGone(fileName)) {
    platform::ShowMessage(
        mCaptions
            .Say({"Die Karte \"%1\" gibt es nicht mehr. Sie wurde aus der Liste "
                  "\"Zuletzt geöffnet\" genommen.",
                  "The map \"%1\" no longer exists. It was removed from \"Recent maps\"."})
            .arg(QDir::toNativeSeparators(fileName)));
    return;
  }
  if (ConfirmDiscardOrSave()) {
    mDocument->Open(fileName);
  }
}

void TVortEditor::ShowAutoSaveFailure(const QString& recoveryFile, const QString& reason) {
  platform::ShowMessage(mCaptions
                            .Say({"Die automatische Sicherung nach \"%1\" ist fehlgeschlagen: %2",
                                  "Autosave to \"%1\" failed: %2"})
                            .arg(QDir::toNativeSeparators(recoveryFile), reason));
}

void TVortEditor::OpenStartDocument() {
  const QString mapFile = mOptions.MapFile;
  if (!mapFile.isEmpty()) {
    // A map that cannot be read is reported; the editor goes on with its start map.
    platform::RunGuarded([&] { mDocument->Open(mapFile); });
  }
  // Asked whether or not the opening succeeded, and with an empty path when no map was named.
  const QString recoveryFile = mDocument->RecoveryToOffer(mapFile);
  if (!recoveryFile.isEmpty()) {
    OfferRecovery(recoveryFile);
  }
}

void TVortEditor::OfferRecovery(const QString& recoveryFile) {
  // An empty name stands for a map that was never saved and selects the first text below, where %1
  // is the time; in the second, %1 is the map and %2 the time.
  const QString mapFile = recovery::MapFileOf(recoveryFile);
  const QString when =
      QLocale().toString(QFileInfo(recoveryFile).lastModified(), QLocale::ShortFormat);
  platform::MessageRequest question;
  question.text = mapFile.isEmpty() ? mCaptions
                                          .Say({"Von einer Karte, die nie gespeichert wurde, gibt "
                                                "es eine automatische Sicherung "
                                                "vom %1. Wiederherstellen?",
                                                "There is an autosaved copy of a map that was "
                                                "never saved, from %1. Restore it?"})
                                          .arg(when)
                                    : mCaptions
                                          .Say({"Von der Karte \"%1\" gibt es eine automatische "
                                                "Sicherung vom %2 mit Änderungen, "
                                                "die nicht gespeichert wurden. Wiederherstellen?",
                                                "There is an autosaved copy of the map \"%1\" from "
                                                "%2 with changes that were not "
                                                "saved. Restore it?"})
                                          .arg(QDir::toNativeSeparators(mapFile), when);
  question.caption = QStringLiteral("VortEdit");
  question.buttons = platform::MessageButtons::YesNo;
  question.icon = platform::MessageIcon::Question;
  // The question cannot be put off: any answer but Yes hands the file to DiscardRecovery.
  if (platform::ShowMessageBox(question) == platform::MessageResult::Yes) {
    mDocument->Restore(recoveryFile);
  } else {
    TMapDocument::DiscardRecovery(recoveryFile);
  }
}
