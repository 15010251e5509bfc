/*
 * Answers three questions about a palette entry or field type, each passed around as a TChoice:
 * how many cells use it, which cells those are, and what replaces it. The counts sit in one cache,
 * which a change of the map's cells or size empties and the next call of UseOf fills again; the
 * tips and the replace dialog read it there, as do TextureUse and ObjectUse. Menu commands build
 * their choice when triggered, not when the menus are made. The constructor reaches into the
 * editor's document, lists, buttons and texture menu, so all of these must exist before it runs.
 */
#include "editor/window/VortEdit_PaletteUse.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/StatusTexts.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_1.h"
#include "editor/window/VortEdit_ChoiceDialog.h"
#include "editor/window/VortEdit_PaletteSearch.h"
#include "platform/Codepage.h"
#include "platform/EventGuard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QToolTip>

using celluse::TChoice;
using celluse::TPart;
using platform::TText;

namespace {

// Reads the entry's stored bytes instead of its caption, so that comparing and counting do not
// depend on how the name is displayed.
std::string ItemBytes(const QListWidgetItem& item) {
  return item.data(Qt::UserRole).toByteArray().toStdString();
}

QAction* MakeItem(QMenu* menu, const char* name, TCaptionTable& captions, TText text) {
  QAction* action = menu->addAction(text.In(captions.Language()));
  action->setObjectName(QString::fromLatin1(name));
  captions.Add(action, text);
  return action;
}

}  // namespace

TPaletteUse::TPaletteUse(TVortEditor& editor) : QObject(&editor), mEditor(editor) {
  connect(&editor.Document(), &TMapDocument::MapChanged, this, [this](const TMapChange& change) {
    // The counts depend on nothing but the cells, so other changes keep them. They are dropped
    // before the searches are told, so that a sort that follows counts the changed map.
    if (change.Cells || change.Size) {
      mCounts.reset();
      mEditor.TextureSearch->UseChanged();
      mEditor.ObjectSearch->UseChanged();
    }
  });
  BuildTextureItems();
  BuildObjectMenu();
  BuildFieldTypeMenu();
  // A list's tip events arrive at its viewport, not at the list itself. Their positions are then
  // in viewport coordinates, which is what itemAt expects in eventFilter.
  mEditor.TextureListView->viewport()->installEventFilter(this);
  mEditor.ObjectList->viewport()->installEventFilter(this);
  for (QAbstractButton* button : mEditor.FieldTypeButtons->buttons()) {
    button->installEventFilter(this);
  }
}

std::size_t TPaletteUse::UseOf(const TChoice& choice) {
  if (!mCounts) {
    mCounts.emplace(mEditor.Document().Map());
  }
  return mCounts->Of(choice);
}

std::size_t TPaletteUse::TextureUse(const QListWidgetItem& item) {
  return UseOf(TChoice::Texture(ItemBytes(item)));
}

std::size_t TPaletteUse::ObjectUse(const QListWidgetItem& item) {
  return UseOf(TChoice::Object(ItemBytes(item)));
}

void TPaletteUse::BuildTextureItems() {
  TCaptionTable& captions = mEditor.Captions();
  QMenu* menu = mEditor.TexturePopUp;
  menu->addSeparator();
  // Called when an action fires, so the command takes the texture selected at that moment, not the
  // one selected while the menu was built.
  const auto texture = [this] { return TChoice::Texture(mEditor.SelectedTexture()); };
  QAction* select =
      MakeItem(menu, "SelectAllTexture", captions,
               {"Alle Zellen mit dieser Textur auswählen", "Select all cells with this texture"});
  QAction* replace =
      MakeItem(menu, "ReplaceTexture", captions,
               {"Diese Textur überall ersetzen …", "Replace this texture everywhere …"});
  // An exception must not pass from a slot into Qt's event loop, so each command runs inside
  // RunGuarded.
  connect(select, &QAction::triggered, this,
          [this, texture] { platform::RunGuarded([&] { SelectAll(texture()); }); });
  connect(replace, &QAction::triggered, this,
          [this, texture] { platform::RunGuarded([&] { ReplaceEverywhere(texture()); }); });
}

