/*
 * Runs the configuration dialog: it loads the settings into widgets and members, lets the player
 * change them, and writes them back on OK. Options stay in their widgets until then, while keys
 * and joysticks go straight into PlayerControls, from which the controls page is redrawn for the
 * chosen player. A key button arms KeyCapture, and an application-wide event filter hands it the
 * next key-down before a widget sees it. Until OK, changes live only in memory.
 */
#include "config/VortConfig1.h"

#include "platform/Codepage.h"
#include "platform/EventGuard.h"
#include "platform/KeyboardLayout.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/PathNames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The language box's items.
constexpr int kGermanItem = 0;
// Both numbers must equal the button ids in LanguageItems, since FormCreate finds the button by
// them and Button1Click compares the checked id.
constexpr int kEnglishItem = 1;
// A key name that more than one action or player uses.
const QColor kSharedKeyColour(190, 70, 0);

// Asks for the selection and not for the current row, because a Qt list can have a current row
// while nothing is selected. Gives -1 in that case.
int SelectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

// Qt lets Ctrl+click and Ctrl+Space take the selection of a single-selection list away, which
// the lists of this dialog cannot show as a value: a list that had a selection keeps one.
void KeepOneSelected(QListWidget* list) {
  QObject::connect(
      list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
      [list](const QItemSelection& selected, const QItemSelection& deselected) {
        // Acts only when a row was taken away, none came in its place and none is left. A normal
        // move from one row to another brings a new selection and returns here.
        if (!selected.isEmpty() || deselected.isEmpty() || list->selectionModel()->hasSelection()) {
          return;
        }
        const QModelIndex last = deselected.indexes().value(0);
        if (last.isValid()) {
          // Selecting raises selectionChanged again, this time with a newly selected row, so the
          // nested call returns at the first test and there is no endless loop.
          list->selectionModel()->select(last, QItemSelectionModel::Select);
        }
      });
}

// Any negative row means that no row fits the stored value; the list then shows no selection
// instead of a wrong one.
void SelectRow(QListWidget* list, int row) {
  if (row >= 0) {
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(row));
  } else {
    list->clearSelection();
  }
}

// Keeps Qt's view of the key together with the native codes. The scan code is used twice: as it
// is, and for the symbol that LayoutKeySym finds for it.
platform::KeyStroke StrokeOf(const QKeyEvent& event) {
  return platform::KeyStroke{event.key(), event.modifiers(), event.nativeScanCode(),
                             event.nativeVirtualKey(),
                             platform::LayoutKeySym(event.nativeScanCode())};
}

}  // namespace

TForm1::TForm1(std::string iniFile, DisplayModeSource displayModes, QWidget* parent)
    : QWidget(parent), mIniFile(std::move(iniFile)), mDisplayModes(std::move(displayModes)) {
  // The widget pointers are null until the layout is built, and ConnectEvents uses them, so this
  // must come first. FormCreate comes last because it fills the finished widgets.
  BuildLayout();
  ConnectEvents();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  QString unreadable;
  const TConfigSettings settings = ReadConfigFile(mIniFile, &unreadable);
  if (!unreadable.isEmpty()) {
    // Otherwise the dialog would show defaults as if they were the player's settings.
    platform::ShowMessage(QStringLiteral("%1 cannot be read: %2 \u2014 OK will not write over it")
                              .arg(platform::PathText(mIniFile), unreadable),
                          windowTitle());
  }
  LanguageItems->button(platform::Pick(settings.language, kGermanItem, kEnglishItem))
      ->setChecked(true);
  PlayerControls = settings.PlayerControls;
  // Turns the depth into its row: 24 is entry 1 of kDepthEntryBits. An empty depth equals no
  // entry, so the row stays -1.
  int depthRow = -1;
  for (size_t i = 0; i < kDepthEntryBits.size(); ++i) {
    if (settings.zdepth == kDepthEntryBits[i]) {
      depthRow = static_cast<int>(i);
    }
  }
  SelectRow(ZDepthList, depthRow);
  // Must be set before ListDisplayModes, which looks for this mode among the lines. In the same
  // way PlayerControls has to be filled before ShowPlayerControls.
  SavedDisplayMode = settings.displayMode;
  UseShadows->setChecked(settings.shadows);
  UseTruform->setChecked(settings.usetruform);
  ListDisplayModes();
  ShowPlayerControls();
}

void TForm1::ListDisplayModes() {
  // The widget and the vector are emptied together before the modes are fetched, so that a row
  // never points at an entry of an older list, even if the source throws.
  DisplayModes->clear();
  DisplayModeList.clear();
  const TDisplayModeListing listing = BuildDisplayModeList(mDisplayModes(), SavedDisplayMode);
  DisplayModeList = listing.entries;
  for (const std::string& line : listing.lines) {
    DisplayModes->addItem(QString::fromStdString(line));
  }
  SelectRow(DisplayModes, listing.selected);
}

