/*
 * Shows the document's undo history as a list and lets a row be chosen to move to that point. It
 * keeps no steps of its own: each request asks the document, and every history change resets the
 * model. Row 0 stands for the state before the first step, so row n is the state after n steps.
 */
#include "editor/document/HistoryList.h"

#include "editor/document/MapDocument.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

// The row before every step.
constexpr platform::TText kBeginning{"Anfang", "Beginning"};
const QColor kUndoneGrey(140, 140, 140);

}  // namespace

THistoryList::THistoryList(TMapDocument& document, QObject* parent)
    : QAbstractListModel(parent), mDocument(document) {
  // Steps come and go together with the index; the whole list is a few hundred short rows.
  connect(&document, &TMapDocument::HistoryChanged, this, [this] {
    beginResetModel();
    endResetModel();
  });
}

void THistoryList::SetLanguage(platform::TLanguage language) {
  if (language == mLanguage) {
    return;
  }
  mLanguage = language;
  // The beginning's row always exists, so the last index is valid even without steps.
  emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
}

// With 3 of 5 steps done there are 6 rows: row 3 is bold, and rows 4 and 5 are grey.
int THistoryList::CurrentRow() const { return mDocument.StepsDone(); }

void THistoryList::Choose(int row) {
  if (row >= 0 && row < rowCount() && row != CurrentRow()) {
    mDocument.GoToStep(row);
  }
}

int THistoryList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : mDocument.StepCount() + 1;
}

QVariant THistoryList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) {
    return {};
  }
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole:
      // Row 1 shows the step with index 0.
      return row == 0 ? kBeginning.In(mLanguage) : mDocument.StepName(row - 1).In(mLanguage);
    case Qt::FontRole: {
      QFont font;
      font.setBold(row == CurrentRow());
      return font;
    }
    case Qt::ForegroundRole:
      return row > CurrentRow() ? QVariant(QBrush(kUndoneGrey)) : QVariant();
    default:
      return {};
  }
}
