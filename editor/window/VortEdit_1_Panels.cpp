// The panels docked beside the view: placed hidden with their menu items in the "Karte" menu and
// their switches of the view in the "Werkzeuge" menu, their marks drawn over the map, and the view
// going to the cell a panel chose.

#include "editor/window/VortEdit_1.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_Panel.h"
#include "editor/window/VortEdit_ToolBar.h"
#include "game/Camera.h"

#include <QMenu>

#include <utility>

void TVortEditor::BuildPanels() {
  bool firstItem = true;
  for (TEditorPanel* panel : MakePanels({*mDocument, mCaptions, *this, *mTools})) {
    addDockWidget(panel->Area(), panel);
    panel->hide();
    if (QAction* item = panel->ShowAction()) {
      if (std::exchange(firstItem, false)) {
        Karte1->insertSeparator(QuitSeparator);
      }
      Karte1->insertAction(QuitSeparator, item);
    }
    connect(panel, &TEditorPanel::CellChosen, this,
            [this](std::int32_t x, std::int32_t z) { ShowCell(x, z); });
    connect(panel, &TEditorPanel::MarksChanged, this, [this] { InvalidateView(); });
    mToolBar->Menu->addActions(panel->ViewActions());
    mPanels.push_back(panel);
  }
}

void TVortEditor::ShowCell(std::int32_t x, std::int32_t z) {
  TakeCamera(CameraCentredOn(ViewCamera(), mDocument->MapSize(), x, z));
}

void TVortEditor::DrawPanelMarks() const {
  for (const TEditorPanel* panel : mPanels) {
    panel->DrawMarks(mDocument->Map());
  }
}
