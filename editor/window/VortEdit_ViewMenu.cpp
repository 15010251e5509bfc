/*
 * Builds the view menu, whose items call the editor to switch or turn its view. Control runs both
 * ways: a triggered item calls the editor, and the editor's ViewChanged signal sets the two ticks
 * from its actual state, so they stay right when the view is changed by other means. Texts come
 * from functions registered with the caption table.
 */
#include "editor/window/VortEdit_ViewMenu.h"

#include "editor/window/VortEdit_1.h"
#include "editor/window/VortEdit_Captions.h"
#include "platform/EventGuard.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <utility>

using platform::TLanguage;
using platform::TText;

namespace {

// A small turn of the keys, for a look round a corner without leaving the quarters for long.
constexpr float kNudge = 15.0f;

// Appends the new item to the menu, so the order of the calls is the order of the items.
QAction* MakeItem(QMenu* menu, TCaptionTable& captions, const char* name, const QKeySequence& key,
                  TText text, std::function<void()> handler, bool checkable = false) {
  auto* action = new QAction(menu);
  action->setObjectName(QString::fromUtf8(name));
  action->setShortcut(key);
  action->setCheckable(checkable);
  QObject::connect(action, &QAction::triggered, action,
                   [handler = std::move(handler)] { platform::RunGuarded(handler); });
  captions.Follow(action,
                  [action, text](TLanguage language) { action->setText(text.In(language)); });
  menu->addAction(action);
  return action;
}

}  // namespace

// The item handlers capture this object and look up its members when they fire, so it must stay in
// place while the menu lives.
TViewMenu::TViewMenu(TVortEditor& editor, TCaptionTable& captions) : mEditor(editor) {
  Menu = editor.menuBar()->addMenu(QStringLiteral("&Ansicht"));
  Menu->setObjectName(QStringLiteral("Ansicht1"));
  captions.Follow(Menu, [this](TLanguage language) {
    Menu->setTitle(TText{"&Ansicht", "&View"}.In(language));
  });
  TopDownAction = MakeItem(
      Menu, captions, "TopDownAction", QKeySequence(Qt::Key_D), {"&Draufsicht", "&Top-down view"},
      [this] { mEditor.SetTopDown(TopDownAction->isChecked()); }, true);
  Menu->addSeparator();
  NorthAction = MakeItem(Menu, captions, "NorthAction", QKeySequence(Qt::Key_N),
                         {"Nach &Norden", "Face &north"}, [this] { mEditor.FaceNorth(); });
  TurnLeftAction = MakeItem(Menu, captions, "TurnLeftAction", QKeySequence(Qt::Key_Q),
                            {"&Links drehen (90°)", "Turn &left (90°)"},
                            [this] { mEditor.TurnViewQuarter(false); });
  TurnRightAction = MakeItem(Menu, captions, "TurnRightAction", QKeySequence(Qt::Key_E),
                             {"&Rechts drehen (90°)", "Turn &right (90°)"},
                             [this] { mEditor.TurnViewQuarter(true); });
  // The sign gives the direction, negative for left. Six nudges of 15 degrees make one quarter
  // turn. The captions spell out the 15, so they have to change together with kNudge.
  NudgeLeftAction = MakeItem(Menu, captions, "NudgeLeftAction", QKeySequence(Qt::SHIFT | Qt::Key_Q),
                             {"Etwas links drehen (15°)", "Turn a little left (15°)"},
                             [this] { mEditor.TurnView(-kNudge); });
  NudgeRightAction =
      MakeItem(Menu, captions, "NudgeRightAction", QKeySequence(Qt::SHIFT | Qt::Key_E),
               {"Etwas rechts drehen (15°)", "Turn a little right (15°)"},
               [this] { mEditor.TurnView(kNudge); });
  Menu->addSeparator();
  FieldTypesAction = MakeItem(
      Menu, captions, "FieldTypesAction", QKeySequence(Qt::Key_F6), {"&Feldtypen", "&Field types"},
      [this] { mEditor.SetFieldTypesShown(FieldTypesAction->isChecked()); }, true);
  // setChecked does not emit triggered, so updating the ticks here does not call the editor again
  // and cannot start a loop.
  QObject::connect(&editor, &TVortEditor::ViewChanged, Menu, [this] {
    TopDownAction->setChecked(mEditor.TopDown());
    FieldTypesAction->setChecked(mEditor.FieldTypesShown());
  });
}
