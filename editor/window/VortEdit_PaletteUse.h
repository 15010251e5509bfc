#pragma once

// How the map uses the palettes' entries: each texture, field type and object tells in its tip
// how many cells use it; their pop-up menus select all those cells (the selection tool's
// selection) or put another entry on all of them, as one step of the document. The counts are
// made again, in one pass over the map, the first time they are asked for after a change.

#include "editor/document/CellUse.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <optional>

class QAction;
class QEvent;
class QMenu;
class QListWidgetItem;
class TVortEditor;

class TPaletteUse : public QObject {
  Q_OBJECT

 public:
  // Adds its items to the texture palette's pop-up menu and gives the object list and the field
  // types pop-up menus of their own.
  explicit TPaletteUse(TVortEditor& editor);

  // Cells that use the entry, on the map as it stands.
  std::size_t UseOf(const celluse::TChoice& choice);
  std::size_t TextureUse(const QListWidgetItem& item);
  std::size_t ObjectUse(const QListWidgetItem& item);

  // The commands, for the entry selected in its palette (or the field type the menu opened on).
  void SelectAll(const celluse::TChoice& choice);
  void ReplaceEverywhere(const celluse::TChoice& choice);

 protected:
  // The tips, with the use of the entry under the pointer.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTextureItems();
  void BuildObjectMenu();
  void BuildFieldTypeMenu();
  // The other entries of the choice's palette, and the one chosen to replace it; none when
  // cancelled.
  std::optional<celluse::TChoice> AskReplacement(const celluse::TChoice& choice);
  QString NameOf(const celluse::TChoice& choice) const;
  QString UseText(std::size_t cells) const;

  TVortEditor& mEditor;
  std::optional<celluse::TUseCounts> mCounts;  // none after a change of the map
  std::uint8_t mMenuFieldType = 0;             // the field type the menu opened on
};