void TPaletteUse::BuildObjectMenu() {
  TCaptionTable& captions = mEditor.Captions();
  QListWidget* list = mEditor.ObjectList;
  auto* menu = new QMenu(list);
  menu->setObjectName(QStringLiteral("ObjectPopUp"));
  const auto object = [this] { return TChoice::Object(mEditor.SelectedObject()); };
  QAction* select =
      MakeItem(menu, "SelectAllObject", captions,
               {"Alle Zellen mit diesem Objekt auswählen", "Select all cells with this object"});
  QAction* replace =
      MakeItem(menu, "ReplaceObject", captions,
               {"Dieses Objekt überall ersetzen …", "Replace this object everywhere …"});
  connect(select, &QAction::triggered, this,
          [this, object] { platform::RunGuarded([&] { SelectAll(object()); }); });
  connect(replace, &QAction::triggered, this,
          [this, object] { platform::RunGuarded([&] { ReplaceEverywhere(object()); }); });
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  // The position is in viewport coordinates, hence the mapping through the viewport. Over the
  // empty part of the list no menu opens.
  connect(list, &QWidget::customContextMenuRequested, this, [list, menu](const QPoint& position) {
    if (list->itemAt(position) != nullptr) {
      menu->popup(list->viewport()->mapToGlobal(position));
    }
  });
}

void TPaletteUse::BuildFieldTypeMenu() {
  TCaptionTable& captions = mEditor.Captions();
  auto* menu = new QMenu(mEditor.FieldTypeRadio);
  menu->setObjectName(QStringLiteral("FieldTypePopUp"));
  const auto field = [this] { return TChoice::Field(mMenuFieldType); };
  QAction* select =
      MakeItem(menu, "SelectAllFieldType", captions,
               {"Alle Zellen dieses Feldtyps auswählen", "Select all cells of this field type"});
  QAction* replace =
      MakeItem(menu, "ReplaceFieldType", captions,
               {"Diesen Feldtyp überall ersetzen …", "Replace this field type everywhere …"});
  connect(select, &QAction::triggered, this,
          [this, field] { platform::RunGuarded([&] { SelectAll(field()); }); });
  connect(replace, &QAction::triggered, this,
          [this, field] { platform::RunGuarded([&] { ReplaceEverywhere(field()); }); });
  QButtonGroup* buttons = mEditor.FieldTypeButtons;
  for (QAbstractButton* button : buttons->buttons()) {
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QWidget::customContextMenuRequested, this,
            [this, buttons, button, menu](const QPoint& position) {
              // One menu serves all the buttons, and popup returns before anything is chosen. The
              // type is therefore kept in a member first, where the actions find it later; the
              // button's id in the group is the field type's code.
              mMenuFieldType = static_cast<std::uint8_t>(buttons->id(button));
              menu->popup(button->mapToGlobal(position));
            });
  }
}

void TPaletteUse::SelectAll(const TChoice& choice) {
  // An empty name means there is no texture or object to look for. Field types carry a code
  // instead of a name, and code 0 is a valid one, so they are exempt from the test.
  if (choice.Part != TPart::FieldType && choice.Name.empty()) {
    return;
  }
  mEditor.Tools().SelectCells(celluse::CellsUsing(mEditor.Document().Map(), choice));
}

void TPaletteUse::ReplaceEverywhere(const TChoice& choice) {
  if (choice.Part != TPart::FieldType && choice.Name.empty()) {
    return;
  }
  // Without a replacement the document is not touched, so a cancelled question leaves no step
  // behind.
  if (const std::optional<TChoice> replacement = AskReplacement(choice)) {
    mEditor.Document().ReplaceEverywhere(choice, *replacement);
  }
}

