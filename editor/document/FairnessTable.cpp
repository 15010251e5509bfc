/*
 * Presents the fairness figures as a table of ready-made texts. New figures or a new language
 * rebuild the header, rows and summary together inside a model reset, so views never see a
 * mixture; reading a cell then only looks up a stored text.
 */
#include "editor/document/FairnessTable.h"

#include "game/FairnessTable.h"
#include "game/PlayerColours.h"

#include <QColor>

// Composes the texts at once, so the header and summary exist before the first analysis arrives.
TFairnessTable::TFairnessTable(QObject* parent) : QAbstractTableModel(parent) { Say(); }

void TFairnessTable::SetFairness(const TFairness& fairness) {
  beginResetModel();
  // Only these two members are taken over; the others keep their default values.
  mFairness.Players = fairness.Players;
  mFairness.Contested = fairness.Contested;
  Say();
  endResetModel();
}

void TFairnessTable::SetLanguage(platform::TLanguage language) {
  if (language == mLanguage) {
    return;
  }
  beginResetModel();
  mLanguage = language;
  Say();
  endResetModel();
}

// Once the model is in use, call it only between beginResetModel and endResetModel, as it can
// change the number of rows and columns.
void TFairnessTable::Say() {
  mHeader = FairnessHeader(mFairness, mLanguage);
  mRows.clear();
  for (const TPlayerFairness& player : mFairness.Players) {
    mRows.push_back(FairnessRow(player, mFairness, mLanguage));
  }
  mSummary = FairnessSummary(mFairness, mLanguage);
}

int TFairnessTable::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

int TFairnessTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(mHeader.size());
}

QVariant TFairnessTable::data(const QModelIndex& index, int role) const {
  if (index.row() < 0 || index.row() >= rowCount() || index.column() < 0 ||
      index.column() >= columnCount()) {
    return {};
  }
  if (role == Qt::DisplayRole) {
    return mRows[static_cast<std::size_t>(index.row())].value(index.column());
  }
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role == Qt::DecorationRole && index.column() == 0) {
    // Rows and players share their order, and player numbers start at 1: player 1 takes the colour
    // at index 0.
    const TPlayerColour& rgb =
        kPlayerColours[mFairness.Players[static_cast<std::size_t>(index.row())].Player - 1];
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
  }
  return {};
}

QVariant TFairnessTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return {};
  }
  return mHeader.value(section);
}
