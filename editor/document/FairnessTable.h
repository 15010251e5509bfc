#pragma once

// The fairness analysis's figures as the editor lists them, without any widget: one row per
// player with the columns of `vorttool map fairness`, in the window's language, the player's
// number beside a square of the colour the territory overlay tints the player's cells with.

#include "game/Fairness.h"
#include "platform/Language.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <vector>

class TFairnessTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TFairnessTable(QObject* parent = nullptr);

  // The figures of a new analysis; its cells and findings are not this table's.
  void SetFairness(const TFairness& fairness);
  void SetLanguage(platform::TLanguage language);

  // "4 Spieler, 25 umkämpfte Zellen".
  QString Summary() const { return mSummary; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  // The words of the figures in the current language.
  void Say();

  TFairness mFairness;  // without its cells and findings
  platform::TLanguage mLanguage = platform::TLanguage::German;
  QStringList mHeader;
  std::vector<QStringList> mRows;
  QString mSummary;
};