// Redraws the controls page from the stored record of the chosen player. It is the common last
// step after a change of player, a captured key or a cleared key, and it also replaces a "Press
// Key" text with the stored name.
void TForm1::ShowPlayerControls() {
  const int p = PlayerIndex->currentIndex();
  // The combo box gives -1 when no player is chosen, which must not become an array index.
  if (p < 0 || p >= kPlayerCount) {
    return;
  }
  const TPlayerControls& player = PlayerControls[static_cast<size_t>(p)];
  LeftKey->setText(platform::FromWindows1252(player.name_left));
  RightKey->setText(platform::FromWindows1252(player.name_right));
  UpKey->setText(platform::FromWindows1252(player.name_up));
  DownKey->setText(platform::FromWindows1252(player.name_down));
  DropKey->setText(platform::FromWindows1252(player.name_drop));
  MarkSharedKeys(p);
  ShowJoystick(player);
}

// Collects the pointers anew at each call, so it gives usable rows only after the layout is built.
std::vector<TForm1::TKeyRow> TForm1::KeyRows() const {
  return {{TKeyAction::Left, Button2, LeftKey},
          {TKeyAction::Right, Button3, RightKey},
          {TKeyAction::Up, Button4, UpKey},
          {TKeyAction::Down, Button5, DownKey},
          {TKeyAction::Drop, Button6, DropKey}};
}

// All five rows are checked again, because a change to one key can create or end a clash on
// another row.
void TForm1::MarkSharedKeys(int player) {
  for (const TKeyRow& row : KeyRows()) {
    const std::vector<TKeyUse> uses = SharedKeyUses(PlayerControls, player, row.action);
    // Starting from the parent's palette drops the colour of an earlier clash; the label's own
    // palette would keep it.
    QPalette palette = row.keyText->parentWidget()->palette();
    if (!uses.empty()) {
      palette.setColor(QPalette::WindowText, kSharedKeyColour);
    }
    row.keyText->setPalette(palette);
    // Without a clash the text is empty, which removes an earlier tip.
    row.keyText->setToolTip(QString::fromStdString(SharedKeyTip(uses)));
  }
}

void TForm1::OfferNoKey(QPushButton* button, TKeyAction action) {
  button->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(button, &QWidget::customContextMenuRequested, this, [this, button, action](QPoint at) {
    QMenu menu(this);
    const QAction* noKey = menu.addAction(QStringLiteral("no key"));
    // Closing the menu without a choice gives a null action, which differs from noKey and so ends
    // here.
    if (menu.exec(button->mapToGlobal(at)) != noKey) {
      return;
    }
    // The player is looked up when the entry is chosen, not when the menu is connected, so one
    // connection per button serves all players.
    const int p = PlayerIndex->currentIndex();
    if (p < 0 || p >= kPlayerCount) {
      return;
    }
    TPlayerControls& player = PlayerControls[static_cast<size_t>(p)];
    // A wait for this very key ends with it.
    if (KeyCapture.KeyCodeTarget() == KeyFieldsOf(player, action).code) {
      // Without this the next key-down would fill the field that is cleared below. The target
      // outlives a finished capture, so this may also run when no wait is on; it then changes
      // nothing.
      KeyCapture.Disarm();
    }
    ClearKey(player, action);
    ShowPlayerControls();
  });
}

// The box index is the joystick number itself, with 0 for none. A stored number beyond the last
// item shows as an empty box, and the record keeps its number.
void TForm1::ShowJoystick(const TPlayerControls& player) {
  const bool known = player.joystick >= 0 && player.joystick < Joystick->count();
  Joystick->setCurrentIndex(known ? player.joystick : -1);
}

void TForm1::PlayerIndexChange() { ShowPlayerControls(); }

void TForm1::JoystickChange() {
  const int j = Joystick->currentIndex();
  const int p = PlayerIndex->currentIndex();
  if (j < 0 || p < 0 || p >= kPlayerCount) {
    return;
  }
  // JoystickHolder gives 0 for a free joystick, which counts as false. If player 2 picks joystick
  // 3 while player 1 holds it, holder is 1, the message names both numbers and nothing is stored.
  if (const int holder = JoystickHolder(PlayerControls, p, j)) {
    platform::ShowMessage(QString::fromStdString(JoystickTakenMessage(j, holder)), windowTitle());
    // The box shows what is stored, not the refused entry.
    ShowJoystick(PlayerControls[static_cast<size_t>(p)]);
    return;
  }
  PlayerControls[static_cast<size_t>(p)].joystick = j;
}

