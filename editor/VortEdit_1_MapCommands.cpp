// The "Karte" menu: new map, open, save, save as, quit. Reading and writing the file is the map
// file unit's; these commands choose the file and bring the window in line with the map.

#include "editor/VortEdit_1.h"

#include "editor/EditTools.h"
#include "editor/VortEdit_FileDialog.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "platform/Codepage.h"
#include "platform/Directory.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

namespace {

std::string PathBytes(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

// One start point of any player is enough; the warning never stops the save.
void CheckStartPoints() {
  if (!edittools::HasStartPoint(Map)) {
    platform::ShowMessage(
        QStringLiteral("No startpoints set!Map may cause an error when using in the game!"));
  }
}

// The dialogs open in the "maps" folder beside the program, every time.
void SetMapFolder(QFileDialog& dialog, const std::string& programFolder) {
  dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(platform::JoinPath(programFolder, "maps"))));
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
  edittools::ClearMap(Map, texture);
  CurrentMapFile.clear();
}

void TVortEditor::ffnen1Click() {
  SetMapFolder(*MapOpenDialog, ProgramFolder());
  if (!ExecuteFileDialog(*MapOpenDialog)) {
    return;
  }
  const QString fileName = DialogFileName(*MapOpenDialog);
  // A file that cannot be read raises here and leaves the map and the window as they were.
  LoadMap(Map, PathBytes(fileName));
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
}

void TVortEditor::Speichern1Click() {
  CheckStartPoints();
  if (!CurrentMapFile.isEmpty()) {
    SaveMap(Map, PathBytes(DialogFileName(*MapSaveDialog)));
    return;
  }
  SetMapFolder(*MapSaveDialog, ProgramFolder());
  if (ExecuteFileDialog(*MapSaveDialog)) {
    // The name is not kept as the current file: the next Save asks again.
    SaveMap(Map, PathBytes(DialogFileName(*MapSaveDialog)));
  }
}

void TVortEditor::Speichernunter1Click() {
  CheckStartPoints();
  SetMapFolder(*MapSaveDialog, ProgramFolder());
  if (ExecuteFileDialog(*MapSaveDialog)) {
    const QString fileName = DialogFileName(*MapSaveDialog);
    SaveMap(Map, PathBytes(fileName));
    CurrentMapFile = fileName;
  }
}

void TVortEditor::Programmbeenden1Click() { close(); }
