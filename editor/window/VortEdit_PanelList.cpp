// The panel list. A new panel is a file that defines its maker, declared and listed here.

#include "editor/window/VortEdit_Panel.h"

TEditorPanel* MakeMapCheckPanel(const TPanelHost& host);

std::vector<TEditorPanel*> MakePanels(const TPanelHost& host) {
  using TPanelMaker = TEditorPanel* (*)(const TPanelHost&);
  const TPanelMaker makers[] = {MakeMapCheckPanel};
  std::vector<TEditorPanel*> panels;
  for (const TPanelMaker make : makers) {
    panels.push_back(make(host));
  }
  return panels;
}
