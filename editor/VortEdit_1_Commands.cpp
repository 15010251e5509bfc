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
  // Runs after the flag has flipped, so it already sees the new value, though the language stays
  // the same.
  SetLanguage(Language);
}

void TVortEditor::Button3Click() { UpDateObjectList(); }

void TVortEditor::DeleteKeyDown() {
  if (SelectedField != nullptr) {
    TFieldType& cell = *SelectedField;
    // The cell is named by its position for the record, while the change itself goes through the
    // pointer; both must mean the same cell.
    RecordCellsChange({QPoint(SelectedX, SelectedZ)}, [&] { edittools::DeleteObject(cell); });
  }
}

void TVortEditor::OpenGLViewDblClick() {
  MapPopUp->popup(QCursor::pos());
  // popup returns at once, so painting ends while the menu is still open, not after a choice.
  PaintActive = false;
}

namespace {

// The cells a start point of `player` changes: its old place and the chosen cell.
std::vector<QPoint> StartPointCells(std::uint8_t player) {
  // The chosen cell comes first, and appears a second time if it already holds this player's start
  // point.
  std::vector<QPoint> cells{QPoint(SelectedX, SelectedZ)};
  for (std::size_t x = 0; x < Map.Fields.size(); ++x) {
    for (std::size_t z = 0; z < Map.Fields[x].size(); ++z) {
      if (Map.Fields[x][z].Special == player) {
        cells.emplace_back(static_cast<int>(x), static_cast<int>(z));
      }
    }
  }
  return cells;
}

}  // namespace

// The player number, 1 to 4, is also the value stored in the cell's Special. Without a selected
// cell only painting ends.
void TVortEditor::PlaceStartPoint(std::uint8_t player) {
  if (SelectedField != nullptr) {
    TFieldType& cell = *SelectedField;
    // The cells are collected before the change runs; afterwards the old place could no longer be
    // found.
    RecordCellsChange(StartPointCells(player),
                      [&] { edittools::SetStartPoint(Map, cell, player); });
  }
  PaintActive = false;
}

void TVortEditor::Spieler11Click() { PlaceStartPoint(1); }
void TVortEditor::Spieler21Click() { PlaceStartPoint(2); }
void TVortEditor::Spieler31Click() { PlaceStartPoint(3); }
void TVortEditor::Spieler41Click() { PlaceStartPoint(4); }

void TVortEditor::RandmitTexturfllen1Click() {
  const std::string texture = SelectedTexture();
  // With no texture selected nothing is recorded and the map stays as it is.
  if (!texture.empty()) {
    const auto fieldType = static_cast<std::uint8_t>(SelectedFieldType());
    RecordWholeMapChange([&] { FillBorder(Map, texture, fieldType); });
  }
}

void TVortEditor::SpielfeldmitTexturfllen1Click() {
  const std::string texture = SelectedTexture();
  if (!texture.empty()) {
    const int fieldType = SelectedFieldType();
    RecordWholeMapChange([&] { FillPlayfield(Map, texture, fieldType); });
  }
}

void TVortEditor::AlsHintergrundfestlegen1Click() {
  const std::string texture = SelectedTexture();
  if (!texture.empty()) {
    RecordPropertiesChange([&] { Map.Background = texture; });
  }
}

void TVortEditor::Button4Click() {
  // The text is converted before anything changes, so a bad entry leaves the map as it was.
  const std::int32_t size = edittools::ParseMapSize(MapSizeEdit->text());
  // Recorded as a whole-map change, since resizing can add or drop cells and fill textures
  // anywhere.
  RecordWholeMapChange([&] { edittools::ResizeMap(Map, size); });
}

void TVortEditor::WaterPlaneCheckBoxClick() {
  RecordPropertiesChange([this] { Map.WaterPlane = WaterPlaneCheckBox->isChecked(); });
}

void TVortEditor::UnderWaterCheckBoxClick() {
  RecordPropertiesChange([this] { Map.UnderWater = UnderWaterCheckBox->isChecked(); });
}

void TVortEditor::SnowCheckBoxClick() {
  RecordPropertiesChange([this] { Map.Snow = SnowCheckBox->isChecked(); });
  // Runs whether the box was checked or cleared, and after the flag is stored. The weather is set
  // up for the kind clicked last, so clearing snow still sets up snow.
  edittools::SetUpWeather(ParticleSystem, particlekind::kSnow);
}

void TVortEditor::RainCheckBoxClick() {
  RecordPropertiesChange([this] { Map.Rain = RainCheckBox->isChecked(); });
  edittools::SetUpWeather(ParticleSystem, particlekind::kRain);
}

// Runs on a change of the text; the merge kind joins such changes in a row, so typing a name is
// one undo step. The map holds the author as Windows-1252 bytes, hence the conversion.
void TVortEditor::MapAuthorChange() {
  RecordPropertiesChange([this] { Map.Author = platform::ToWindows1252(MapAuthor->text()); },
                         TMergeKind::AuthorText);
}
