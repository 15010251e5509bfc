// The "Karte" menu: new map, open, save, save as, quit. The document reads and writes the map;
// these commands ask their questions and choose the file.

#include "editor/window/VortEdit_1.h"

#include "editor/document/EditTools.h"
#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_FileDialog.h"
#include "platform/MessageBox.h"

#include <QFileDialog>

namespace {

// One start point of any player is enough; the warning never stops the save.
void CheckStartPoints(const TMap& map) {
  if (!edittools::HasStartPoint(map)) {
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
  if (AskDiscardMap()) {
    mDocument->New(texture);
  }
}

bool TVortEditor::AskDiscardMap() {
  platform::MessageRequest question;
  question.text = QStringLiteral("Aktuelle Karte verwerfene?");
  question.buttons = platform::MessageButtons::YesNo;
  question.icon = platform::MessageIcon::Question;
  return platform::ShowMessageBox(question) != platform::MessageResult::No;
}

void TVortEditor::ffnen1Click() {
  if (!ConfirmDiscardOrSave()) {
    return;
  }
  MapOpenDialog->setDirectory(DialogStartFolder(MapsFolder()));
  // A file that cannot be read raises and leaves the map and the window as they were; the window
  // follows an opened map through the document's signals.
  if (ExecuteFileDialog(*MapOpenDialog)) {
    mDocument->Open(DialogFileName(*MapOpenDialog));
  }
}

void TVortEditor::Speichern1Click() { SaveDocument(); }

bool TVortEditor::SaveDocument() {
  CheckStartPoints(mDocument->Map());
  if (!mDocument->FileName().isEmpty()) {
    mDocument->Save();
    return true;
  }
  MapSaveDialog->setDirectory(DialogStartFolder(MapsFolder()));
  // The chosen name is not kept as the map's file: the next Save asks again.
  if (!ExecuteFileDialog(*MapSaveDialog)) {
    return false;
  }
  mDocument->SaveTo(DialogFileName(*MapSaveDialog));
  return true;
}

void TVortEditor::Speichernunter1Click() {
  CheckStartPoints(mDocument->Map());
  MapSaveDialog->setDirectory(DialogStartFolder(MapsFolder()));
  if (ExecuteFileDialog(*MapSaveDialog)) {
    mDocument->SaveAs(DialogFileName(*MapSaveDialog));
  }
}

void TVortEditor::Programmbeenden1Click() { close(); }
