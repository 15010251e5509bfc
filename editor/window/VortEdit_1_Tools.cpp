// The window's side of the tools: the palettes it lends them, the bar, the menu and the status
// bar it builds for them, and the view's pointer turned into the cell the tools work on.

#include "editor/window/VortEdit_1.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_ItemIcons.h"
#include "editor/window/VortEdit_PaletteUse.h"
#include "editor/window/VortEdit_ScatterPopup.h"
#include "editor/window/VortEdit_StatusLine.h"
#include "editor/window/VortEdit_ToolBar.h"
#include "game/FusewickGlobal.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

// The cell the renderer names `name`: names count the cells backwards, z fastest.
std::optional<TCellPos> CellOfSelectionName(std::int32_t size, std::int32_t name) {
  if (size <= 0 || name < 0 || name >= size * size) {
    return std::nullopt;
  }
  return TCellPos{size - 1 - name / size, size - 1 - name % size};
}

// The palettes, as the tools see them.
class TPaletteHost final : public TToolHost {
 public:
  explicit TPaletteHost(TVortEditor& editor) : mEditor(editor) {}

  maptools::TPaint SelectedPaint() const override {
    return {mEditor.SelectedTexture(), static_cast<std::uint8_t>(mEditor.SelectedFieldType())};
  }

  std::string SelectedObject() const override { return mEditor.SelectedObject(); }

  void TakePaint(const maptools::TPaint& paint) override {
    for (int row = 0; row < mEditor.TextureListView->count(); ++row) {
      if (mEditor.TextureCaption(row) == paint.Texture) {
        mEditor.TextureListView->setCurrentRow(row);
        break;
      }
    }
    if (QAbstractButton* item = mEditor.FieldTypeButtons->button(paint.FieldType)) {
      item->setChecked(true);
    }
  }

 private:
  TVortEditor& mEditor;
};

}  // namespace

void TVortEditor::BuildTools() {
  mToolHost = std::make_unique<TPaletteHost>(*this);
  mTools = new TToolManager(*mDocument, *mToolHost, this);
  mToolBar = std::make_unique<TToolBar>(
      *this, *mTools, mCaptions, [this] { FitMap(); }, ItemIcons(AssetFolders()));
  mStatusLine = std::make_unique<TStatusLine>(*this, *mDocument, *mTools, mCaptions);
  mPaletteUse = new TPaletteUse(*this);
  new TScatterPopup(*this);
  // The button shows whether object mode is on.
  Button1->setCheckable(true);
  connect(mTools, &TToolManager::Changed, Button1,
          [this] { Button1->setChecked(mTools->State().ObjectMode); });
  // The pop-up's player under the pointer shows where the start points would go.
  connect(Startpunktplatzieren1, &QMenu::hovered, this, [this](QAction* item) {
    const QAction* const players[] = {Spieler11, Spieler21, Spieler31, Spieler41};
    for (std::size_t index = 0; index < std::size(players); ++index) {
      if (item == players[index]) {
        mTools->ShowStartPoint(static_cast<std::uint8_t>(index + 1), MarkedCell());
      }
    }
  });
  connect(MapPopUp, &QMenu::aboutToHide, this,
          [this] { mTools->ShowStartPoint(mTools->State().Player, std::nullopt); });
}

std::optional<TCellPos> TVortEditor::PointerCell() const {
  return CellOfSelectionName(mDocument->MapSize(), PickedName);
}

std::optional<TCellPos> TVortEditor::MarkedCell() {
  return SelectedField != nullptr ? std::optional(TCellPos{SelectedX, SelectedZ}) : std::nullopt;
}
