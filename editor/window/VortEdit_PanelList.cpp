// The panel list. A new panel is a file that defines its maker: declared here, and listed in its
// place.

#include "editor/window/VortEdit_Panel.h"

TEditorPanel* MakeMapCheckPanel(const TPanelHost& host);
TEditorPanel* MakeFairnessPanel(const TPanelHost& host);
TEditorPanel* MakeConflictPanel(const TPanelHost& host);
TEditorPanel* MakeHistoryPanel(const TPanelHost& host);

std::vector<TEditorPanel*> MakePanels(const TPanelHost& host) {
  // The order of their items in the "Karte" menu.
  std::vector<TEditorPanel*> panels;
  panels.push_back(MakeMapCheckPanel(host));
  panels.push_back(MakeFairnessPanel(host));
  panels.push_back(MakeConflictPanel(host));
  panels.push_back(MakeHistoryPanel(host));
  return panels;
}
