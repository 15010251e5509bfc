#pragma once

// The findings of the map check as the editor lists them, without any widget: one row per
// finding with its kind, its cell and its message in the window's language, and the finding the
// user went to, which stays chosen through later checks while the map still has it.

#include "game/MapCheck.h"
#include "platform/Language.h"

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <vector>

class TMapCheckList : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { KindColumn, CellColumn, MessageColumn, ColumnCount };

  explicit TMapCheckList(QObject* parent = nullptr);

  // The findings of a new check. The chosen finding stays chosen when the new list has one of
  // the same code on the same cell; else nothing is chosen.
  void SetFindings(std::vector<TMapFinding> findings);
  // Headers and rows change at once.
  void SetLanguage(platform::TLanguage language);

  const TMapFinding* FindingAt(int row) const;
  // Chooses the finding of `row` when it names a cell; returns that cell, or none (and nothing is
  // chosen) for a finding about the whole map or a row that does not exist.
  std::optional<TMapCell> Choose(int row);
  // Row of the chosen finding, or -1.
  int ChosenRow() const { return mChosenRow; }
  std::optional<TMapCell> ChosenCell() const;

  // "2 Fehler, 1 Warnung" / "2 errors, 1 warning", or that nothing was found.
  QString Summary() const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  std::vector<TMapFinding> mFindings;
  int mChosenRow = -1;
  platform::TLanguage mLanguage = platform::TLanguage::German;
};
