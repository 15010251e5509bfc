#pragma once

// The conflicts a merge left beside the map being edited ("arena.vmp.conflicts"), as the editor
// lists them, without any widget: one row for the map-wide values in conflict and one per cell,
// each with what ours and theirs did and how it stands now, which follows the map (so undo is
// followed too):
//   open        the map holds what ours made of it, and nobody said to keep it;
//   theirs      it holds what theirs made of it ("take theirs", or by hand);
//   ours kept   "keep ours" was said while it held ours;
//   by hand     it holds neither.
// No conflict is left when none is open. A list that does not match the map it lies beside (a
// cell it names is missing, or holds neither side's values when the map is opened: the map
// changed since the merge) is shown but settles nothing, and its file is left alone.

#include "game/MapConflictsFile.h"
#include "platform/Language.h"

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <vector>

class TMapDocument;

class TConflictList : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The commands first and the long change texts last, so that a narrow panel shows the former.
  enum Column { PlaceColumn, TakeColumn, KeepColumn, StateColumn, OursColumn, TheirsColumn };
  enum class TState { Open, Theirs, KeptOurs, ByHand };

  explicit TConflictList(const TMap& map, QObject* parent = nullptr);

  // Reads the list beside `mapFile`, or empties the list when there is none; true when there is
  // one. A list that cannot be read raises what the reader raises and leaves no list.
  bool Load(const QString& mapFile);
  void Clear();
  bool Empty() const { return mRows.empty(); }
  // The first thing the list and the map disagree on, in words; empty when the list matches.
  QString Mismatch() const;

  TState StateAt(int row) const;
  int OpenCount() const;
  // The cell of a row; none for the map-wide row.
  std::optional<TCellPos> CellAt(int row) const;
  // One step of the document; nothing for a row that is not open or a list that does not match.
  void TakeTheirs(TMapDocument& document, int row);
  void KeepOurs(int row);
  // The map changed: the states are shown anew.
  void Follow();
  // After the map was saved as `mapFile`: the list's file keeps the conflicts still open, and goes
  // with the last of them. EInOutError when it cannot be written or removed.
  void MapSaved(const QString& mapFile);

  void SetLanguage(platform::TLanguage language);
  platform::TLanguage Language() const { return mLanguage; }
  // The map the list lies beside; empty without a list.
  const QString& MapFile() const { return mMapFile; }
  // "2 von 5 Konflikten offen" / "2 of 5 conflicts open".
  QString Summary() const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  struct TRow {
    const TCellConflict* Cell = nullptr;  // into mConflicts.Cells; null for the map-wide values
    bool KeptOurs = false;
  };
  bool Acts(int row) const;
  void FindMismatch();

  const TMap& mMap;
  QString mMapFile;  // the map the list lies beside
  TMapConflicts mConflicts;
  std::vector<TRow> mRows;
  std::optional<int> mMismatchRow;
  platform::TLanguage mLanguage = platform::TLanguage::German;
};
