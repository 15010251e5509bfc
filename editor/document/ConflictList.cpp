/*
 * Shows a merge's conflicts as table rows and settles them against the map being edited. Loading
 * reads the list file, builds the rows and checks once whether the map fits them. After that a
 * row's state is worked out from the map whenever it is asked for; only the decision to keep ours
 * is stored. Taking theirs changes the document, keeping ours sets a flag, and both then tell the
 * views to read again. Saving the map writes back the conflicts still open, or removes the file
 * and empties the list.
 */
#include "editor/document/ConflictList.h"

#include "editor/document/MergeConflicts.h"
#include "game/MapChangeText.h"
#include "platform/Exceptions.h"
#include "platform/PathNames.h"

#include <QBrush>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>

#include <algorithm>
#include <string>

using mergeconflicts::THolds;
using platform::TText;

namespace {

// A change line without its place: "texture rand → wall, fieldtype block → floor".
QString ChangeWords(const std::string& line) {
  // Cuts at the first ": " only, so a later one inside the change itself is kept.
  const QString text = QString::fromStdString(line);
  return text.mid(text.indexOf(QStringLiteral(": ")) + 2);
}

}  // namespace

// The map is kept by reference and read anew for every state, so it has to outlive this model.
TConflictList::TConflictList(const TMap& map, QObject* parent)
    : QAbstractTableModel(parent), mMap(map) {}

bool TConflictList::Load(const QString& mapFile) {
  Clear();
  const QString listFile = mapFile + QStringLiteral(".conflicts");
  if (!QFileInfo::exists(listFile)) {
    return false;
  }
  // Read into a local before the reset begins: if the reader throws, the list stays empty as Clear
  // left it, and no reset is left half done.
  TMapConflicts conflicts = ReadMapConflicts(platform::PathBytes(listFile));
  beginResetModel();
  mMapFile = mapFile;
  // The conflicts move to their final place before the rows are built, because the rows point into
  // mConflicts.Cells. Changing that vector later would leave the pointers dangling.
  mConflicts = std::move(conflicts);
  if (!mConflicts.Ours.Properties.empty()) {
    mRows.push_back({});
  }
  for (const TCellConflict& cell : mConflicts.Cells) {
    mRows.push_back({&cell});
  }
  FindMismatch();
  endResetModel();
  return true;
}

void TConflictList::Clear() {
  beginResetModel();
  mMapFile.clear();
  mConflicts = {};
  mRows.clear();
  mMismatchRow.reset();
  endResetModel();
}

// Runs only while loading. A row that holds neither side at that moment means the list belongs to
// another state of the map; a row that gets there later by editing counts as settled by hand and
// does not block the list.
void TConflictList::FindMismatch() {
  mMismatchRow.reset();
  for (int row = 0; row < rowCount(); ++row) {
    const TRow& entry = mRows[static_cast<std::size_t>(row)];
    const THolds holds = entry.Cell != nullptr ? mergeconflicts::CellHolds(mMap, *entry.Cell)
                                               : mergeconflicts::HeaderHolds(mMap, mConflicts);
    if (holds == THolds::Neither) {
      mMismatchRow = row;
      return;
    }
  }
}

QString TConflictList::Mismatch() const {
  if (!mMismatchRow) {
    return {};
  }
  const std::optional<TCellPos> cell = CellAt(*mMismatchRow);
  const QString place = cell ? QStringLiteral("%1,%2").arg(cell->X).arg(cell->Z)
                             : TText{"die Kartenwerte", "the map's values"}.In(mLanguage);
  return TText{
      "Die Konfliktliste passt nicht zu dieser Karte (%1 ist weder unsere noch ihre "
      "Fassung); sie bleibt, wie sie ist.",
      "The list of conflicts does not match this map (%1 is neither ours nor theirs); "
      "it is left as it is."}
      .In(mLanguage)
      .arg(place);
}

