/*
 * Builds the main window's tool bar and its matching menu once, in the constructor, and then only
 * reacts to triggers. Each command is an action whose handler calls the tool manager, and whose
 * texts are set by a function registered with the caption table, so a change of language rewrites
 * them in place. Choices that exclude one another share an action group, which moves the tick. The
 * item and symmetry buttons copy their text from elsewhere, so ShowItem and ShowSymmetry refresh
 * them after a choice and after a change of language.
 */
#include "editor/window/VortEdit_ToolBar.h"

#include "editor/document/MapTools.h"
#include "editor/tools/StatusTexts.h"
#include "editor/tools/ToolList.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_Captions.h"
#include "platform/EventGuard.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using platform::TLanguage;
using platform::TText;

namespace {

// The item's text, and its tooltip: what it does, then its shortcut.
void Describe(QAction& action, const QString& text, const QString& hint) {
  // Needs the shortcut to be set already, since the tooltip reads it back from the action. Both
  // values go into one arg call, so a percent sign in the hint is not taken for a placeholder.
  action.setText(text);
  const QString key = action.shortcut().toString(QKeySequence::NativeText);
  action.setToolTip(QStringLiteral("%1 (%2)").arg(hint, key));
}

// An item that runs `handler` when triggered, its errors reported as the event loop's are.
QAction* MakeItem(QObject* parent, const QString& name, const QKeySequence& key,
                  std::function<void()> handler, bool checkable = false) {
  // A parent that is a QActionGroup also takes the action in as a member. The groups here keep
  // Qt's default of one ticked action at a time, so passing the group is all that makes a set of
  // choices exclusive.
  auto* action = new QAction(parent);
  action->setObjectName(name);
  action->setShortcut(key);
  action->setCheckable(checkable);
  // Only the user's click or shortcut emits triggered; setChecked in code does not, so ticks can
  // be set without running the handler. Qt changes the tick before it emits, so a handler that
  // asks isChecked gets the new state.
  QObject::connect(action, &QAction::triggered, action,
                   [handler = std::move(handler)] { platform::RunGuarded(handler); });
  return action;
}

// The item's text and tooltip in the window's language.
void Speak(TCaptionTable& captions, QAction* action, TText text, TText hint) {
  captions.Follow(action, [action, text, hint](TLanguage language) {
    Describe(*action, text.In(language), hint.In(language));
  });
}

}  // namespace

// The Add calls append to the bar and the menu, so their order here is the order on screen.
// Handlers and caption functions capture this object, so it has to stay alive at the same address
// as long as the actions can fire.
TToolBar::TToolBar(QMainWindow& window, TToolManager& tools, TCaptionTable& captions,
                   std::function<void()> fitMap, std::vector<QIcon> itemIcons)
    : mWindow(window), mTools(tools), mCaptions(captions) {
  Bar = window.addToolBar(QStringLiteral("Werkzeuge"));
  Bar->setObjectName(QStringLiteral("ToolBar"));
  Bar->setMovable(false);
  Bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // After the existing menus, so the language table finds those where it always did.
  Menu = window.menuBar()->addMenu(QStringLiteral("&Werkzeuge"));
  Menu->setObjectName(QStringLiteral("Werkzeuge1"));
  captions.Follow(Menu, [this](TLanguage language) {
    Menu->setTitle(TText{"Werkzeuge", "Tools"}.In(language));
    Bar->setWindowTitle(Menu->title());
  });
  AddTools();
  AddItems(std::move(itemIcons));
  AddBrushSizes();
  AddClipboard();
  AddSymmetry();
  AddView(std::move(fitMap));
}

void TToolBar::AddTools() {
  auto* group = new QActionGroup(Bar);
  // The handler keeps a raw pointer to the tool and the caption function a reference to its info,
  // so the manager's tools must outlive these actions.
  for (const std::unique_ptr<TTool>& tool : mTools.BarTools()) {
    const TToolInfo& info = tool->Info();
    QAction* action = MakeItem(
        group, QString::fromUtf8(info.Id), info.Key,
        [this, chosen = tool.get()] { mTools.Choose(*chosen); }, true);
    action->setChecked(&mTools.Chosen() == tool.get());
    mCaptions.Follow(action, [action, &info](TLanguage language) {
      const QString name = info.Name.In(language);
      Describe(*action, name, name + QStringLiteral(": ") + info.Hint.In(language));
    });
    Menu->addAction(action);
    Bar->addAction(action);
    ToolActions.push_back(action);
  }
  Menu->addSeparator();
  Bar->addSeparator();
}

