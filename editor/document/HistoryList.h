#pragma once

// The document's undo history as the editor lists it, without any widget: the map as it began
// ("Anfang"), then one row per step with its name in the window's language ("Pinsel", "Füllen",
// ...). Row r stands for the map with r steps done: choosing it undoes or redoes the steps in
// between. The current row is bold, the steps that would be redone are grey.

#include "platform/Language.h"

#include <QAbstractListModel>

class TMapDocument;

class THistoryList : public QAbstractListModel {
  Q_OBJECT

 public:
  // Follows the document's history while both live.
  explicit THistoryList(TMapDocument& document, QObject* parent = nullptr);

  void SetLanguage(platform::TLanguage language);
  // The row of the map as it stands now.
  int CurrentRow() const;
  // Brings the map to the state of `row` (nothing for a row that does not exist).
  void Choose(int row);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  TMapDocument& mDocument;
  platform::TLanguage mLanguage = platform::TLanguage::German;
};