// The row has to be in range; nothing checks it here. KeptOurs counts only while the map holds
// ours: after "keep ours" a hand edit shows ByHand, and undoing that edit shows KeptOurs again,
// since the flag is never taken back.
TConflictList::TState TConflictList::StateAt(int row) const {
  const TRow& entry = mRows[static_cast<std::size_t>(row)];
  const THolds holds = entry.Cell != nullptr ? mergeconflicts::CellHolds(mMap, *entry.Cell)
                                             : mergeconflicts::HeaderHolds(mMap, mConflicts);
  switch (holds) {
    case THolds::Theirs:
      return TState::Theirs;
    case THolds::Ours:
      return entry.KeptOurs ? TState::KeptOurs : TState::Open;
    default:
      return TState::ByHand;
  }
}

int TConflictList::OpenCount() const {
  int open = 0;
  for (int row = 0; row < rowCount(); ++row) {
    open += StateAt(row) == TState::Open ? 1 : 0;
  }
  return open;
}

std::optional<TCellPos> TConflictList::CellAt(int row) const {
  if (row < 0 || row >= rowCount() || mRows[static_cast<std::size_t>(row)].Cell == nullptr) {
    return std::nullopt;
  }
  return mRows[static_cast<std::size_t>(row)].Cell->Theirs.At;
}

// The range is tested before StateAt, which indexes the rows unchecked.
bool TConflictList::Acts(int row) const {
  return !mMismatchRow && row >= 0 && row < rowCount() && StateAt(row) == TState::Open;
}

// Stores nothing in the row: its state turns to Theirs because the map then holds their values,
// and undoing the step opens the conflict again.
void TConflictList::TakeTheirs(TMapDocument& document, int row) {
  if (!Acts(row)) {
    return;
  }
  if (const TCellConflict* cell = mRows[static_cast<std::size_t>(row)].Cell) {
    mergeconflicts::TakeTheirs(document, *cell);
  } else {
    mergeconflicts::TakeTheirHeader(document, mConflicts);
  }
  Follow();
}

void TConflictList::KeepOurs(int row) {
  if (Acts(row)) {
    mRows[static_cast<std::size_t>(row)].KeptOurs = true;
    Follow();
  }
}

void TConflictList::Follow() {
  // Without rows the last index would be row -1. Settled conflicts keep their rows, so a change of
  // data is enough and no reset is needed.
  if (!mRows.empty()) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, TheirsColumn));
  }
}

// Saving under another name leaves the list file alone, as does a list that did not match when it
// was loaded.
void TConflictList::MapSaved(const QString& mapFile) {
  if (mRows.empty() || mMismatchRow || mapFile != mMapFile) {
    return;
  }
  // A copy of the open conflicts, so the rows and the pointers behind them stay as they are. With
  // 5 conflicts, 2 taken from theirs and 1 changed by hand, the file keeps the other 2 while the
  // table still shows all 5.
  TMapConflicts open;
  for (int row = 0; row < rowCount(); ++row) {
    if (StateAt(row) != TState::Open) {
      continue;
    }
    if (const TCellConflict* cell = mRows[static_cast<std::size_t>(row)].Cell) {
      open.Cells.push_back(*cell);
    } else {
      open.Ours = mConflicts.Ours;
      open.Theirs = mConflicts.Theirs;
    }
  }
  const QString listFile = mapFile + QStringLiteral(".conflicts");
  if (!open.Empty()) {
    WriteMapConflicts(platform::PathBytes(listFile), open);
    return;
  }
  // A file that is already gone counts as removed; only one that still exists after the attempt is
  // an error. The throw comes before Clear, so the list then stays on screen.
  if (!QFile::remove(listFile) && QFileInfo::exists(listFile)) {
    throw platform::EInOutError(
        platform::ioerror::kAccessDenied,
        QString::fromUtf8(platform::messages::kFileErrorFmt)
            .arg(QString::fromUtf8(platform::messages::kAccessDenied), listFile));
  }
  Clear();
}