void TToolBar::AddItems(std::vector<QIcon> icons) {
  ItemMenu = Menu->addMenu(QStringLiteral("Gegenstände"));
  ItemMenu->setObjectName(QStringLiteral("ItemMenu"));
  auto* group = new QActionGroup(Bar);
  for (std::size_t i = 0; i < std::size(statustexts::kItemChoices); ++i) {
    const std::uint8_t item = statustexts::kItemChoices[i];
    // The object name carries the item's own number, not its place in the list: item 7 would be
    // "Item7" wherever it stands.
    QAction* action = MakeItem(
        group, QStringLiteral("Item%1").arg(item), QKeySequence(),
        [this, item] {
          // The click was on an item, not on the item tool, so the tool's tick is moved here by
          // hand. ShowItem comes last and finds the new item already ticked by the group.
          mTools.ChooseItem(item);
          for (QAction* tool : ToolActions) {
            tool->setChecked(tool->objectName() == QLatin1String(kItemToolId));
          }
          ShowItem();
        },
        true);
    // The icons pair with the choices by index. A list that is too short leaves the remaining
    // items with an empty icon, and they still show their text.
    action->setIcon(i < icons.size() ? icons[i] : QIcon());
    action->setChecked(item == mTools.State().Item);
    mCaptions.Follow(action, [action, item](TLanguage language) {
      const QString name = statustexts::ItemName(item, language);
      Describe(*action, name, name);
    });
    ItemMenu->addAction(action);
    ItemActions.push_back(action);
  }
  ItemButton = new QToolButton(Bar);
  ItemButton->setObjectName(QStringLiteral("ItemButton"));
  ItemButton->setMenu(ItemMenu);
  ItemButton->setPopupMode(QToolButton::InstantPopup);
  ItemButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // ShowItem copies the text of the ticked item, so this relies on the items' own captions,
  // registered above, being in the new language by then.
  mCaptions.Follow(ItemButton, [this](TLanguage language) {
    ItemMenu->setTitle(TText{"Gegenstände", "Items"}.In(language));
    ItemButton->setToolTip(
        TText{"wählt den Gegenstand des Gegenstand-Werkzeugs", "chooses the item tool's item"}.In(
            language));
    ShowItem();
  });
  Bar->addWidget(ItemButton);
  Menu->addSeparator();
  Bar->addSeparator();
}

// Reads the ticks rather than the manager's state. The group allows one ticked item at most; with
// none ticked the button keeps what it showed before.
void TToolBar::ShowItem() {
  for (QAction* action : ItemActions) {
    if (action->isChecked()) {
      ItemButton->setIcon(action->icon());
      ItemButton->setText(action->text());
    }
  }
}

void TToolBar::AddBrushSizes() {
  const QKeySequence keys[] = {QKeySequence(Qt::Key_1), QKeySequence(Qt::Key_3),
                               QKeySequence(Qt::Key_5)};
  // Keys and sizes pair by position, so a size added without a key stops the build. The check
  // covers the count only; the order has to be kept by hand.
  static_assert(std::size(keys) == std::size(maptools::kBrushSizes));
  auto* group = new QActionGroup(Bar);
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    const std::int32_t size = maptools::kBrushSizes[i];
    QAction* action = MakeItem(
        group, QStringLiteral("BrushSize%1").arg(size), keys[i],
        [this, size] { mTools.SetBrushSize(size); }, true);
    action->setChecked(size == mTools.State().BrushSize);
    // The bar is short of room; the menu says what the numbers are.
    mCaptions.Follow(action, [action, size](TLanguage language) {
      // One arg call replaces every %1, so a size of 3 gives "Brush 3 × 3".
      const QString text = TText{"Pinsel %1 × %1", "Brush %1 × %1"}.In(language).arg(size);
      Describe(*action, text, text);
      action->setIconText(QStringLiteral("%1 × %1").arg(size));
    });
    Menu->addAction(action);
    Bar->addAction(action);
    SizeActions.push_back(action);
  }
  Menu->addSeparator();
  Bar->addSeparator();
}

void TToolBar::AddClipboard() {
  // Takes the member pointer by reference and fills it in. These actions belong to the window and
  // go into the menu only, which is enough for their shortcuts to work.
  const auto add = [this](QAction*& action, const char* name, const QKeySequence& key, TText text,
                          TText hint, std::function<void()> handler) {
    action = MakeItem(&mWindow, QString::fromUtf8(name), key, std::move(handler));
    Speak(mCaptions, action, text, hint);
    Menu->addAction(action);
  };
  add(CopyAction, "CopyAction", QKeySequence(Qt::CTRL | Qt::Key_C), {"Kopieren", "Copy"},
      {"kopiert die Auswahl", "copies the selection"}, [this] { mTools.Copy(); });
  add(CutAction, "CutAction", QKeySequence(Qt::CTRL | Qt::Key_X), {"Ausschneiden", "Cut"},
      {"kopiert die Auswahl und leert ihre Felder", "copies the selection and empties its cells"},
      [this] { mTools.Cut(); });
  // Pasting is a tool with its own id, key and texts, so they are taken from its info instead of
  // being repeated here. It is started through StartPaste and is not checkable, so it stays out of
  // the bar's tool group.
  const TToolInfo& paste = mTools.PasteTool().Info();
  add(PasteAction, paste.Id, paste.Key, paste.Name, paste.Hint, [this] { mTools.StartPaste(); });
  add(RotateAction, "RotateAction", QKeySequence(Qt::Key_R), {"Kopie drehen", "Rotate copy"},
      {"dreht die Kopie um eine Vierteldrehung", "turns the copy a quarter turn"},
      [this] { mTools.RotateClipboard(); });
  add(FlipAction, "FlipAction", QKeySequence(Qt::Key_F), {"Kopie spiegeln", "Flip copy"},
      {"spiegelt die Kopie links/rechts", "mirrors the copy left/right"},
      [this] { mTools.FlipClipboard(); });
  Menu->addSeparator();
}

