// Handlers of the editing tools: tool mode, objects, start points, the texture pop-up, map size,
// effects and author. The map side of each lies in EditTools.

#include "editor/VortEdit_1.h"

#include "editor/EditTools.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"
#include "platform/Codepage.h"
#include "render/FusewickFX.h"

#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

void TVortEditor::Button1Click() { ObjectMode = !ObjectMode; }

void TVortEditor::Button2Click() {
  ShowObjects = !ShowObjects;
  SetLanguage(Language);
}

void TVortEditor::Button3Click() { UpDateObjectList(); }

void TVortEditor::DeleteKeyDown() {
  if (SelectedField != nullptr) {
    edittools::DeleteObject(*SelectedField);
  }
}

void TVortEditor::OpenGLViewDblClick() {
  MapPopUp->popup(QCursor::pos());
  PaintActive = false;
}

namespace {

void PlaceStartPoint(std::uint8_t player) {
  if (SelectedField != nullptr) {
    edittools::SetStartPoint(Map, *SelectedField, player);
  }
  PaintActive = false;
}

}  // namespace

void TVortEditor::Spieler11Click() { PlaceStartPoint(1); }
void TVortEditor::Spieler21Click() { PlaceStartPoint(2); }
void TVortEditor::Spieler31Click() { PlaceStartPoint(3); }
void TVortEditor::Spieler41Click() { PlaceStartPoint(4); }

void TVortEditor::RandmitTexturfllen1Click() {
  const std::string texture = SelectedTexture();
  if (!texture.empty()) {
    FillBorder(Map, texture, static_cast<std::uint8_t>(SelectedFieldType()));
  }
}

void TVortEditor::SpielfeldmitTexturfllen1Click() {
  const std::string texture = SelectedTexture();
  if (!texture.empty()) {
    FillPlayfield(Map, texture, SelectedFieldType());
  }
}

void TVortEditor::AlsHintergrundfestlegen1Click() {
  const std::string texture = SelectedTexture();
  if (!texture.empty()) {
    Map.Background = texture;
  }
}

void TVortEditor::Button4Click() {
  // The text is converted before anything changes, so a bad entry leaves the map as it was.
  const std::int32_t size = edittools::ParseMapSize(MapSizeEdit->text());
  edittools::ResizeMap(Map, size);
}

void TVortEditor::WaterPlaneCheckBoxClick() { Map.WaterPlane = WaterPlaneCheckBox->isChecked(); }

void TVortEditor::UnderWaterCheckBoxClick() { Map.UnderWater = UnderWaterCheckBox->isChecked(); }

void TVortEditor::SnowCheckBoxClick() {
  Map.Snow = SnowCheckBox->isChecked();
  edittools::SetUpWeather(ParticleSystem, particlekind::kSnow);
}

void TVortEditor::RainCheckBoxClick() {
  Map.Rain = RainCheckBox->isChecked();
  edittools::SetUpWeather(ParticleSystem, particlekind::kRain);
}

void TVortEditor::MapAuthorChange() { Map.Author = platform::ToWindows1252(MapAuthor->text()); }
