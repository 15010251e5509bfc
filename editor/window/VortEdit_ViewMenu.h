#pragma once

// The "Ansicht" menu: the top-down view, the turns and north, and the field-type overlay, each
// with its key. Every text is the caption table's, so it follows the language.

class QAction;
class QMenu;
class TCaptionTable;
class TVortEditor;

class TViewMenu {
 public:
  // The menu goes after the window's menus; its items act on `editor`'s view.
  TViewMenu(TVortEditor& editor, TCaptionTable& captions);

  // Controls; the window owns them.
  QMenu* Menu = nullptr;
  QAction* TopDownAction = nullptr;     // D, checkable
  QAction* NorthAction = nullptr;       // N
  QAction* TurnLeftAction = nullptr;    // Q: a quarter turn
  QAction* TurnRightAction = nullptr;   // E
  QAction* NudgeLeftAction = nullptr;   // Shift+Q: a small turn
  QAction* NudgeRightAction = nullptr;  // Shift+E
  QAction* FieldTypesAction = nullptr;  // F6, checkable

 private:
  TVortEditor& mEditor;
};