void TToolBar::AddSymmetry() {
  SymmetryMenu = Menu->addMenu(QStringLiteral("Symmetrie"));
  SymmetryMenu->setObjectName(QStringLiteral("SymmetryMenu"));
  auto* group = new QActionGroup(Bar);
  for (std::size_t i = 0; i < SymmetryActions.size(); ++i) {
    const TSymmetry symmetry = kSymmetries[i];
    // The digit keys have consecutive codes, so entry 0 gets Alt+0 and entry 2 gets Alt+2. This
    // holds for the first ten entries; past 9 the sum is no longer a digit key.
    QAction* action = MakeItem(
        group, QStringLiteral("Symmetry%1").arg(i),
        QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_0 + i)),
        [this, symmetry] {
          // The manager has to be told first, because ShowSymmetry reads the symmetry back from
          // it.
          mTools.SetSymmetry(symmetry);
          ShowSymmetry();
        },
        true);
    action->setChecked(symmetry == mTools.State().Symmetry);
    mCaptions.Follow(action, [action, symmetry](TLanguage language) {
      const QString name = statustexts::SymmetryName(symmetry, language);
      Describe(*action, name, name);
    });
    SymmetryMenu->addAction(action);
    SymmetryActions[i] = action;
  }
  SymmetryButton = new QToolButton(Bar);
  SymmetryButton->setObjectName(QStringLiteral("SymmetryButton"));
  SymmetryButton->setMenu(SymmetryMenu);
  SymmetryButton->setPopupMode(QToolButton::InstantPopup);
  // The button's text starts with the menu's title, so the title is set before ShowSymmetry runs.
  mCaptions.Follow(SymmetryButton, [this](TLanguage language) {
    SymmetryMenu->setTitle(TText{"Symmetrie", "Symmetry"}.In(language));
    SymmetryButton->setToolTip(TText{"wiederholt jede Änderung auf den symmetrischen Feldern",
                                     "repeats every change on the symmetric cells"}
                                   .In(language));
    ShowSymmetry();
  });
  Bar->addSeparator();
  Bar->addWidget(SymmetryButton);
  Menu->addSeparator();
  Bar->addSeparator();
}

// Also runs from a click, where no language is passed in, so it asks the caption table for the
// current one.
void TToolBar::ShowSymmetry() {
  SymmetryButton->setText(SymmetryMenu->title() + QStringLiteral(": ") +
                          statustexts::SymmetryName(mTools.State().Symmetry, mCaptions.Language()));
}

void TToolBar::AddView(std::function<void()> fitMap) {
  FitMapAction = MakeItem(&mWindow, QStringLiteral("FitMapAction"),
                          QKeySequence(Qt::CTRL | Qt::Key_Home), std::move(fitMap));
  Speak(mCaptions, FitMapAction, {"Karte einpassen", "Fit map"},
        {"zeigt die ganze Karte; Strg+Mausrad zoomt zum Zeiger",
         "shows the whole map; Ctrl+wheel zooms towards the pointer"});
  // The handler reads the GridAction member when it fires, long after this assignment, and passes
  // on the tick as Qt has just changed it.
  GridAction = MakeItem(
      &mWindow, QStringLiteral("GridAction"), QKeySequence(Qt::Key_G),
      [this] { mTools.SetGrid(GridAction->isChecked()); }, true);
  Speak(mCaptions, GridAction, {"Raster", "Grid"},
        {"zeigt die Umrisse der Felder", "shows the outlines of the cells"});
  Menu->addActions({FitMapAction, GridAction});
  Bar->addActions({FitMapAction, GridAction});
  CancelAction = MakeItem(&mWindow, QStringLiteral("CancelAction"), QKeySequence(Qt::Key_Escape),
                          [this] { mTools.Cancel(); });
  // A shortcut works only while its action belongs to some widget. Cancel is in neither the menu
  // nor the bar, so without this line Escape would do nothing.
  mWindow.addAction(CancelAction);
}