// Builds a complete record from the widgets and members, so that WriteConfigFile gets a value for
// each setting and not only for the changed ones.
void TForm1::Button1Click() {
  TConfigSettings settings;
  settings.language =
      LanguageItems->checkedId() == kEnglishItem ? TLanguage::English : TLanguage::German;
  settings.PlayerControls = PlayerControls;
  settings.shadows = UseShadows->isChecked();
  settings.usetruform = UseTruform->isChecked();
  const int depthRow = SelectedRow(ZDepthList);
  if (depthRow < 0) {
    settings.zdepth = std::nullopt;  // no entry selected: the key is not written
  } else {
    settings.zdepth = kDepthEntryBits[static_cast<size_t>(depthRow)];
  }
  // With no line selected the mode read at start is kept.
  const int modeRow = SelectedRow(DisplayModes);
  // The row is checked against the vector as well, since the entry is fetched by the line's index.
  settings.displayMode = modeRow >= 0 && modeRow < static_cast<int>(DisplayModeList.size())
                             ? SavedModeOf(DisplayModeList[static_cast<size_t>(modeRow)])
                             : SavedDisplayMode;
  // Must come before close(): an exception from the write skips the closing, and the player's
  // changes stay on screen.
  WriteConfigFile(mIniFile, settings);
  close();
}

void TForm1::WaitForKey(TKeyAction action, QLabel* keyText) {
  const int p = PlayerIndex->currentIndex();
  if (p < 0 || p >= kPlayerCount) {
    return;
  }
  keyText->setText(QStringLiteral("Press Key"));
  // Armed on the record of the player chosen now. The pointers stay good because PlayerControls is
  // a fixed array in the dialog, and the key goes to this player even if another one is chosen
  // before it is pressed.
  KeyCapture.Arm(PlayerControls[static_cast<size_t>(p)], action);
}

void TForm1::Button2Click() { WaitForKey(TKeyAction::Left, LeftKey); }
void TForm1::Button3Click() { WaitForKey(TKeyAction::Right, RightKey); }
void TForm1::Button4Click() { WaitForKey(TKeyAction::Up, UpKey); }
void TForm1::Button5Click() { WaitForKey(TKeyAction::Down, DownKey); }
void TForm1::Button6Click() { WaitForKey(TKeyAction::Drop, DropKey); }

// Gets each event of the application, so the cheap tests come first: without a wait for a key,
// everything passes untouched. A result of true keeps the event from its receiver.
bool TForm1::ApplicationEvents1Message(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) ||
      !KeyCapture.WaitingForKey()) {
    return false;
  }
  // Only keys meant for this dialog; a message box it opens keeps its keys.
  const auto* target = qobject_cast<QWidget*>(receiver);
  // isAncestorOf holds only within one window, so a message box is left out although the dialog
  // may be its parent. Receivers that are no widgets, such as the window object Qt sends a key to
  // first, fail the cast.
  if (target == nullptr || (target != this && !isAncestorOf(target))) {
    return false;
  }
  // The cast is valid because both event types let through above are carried by QKeyEvent.
  const platform::KeyStroke stroke = StrokeOf(*static_cast<QKeyEvent*>(event));
  if (type == QEvent::ShortcutOverride) {
    // Claim the key so that no shortcut takes it and it arrives as a key-down.
    const bool wanted = !platform::IsSystemKey(stroke);
    if (wanted) {
      event->accept();
    }
    // The wait goes on after a claimed override; the key is stored only when it comes again as a
    // KeyPress.
    return wanted;
  }
  // A system key is refused here and goes on to its receiver, while the wait stays on.
  if (!KeyCapture.OfferKeyDown(stroke)) {
    return false;
  }
  // Shows the new key name in place of "Press Key" and marks the clashes anew, as the key may now
  // serve several actions.
  ShowPlayerControls();
  return true;
}

void TForm1::ConnectEvents() {
  // The filter object belongs to the dialog and calls back into it, so it must not outlive the
  // dialog; the unique_ptr member sees to that.
  ApplicationEvents1 =
      std::make_unique<TApplicationEvents>([this](QObject* receiver, QEvent* event) {
        return ApplicationEvents1Message(receiver, event);
      });
  const auto bind = [this](QPushButton* button, void (TForm1::*handler)()) {
    // The handlers run inside RunGuarded because they can throw, as Button1Click does when a key
    // can't be written, and Qt doesn't support exceptions that leave a slot.
    connect(button, &QPushButton::clicked, this,
            [this, handler] { platform::RunGuarded([&] { (this->*handler)(); }); });
  };
  bind(Button1, &TForm1::Button1Click);
  bind(Button2, &TForm1::Button2Click);
  bind(Button3, &TForm1::Button3Click);
  bind(Button4, &TForm1::Button4Click);
  bind(Button5, &TForm1::Button5Click);
  bind(Button6, &TForm1::Button6Click);
  for (const TKeyRow& row : KeyRows()) {
    OfferNoKey(row.button, row.action);
  }
  // Connected while the lists have no selection yet. A list that starts without a fitting row
  // stays that way until the player picks one.
  KeepOneSelected(DisplayModes);
  KeepOneSelected(ZDepthList);
  // "activated" comes from the user only, as the change events of the form library do.
  connect(PlayerIndex, &QComboBox::activated, this,
          [this] { platform::RunGuarded([this] { PlayerIndexChange(); }); });
  connect(Joystick, &QComboBox::activated, this,
          [this] { platform::RunGuarded([this] { JoystickChange(); }); });
}
