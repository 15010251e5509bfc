// Handlers of the editing tools: tool mode, objects, start points, the texture pop-up, map size,
// effects and author. Each map change is an operation of the document.

#include "editor/window/VortEdit_1.h"

#include "editor/document/EditTools.h"
#include "editor/document/MapDocument.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_LiveContent.h"
#include "editor/window/VortEdit_StatusLine.h"
#include "game/FusewickGlobal.h"
#include "platform/Codepage.h"

#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

void TVortEditor::Button1Click() { mTools->SetObjectMode(!mTools->State().ObjectMode); }

void TVortEditor::Button2Click() {
  ShowObjects = !ShowObjects;
  SetLanguage(Language);
  mStatusLine->Show();
}

void TVortEditor::Button3Click() {
  // The folders are watched anyway; the button does at once what the watcher would do.
  if (mLiveContent != nullptr) {
    mLiveContent->Refresh();
  }
  UpDateObjectList();
}

void TVortEditor::DeleteKeyDown() { mTools->Delete(MarkedCell()); }

void TVortEditor::OpenGLViewDblClick() {
  // The clicks that make the double click leave the cell as it was.
  mTools->DoubleClick();
  MapPopUp->popup(QCursor::pos());
  PaintActive = false;
}

void TVortEditor::PlaceStartPoint(std::uint8_t player) {
  if (const std::optional<TCellPos> cell = MarkedCell()) {
    mTools->PlaceStartPoint(player, *cell);
  }
  PaintActive = false;
}

void TVortEditor::Spieler11Click() { PlaceStartPoint(1); }
void TVortEditor::Spieler21Click() { PlaceStartPoint(2); }
void TVortEditor::Spieler31Click() { PlaceStartPoint(3); }
void TVortEditor::Spieler41Click() { PlaceStartPoint(4); }

void TVortEditor::RandmitTexturfllen1Click() {
  const std::string texture = SelectedTexture();
  if (!texture.empty()) {
    mDocument->FillBorder(texture, static_cast<std::uint8_t>(SelectedFieldType()));
  }
}

void TVortEditor::SpielfeldmitTexturfllen1Click() {
  const std::string texture = SelectedTexture();
  if (!texture.empty()) {
    mDocument->FillPlayfield(texture, SelectedFieldType());
  }
}

void TVortEditor::AlsHintergrundfestlegen1Click() {
  const std::string texture = SelectedTexture();
  if (!texture.empty()) {
    mDocument->SetBackground(texture);
  }
}

void TVortEditor::Button4Click() {
  // The text is converted before anything changes, so a bad entry leaves the map as it was.
  mDocument->SetMapSize(edittools::ParseMapSize(MapSizeEdit->text()));
}

// A box's handler runs on every change of its state, from a click or from code; the document
// sets the weather up again for snow and rain.
void TVortEditor::WaterPlaneCheckBoxClick() {
  mDocument->SetEffect(TMapEffect::WaterPlane, WaterPlaneCheckBox->isChecked());
}

void TVortEditor::UnderWaterCheckBoxClick() {
  mDocument->SetEffect(TMapEffect::UnderWater, UnderWaterCheckBox->isChecked());
}

void TVortEditor::SnowCheckBoxClick() {
  mDocument->SetEffect(TMapEffect::Snow, SnowCheckBox->isChecked());
}

void TVortEditor::RainCheckBoxClick() {
  mDocument->SetEffect(TMapEffect::Rain, RainCheckBox->isChecked());
}

void TVortEditor::MapAuthorChange() {
  mDocument->SetAuthor(platform::ToWindows1252(MapAuthor->text()));
}
