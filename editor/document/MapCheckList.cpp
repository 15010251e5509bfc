/*
 * Keeps the findings of the latest check in a vector and serves them to Qt views as a flat table
 * in the current language. Cell texts, headers and the summary are worked out at each request, so
 * a language switch only has to announce that they changed. The chosen row is kept here, apart
 * from a view's selection: it is -1 or the index of a finding that names a cell, and both Choose
 * and SetFindings hold to that.
 */
#include "editor/document/MapCheckList.h"

#include <algorithm>

using platform::TText;

namespace {

// The message texts are left out, so a finding counts as the same even if its wording differs
// between two checks.
bool SameFinding(const TMapFinding& a, const TMapFinding& b) {
  return a.Code == b.Code && a.Cell == b.Cell;
}

}  // namespace

TMapCheckList::TMapCheckList(QObject* parent) : QAbstractTableModel(parent) {}

void TMapCheckList::SetFindings(std::vector<TMapFinding> findings) {
  // A copy, because the vector it comes from is replaced below and the row number means nothing in
  // the new list.
  const std::optional<TMapFinding> chosen =
      mChosenRow >= 0 ? std::optional(mFindings[static_cast<std::size_t>(mChosenRow)])
                      : std::nullopt;
  beginResetModel();
  mFindings = std::move(findings);
  // Cleared first, so that a finding that is gone leaves no stale row. One that moved from row 4
  // to row 2 gets 2; among equal findings the first wins.
  mChosenRow = -1;
  if (chosen) {
    const auto found = std::find_if(mFindings.begin(), mFindings.end(),
                                    [&](const TMapFinding& f) { return SameFinding(f, *chosen); });
    if (found != mFindings.end()) {
      mChosenRow = static_cast<int>(found - mFindings.begin());
    }
  }
  endResetModel();
}

void TMapCheckList::SetLanguage(platform::TLanguage language) {
  if (language == mLanguage) {
    return;
  }
  mLanguage = language;
  emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
  // An empty list has no last row: rowCount() - 1 would be -1 and give an invalid index.
  if (!mFindings.empty()) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::DisplayRole});
  }
}

// The pointer leads into mFindings, so it holds only until the next SetFindings. Null for -1 and
// for rows past the end.
const TMapFinding* TMapCheckList::FindingAt(int row) const {
  return row >= 0 && row < rowCount() ? &mFindings[static_cast<std::size_t>(row)] : nullptr;
}

std::optional<TMapCell> TMapCheckList::Choose(int row) {
  const TMapFinding* finding = FindingAt(row);
  // A row that cannot be chosen also clears the earlier choice.
  mChosenRow = finding != nullptr && finding->Cell ? row : -1;
  return ChosenCell();
}

std::optional<TMapCell> TMapCheckList::ChosenCell() const {
  const TMapFinding* finding = FindingAt(mChosenRow);
  return finding != nullptr ? finding->Cell : std::nullopt;
}

QString TMapCheckList::Summary() const {
  const auto errors = std::count_if(mFindings.begin(), mFindings.end(), [](const TMapFinding& f) {
    return f.Severity == TFindingSeverity::Error;
  });
  // Whatever is not an error counts as a warning.
  const auto warnings = static_cast<std::ptrdiff_t>(mFindings.size()) - errors;
  if (mFindings.empty()) {
    return TText{"Keine Fehler und keine Warnungen", "No errors and no warnings"}.In(mLanguage);
  }
  // The German word is the same in singular and plural, so only the English one depends on the
  // count.
  const TText errorCount{"%1 Fehler", errors == 1 ? "%1 error" : "%1 errors"};
  const TText warningCount =
      warnings == 1 ? TText{"%1 Warnung", "%1 warning"} : TText{"%1 Warnungen", "%1 warnings"};
  return errorCount.In(mLanguage).arg(errors) + QStringLiteral(", ") +
         warningCount.In(mLanguage).arg(warnings);
}

int TMapCheckList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(mFindings.size());
}

int TMapCheckList::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TMapCheckList::data(const QModelIndex& index, int role) const {
  const TMapFinding* finding = FindingAt(index.row());
  // A narrow list cuts long messages; the tip shows them whole.
  const bool messageTip = role == Qt::ToolTipRole && index.column() == MessageColumn;
  if (finding == nullptr || (role != Qt::DisplayRole && !messageTip)) {
    return {};
  }
  switch (index.column()) {
    case KindColumn:
      return (finding->Severity == TFindingSeverity::Error ? TText{"Fehler", "Error"}
                                                           : TText{"Warnung", "Warning"})
          .In(mLanguage);
    case CellColumn:
      // X 3 and Z 7 give "3, 7"; a finding without a cell leaves the column blank.
      return finding->Cell ? QStringLiteral("%1, %2").arg(finding->Cell->X).arg(finding->Cell->Z)
                           : QString();
    case MessageColumn:
      return platform::Pick(mLanguage, finding->German, finding->English);
    default:
      return {};
  }
}

QVariant TMapCheckList::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return {};
  }
  switch (section) {
    case KindColumn:
      return TText{"Art", "Kind"}.In(mLanguage);
    case CellColumn:
      return TText{"Zelle", "Cell"}.In(mLanguage);
    case MessageColumn:
      return TText{"Meldung", "Message"}.In(mLanguage);
    default:
      return {};
  }
}
