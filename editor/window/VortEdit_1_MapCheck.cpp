// The map check in the main window: the list docked beside the view, its item in the "Karte"
// menu, and the view going to the cell of a finding.

#include "editor/window/VortEdit_1.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_MapCheckPanel.h"
#include "game/Camera.h"
#include "game/FusewickGlobal.h"
#include "game/SceneRenderer.h"
#include "models3ds/FusewickLoad3DS.h"
#include "render/FusewickTextureManager.h"

#include <QMenu>

namespace {

// What the editor has loaded, not what lies on the disk now: that is what the view draws.
TAssetPack LoadedAssets() {
  TAssetNames names;
  if (render::TextureManager) {
    names.Textures = render::TextureManager->Names();
  }
  names.Models = ModelNames;
  return TAssetPack(std::move(names));
}

}  // namespace

void TVortEditor::BuildMapCheckPanel() {
  MapCheckPanel = new TMapCheckPanel(mDocument->Map(), LoadedAssets, this);
  addDockWidget(Qt::LeftDockWidgetArea, MapCheckPanel);
  MapCheckPanel->hide();
  QAction* item = MapCheckPanel->CheckAction();
  Karte1->insertSeparator(QuitSeparator);
  Karte1->insertAction(QuitSeparator, item);
  mCaptions.Add(item, {"Karte &prüfen", "&Check map"});
  mCaptions.Follow(MapCheckPanel, [panel = MapCheckPanel](platform::TLanguage language) {
    panel->SetLanguage(language);
  });
  connect(mDocument, &TMapDocument::MapChanged, MapCheckPanel, &TMapCheckPanel::ScheduleCheck);
  connect(MapCheckPanel, &TMapCheckPanel::CellChosen, this,
          [this](std::int32_t x, std::int32_t z) { ShowCell(x, z); });
}

void TVortEditor::ShowCell(std::int32_t x, std::int32_t z) {
  const TViewCamera centred = CameraCentredOn(
      TViewCamera{CameraDistance, CameraTilt, ScrollX, ScrollZ}, mDocument->MapSize(), x, z);
  ScrollX = centred.ScrollX;
  ScrollZ = centred.ScrollZ;
}

void TVortEditor::DrawMarkedCell() {
  if (const std::optional<TMapCell> cell = MapCheckPanel->MarkedCell()) {
    DrawCellMark(mDocument->Map(), cell->X, cell->Z);
  }
}