void TConflictList::SetLanguage(platform::TLanguage language) {
  if (language != mLanguage) {
    // A reset makes the views fetch the column titles again along with the cells.
    beginResetModel();
    mLanguage = language;
    endResetModel();
  }
}

QString TConflictList::Summary() const {
  return TText{"%1 von %2 Konflikten offen", "%1 of %2 conflicts open"}
      .In(mLanguage)
      .arg(OpenCount())
      .arg(rowCount());
}

int TConflictList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

int TConflictList::columnCount(const QModelIndex& parent) const {
  // Counts on TheirsColumn being the last value of Column.
  return parent.isValid() ? 0 : TheirsColumn + 1;
}

QVariant TConflictList::data(const QModelIndex& index, int role) const {
  const int row = index.row();
  if (row < 0 || row >= rowCount()) {
    return {};
  }
  // The two commands of a row look like links: a click on them acts.
  const bool command = index.column() == TakeColumn || index.column() == KeepColumn;
  if (command && role == Qt::ForegroundRole) {
    return QBrush(QColor(0, 90, 200));
  }
  if (command && role == Qt::FontRole) {
    QFont font;
    font.setUnderline(true);
    return font;
  }
  const TRow& entry = mRows[static_cast<std::size_t>(row)];
  // Built on demand, so that the roles and columns that show no change text do not pay for
  // composing it.
  const auto ours = [&] {
    return ChangeWords(entry.Cell != nullptr ? CellChangeLine(entry.Cell->Ours)
                                             : HeaderChangeLine(mConflicts.Ours));
  };
  const auto theirs = [&] {
    return ChangeWords(entry.Cell != nullptr ? CellChangeLine(entry.Cell->Theirs)
                                             : HeaderChangeLine(mConflicts.Theirs));
  };
  // A narrow panel cuts the sides' texts; the tip of every column of the row shows both.
  if (role == Qt::ToolTipRole) {
    // Both texts go in with one call: filling them in one after the other would replace a "%2"
    // that happens to stand in our text.
    return TText{"unsere: %1\nihre: %2", "ours: %1\ntheirs: %2"}.In(mLanguage).arg(ours(),
                                                                                   theirs());
  }
  if (role != Qt::DisplayRole) {
    return {};
  }
  switch (index.column()) {
    case PlaceColumn:
      return entry.Cell != nullptr ? QStringLiteral("%1, %2")
                                         .arg(entry.Cell->Theirs.At.X)
                                         .arg(entry.Cell->Theirs.At.Z)
                                   : TText{"Karte", "map"}.In(mLanguage);
    case OursColumn:
      return ours();
    case TheirsColumn:
      return theirs();
    case StateColumn: {
      // In the order of TState, whose value is the index: KeptOurs is 2 and gives "ours kept".
      static const TText kStates[] = {{"offen", "open"},
                                      {"ihre", "theirs"},
                                      {"unsere behalten", "ours kept"},
                                      {"von Hand", "by hand"}};
      return kStates[static_cast<int>(StateAt(row))].In(mLanguage);
    }
    case TakeColumn:
      // The text is there only while the command would do something, so a settled row shows an
      // empty cell.
      return Acts(row) ? TText{"ihre übernehmen", "take theirs"}.In(mLanguage) : QVariant();
    case KeepColumn:
      return Acts(row) ? TText{"unsere behalten", "keep ours"}.In(mLanguage) : QVariant();
    default:
      return {};
  }
}

QVariant TConflictList::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return {};
  }
  // In the order of Column; the two command columns have no title.
  static const TText kColumns[] = {{"Ort", "Place"},   {"", ""},           {"", ""},
                                   {"Stand", "State"}, {"Unsere", "Ours"}, {"Ihre", "Theirs"}};
  return section >= 0 && section <= TheirsColumn ? kColumns[section].In(mLanguage) : QVariant();
}
