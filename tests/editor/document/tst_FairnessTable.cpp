// The fairness panel's table without a window: a row per player with the command line's words,
// the player's colour, and the language switch.

#include "editor/document/FairnessTable.h"

#include "tests/support/MapPicture.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// Asks for as many columns as the model reports, so the distance columns, one per player, are
// included. A cell without data becomes an empty word rather than being left out.
QStringList Row(const TFairnessTable& table, int row) {
  QStringList words;
  for (int column = 0; column < table.columnCount(); ++column) {
    words << table.index(row, column).data().toString();
  }
  return words;
}

QStringList Header(const TFairnessTable& table) {
  QStringList words;
  for (int column = 0; column < table.columnCount(); ++column) {
    words << table.headerData(column, Qt::Horizontal).toString();
  }
  return words;
}

// A table that was never given an analysis must already answer with no rows and a summary of
// zeros.
TEST(FairnessTable, ShowsEachPlayersFiguresInTheWindowsLanguage) {
  TFairnessTable table;
  EXPECT_EQ(table.rowCount(), 0);
  EXPECT_EQ(table.Summary(), QStringLiteral("0 Spieler, 0 umkämpfte Zellen"));

  // The corridor of the fairness analysis's test: 1 reaches 2 through a bombable block.
  table.SetFairness(AnalyseFairness(testsupport::DrawMap({"#######", "#1..+2#", "#######"})));
  ASSERT_EQ(table.rowCount(), 2);
  EXPECT_EQ(Header(table).join(u' '),
            QStringLiteral("Spieler Start Startbereich Ausweg Gebiet sprengbar Bombe Reichweite "
                           "Tempo Totenkopf zu 1 zu 2 nächster"));
  // Player 1 walks over cells 1 to 3 before the block at 4, hence a start area of 3. The five
  // inner cells are split 3 to 2, and the block falls to player 2, whose own start area is the
  // single cell 5. A player's distance to itself is shown as "-".
  EXPECT_EQ(Row(table, 0).join(u' '), QStringLiteral("1 1,1 3 0 3 0 0 0 0 0 - 8 8"));
  EXPECT_EQ(Row(table, 1).join(u' '), QStringLiteral("2 5,1 1 0 2 1 0 0 0 0 8 - 8"));
  // Only the player column carries a colour; the next column must return no decoration at all.
  EXPECT_EQ(table.index(1, 0).data(Qt::DecorationRole).value<QColor>(), QColor(40, 100, 235));
  EXPECT_FALSE(table.index(1, 1).data(Qt::DecorationRole).isValid());
  EXPECT_EQ(table.Summary(), QStringLiteral("2 Spieler, 0 umkämpfte Zellen"));

  // The analysis is not set again: the texts have to change from the figures the table already
  // holds.
  table.SetLanguage(platform::TLanguage::English);
  EXPECT_EQ(Header(table).front(), QStringLiteral("player"));
  EXPECT_EQ(Header(table).back(), QStringLiteral("nearest"));
  EXPECT_EQ(table.Summary(), QStringLiteral("2 players, 0 contested cells"));
  // Two players fill rows 0 and 1, so row 2 must give no data.
  EXPECT_FALSE(table.index(2, 0).data().isValid());
}

}  // namespace
