// The "Karte" menu: new map, open, save, save as, quit. Reading and writing the file is the map
// file unit's; these commands choose the file and bring the window in line with the map.

#include "editor/VortEdit_1.h"

#include "editor/EditTools.h"
#include "editor/VortEdit_FileDialog.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "platform/Codepage.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QUndoStack>

namespace {

// One start point of any player is enough; the warning never stops the save.
void CheckStartPoints() {
  if (!edittools::HasStartPoint(Map)) {
    platform::ShowMessage(
        QStringLiteral("No startpoints set!Map may cause an error when using in the game!"));
  }
}

}  // namespace

void TVortEditor::Neu1Click() {
  // Without a texture in the palette there is nothing to build the new map from.
  const std::string texture = SelectedTexture();
  if (texture.empty()) {
    return;
  }
  platform::MessageRequest question;
  question.text = QStringLiteral("Aktuelle Karte verwerfene?");
  question.buttons = platform::MessageButtons::YesNo;
  question.icon = platform::MessageIcon::Question;
  if (platform::ShowMessageBox(question) == platform::MessageResult::No) {
    return;
  }
  RecordWholeMapChange([&] { edittools::ClearMap(Map, texture); });
  CurrentMapFile.clear();
  // The new map starts unmodified; its step stays in the history, so the old cells can come back.
  RemoveRecoveryFile();
  UndoStack->setClean();
  UpdateCaption();
}

void TVortEditor::ffnen1Click() {
  if (!ConfirmDiscardOrSave()) {
    return;
  }
  MapOpenDialog->setDirectory(MapsFolder());
  if (ExecuteFileDialog(*MapOpenDialog)) {
    OpenMapFile(DialogFileName(*MapOpenDialog));
  }
}

void TVortEditor::OpenMapFile(const QString& fileName) {
  // A file that cannot be read raises here and leaves the map and the window as they were.
  LoadMap(Map, MapPathBytes(fileName));
  ScrollX = 0.0f;
  ScrollZ = 0.0f;
  CameraDistance = 10;
  SetDialogFileName(*MapSaveDialog, fileName);
  MapSizeEdit->setText(QString::number(Map.Fields.size()));
  // Each box whose state changes runs its handler, as a click would.
  WaterPlaneCheckBox->setChecked(Map.WaterPlane);
  SnowCheckBox->setChecked(Map.Snow);
  RainCheckBox->setChecked(Map.Rain);
  MapAuthor->setText(platform::FromWindows1252(Map.Author));
  CurrentMapFile = fileName;
  UnderWaterCheckBox->setChecked(Map.UnderWater);
  // An opened map starts a history of its own.
  RemoveRecoveryFile();
  UndoStack->clear();
  RememberRecentMap(fileName);
  UpdateCaption();
}

void TVortEditor::Speichern1Click() { SaveDocument(); }

bool TVortEditor::SaveDocument() {
  CheckStartPoints();
  if (CurrentMapFile.isEmpty()) {
    MapSaveDialog->setDirectory(MapsFolder());
    // The chosen name is not kept as the current file: the next Save asks again.
    if (!ExecuteFileDialog(*MapSaveDialog)) {
      return false;
    }
  }
  SaveMap(Map, MapPathBytes(DialogFileName(*MapSaveDialog)));
  MarkSaved();
  return true;
}

void TVortEditor::Speichernunter1Click() {
  CheckStartPoints();
  MapSaveDialog->setDirectory(MapsFolder());
  if (ExecuteFileDialog(*MapSaveDialog)) {
    const QString fileName = DialogFileName(*MapSaveDialog);
    SaveMap(Map, MapPathBytes(fileName));
    CurrentMapFile = fileName;
    MarkSaved();
    RememberRecentMap(fileName);
  }
}

void TVortEditor::MarkSaved() {
  UndoStack->setClean();
  RemoveRecoveryFile();
  UpdateCaption();
}

void TVortEditor::Programmbeenden1Click() { close(); }