// Fills `others` and the question's items in the same order, so that the chosen index fits both.
// With entries A, B and C and the choice B, the question lists A and C, and the answer 1 gives
// others[1], which is C.
std::optional<TChoice> TPaletteUse::AskReplacement(const TChoice& choice) {
  std::vector<TChoice> others;
  if (choice.Part == TPart::FieldType) {
    for (std::size_t code = 0; code < std::size(statustexts::kFieldTypeNames); ++code) {
      if (code != choice.FieldType) {
        others.push_back(TChoice::Field(static_cast<std::uint8_t>(code)));
      }
    }
  } else {
    const QListWidget* list =
        choice.Part == TPart::Texture ? mEditor.TextureListView : mEditor.ObjectList;
    // Goes by rows, so the entries are offered in the order the palette has at this moment.
    for (int row = 0; row < list->count(); ++row) {
      TChoice other{choice.Part, ItemBytes(*list->item(row)), 0};
      if (!(other == choice)) {
        others.push_back(std::move(other));
      }
    }
  }
  TChoiceQuestion question;
  question.Title = mEditor.Captions().Say({"Überall ersetzen", "Replace everywhere"});
  // Both values go into one call of arg, which puts them in together: a "%2" inside an entry's
  // name stays as it is.
  question.Label = mEditor.Captions()
                       .Say({"„%1“ (%2) ersetzen durch:", "Replace \"%1\" (%2) with:"})
                       .arg(NameOf(choice), UseText(UseOf(choice)));
  for (const TChoice& other : others) {
    question.Items << NameOf(other);
  }
  const std::optional<int> chosen = AskChoice(&mEditor, question);
  // Besides a cancelled question this turns away an index outside `others`, which also covers an
  // empty list.
  if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(others.size())) {
    return std::nullopt;
  }
  return others[static_cast<std::size_t>(*chosen)];
}

QString TPaletteUse::NameOf(const TChoice& choice) const {
  // Field types have names in both languages; texture and object names are Windows-1252 bytes and
  // read the same in either.
  if (choice.Part == TPart::FieldType) {
    return statustexts::FieldTypeName(choice.FieldType, mEditor.Captions().Language());
  }
  return platform::FromWindows1252(choice.Name);
}

QString TPaletteUse::UseText(std::size_t cells) const {
  const QString count = QString::number(cells);
  // Only exactly one cell takes the singular: 0 gives "0 cells", 1 gives "1 cell".
  return cells == 1 ? mEditor.Captions().Say({"1 Zelle", "1 cell"})
                    : mEditor.Captions().Say({"%1 Zellen", "%1 cells"}).arg(count);
}

// Handles tip events alone and passes the rest on. The two viewports are recognised by address;
// any other watched object is a field type's button.
bool TPaletteUse::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) {
    return QObject::eventFilter(watched, event);
  }
  const auto* help = static_cast<QHelpEvent*>(event);
  std::optional<TChoice> choice;
  if (watched == mEditor.TextureListView->viewport()) {
    if (const QListWidgetItem* item = mEditor.TextureListView->itemAt(help->pos())) {
      choice = TChoice::Texture(ItemBytes(*item));
    }
  } else if (watched == mEditor.ObjectList->viewport()) {
    if (const QListWidgetItem* item = mEditor.ObjectList->itemAt(help->pos())) {
      choice = TChoice::Object(ItemBytes(*item));
    }
  } else if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
    choice = TChoice::Field(static_cast<std::uint8_t>(mEditor.FieldTypeButtons->id(button)));
  }
  // Between entries, a tip left from the previous one is taken down. Returning true keeps the
  // widget from handling the event itself.
  if (!choice) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  // The first tip after an edit may be the call that counts the whole map again; later ones read
  // the cache.
  QToolTip::showText(help->globalPos(),
                     NameOf(*choice) + QStringLiteral(": ") + UseText(UseOf(*choice)),
                     qobject_cast<QWidget*>(watched));
  return true;
}
