// The map check's list as the editor shows it: rows in the window's language, the chosen finding
// through later checks, the summary line.

#include "editor/document/MapCheckList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An empty cell means that the finding is about the whole map. Both texts are passed as UTF-8 and
// travel with the finding, so the list can switch language without a new check.
TMapFinding Finding(TFindingSeverity severity, std::optional<TMapCell> cell, std::string_view code,
                    const char* german, const char* english) {
  return {severity, cell, code, QString::fromUtf8(german), QString::fromUtf8(english)};
}

// This and the next finding share their severity and differ in cell and code, so a list that told
// findings apart by severity would mix them up.
const TMapFinding kUnreachable = Finding(TFindingSeverity::Error, TMapCell{3, 7},
                                         mapcheck::kUnreachableStart, "kein Weg", "no way");
const TMapFinding kOpenEdge =
    Finding(TFindingSeverity::Error, TMapCell{0, 4}, mapcheck::kOpenEdge, "offen", "open");
// The one finding without a cell: its cell column is empty and it cannot be chosen.
const TMapFinding kNoAuthor = Finding(TFindingSeverity::Warning, std::nullopt,
                                      mapcheck::kEmptyAuthor, "kein Autor", "no author");

// Reads the display texts from left to right; a missing value turns into an empty string and keeps
// its place.
QStringList Row(const TMapCheckList& list, int row) {
  QStringList texts;
  for (int column = 0; column < list.columnCount(); ++column) {
    texts << list.data(list.index(row, column)).toString();
  }
  return texts;
}

QStringList Headers(const TMapCheckList& list) {
  QStringList texts;
  for (int column = 0; column < list.columnCount(); ++column) {
    texts << list.headerData(column, Qt::Horizontal).toString();
  }
  return texts;
}

}  // namespace

// The findings are set once and keep their order; only the language changes afterwards.
TEST(MapCheckList, RowsAndHeadersFollowTheLanguage) {
  TMapCheckList list;
  list.SetFindings({kUnreachable, kNoAuthor});
  ASSERT_EQ(list.rowCount(), 2);
  EXPECT_EQ(Headers(list), (QStringList{u"Art"_s, u"Zelle"_s, u"Meldung"_s}));
  EXPECT_EQ(Row(list, 0), (QStringList{u"Fehler"_s, u"3, 7"_s, u"kein Weg"_s}));
  EXPECT_EQ(Row(list, 1), (QStringList{u"Warnung"_s, u""_s, u"kein Autor"_s}));

  // Views redraw what the model says changed.
  int rows = 0;
  int headers = 0;
  // Connected after SetFindings, so the counters see only what the language switch announces.
  QObject::connect(&list, &QAbstractItemModel::dataChanged, [&rows] { ++rows; });
  QObject::connect(&list, &QAbstractItemModel::headerDataChanged, [&headers] { ++headers; });
  list.SetLanguage(platform::TLanguage::English);
  // One signal has to cover both rows; a signal for each row or cell would count higher.
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(headers, 1);
  EXPECT_EQ(Headers(list), (QStringList{u"Kind"_s, u"Cell"_s, u"Message"_s}));
  EXPECT_EQ(Row(list, 0), (QStringList{u"Error"_s, u"3, 7"_s, u"no way"_s}));
  EXPECT_EQ(Row(list, 1), (QStringList{u"Warning"_s, u""_s, u"no author"_s}));
  EXPECT_EQ(list.data(list.index(0, 2), Qt::ToolTipRole).toString(), u"no way"_s);
  EXPECT_FALSE(list.data(list.index(2, 0)).isValid()) << "no row 2";
}

// The choice belongs to the finding and not to its row number, so it has to be looked up again
// whenever new findings arrive.
TEST(MapCheckList, TheChosenFindingStaysWhileALaterCheckStillHasIt) {
  TMapCheckList list;
  list.SetFindings({kUnreachable, kOpenEdge, kNoAuthor});
  EXPECT_EQ(list.ChosenRow(), -1);
  EXPECT_EQ(list.Choose(1), (TMapCell{0, 4}));

  // Found again at another place in the list: still chosen there.
  list.SetFindings({kOpenEdge, kNoAuthor});
  // The finding moved from row 1 to row 0 because the one before it is gone. Keeping the old
  // number would point at the author warning.
  EXPECT_EQ(list.ChosenRow(), 0);
  EXPECT_EQ(list.ChosenCell(), (TMapCell{0, 4}));
  // The same code on another cell is another finding.
  TMapFinding moved = kOpenEdge;
  // Only the cell differs from the finding chosen before; code, severity and texts are the same.
  moved.Cell = TMapCell{0, 5};
  list.SetFindings({moved, kNoAuthor});
  EXPECT_EQ(list.ChosenRow(), -1);
  EXPECT_EQ(list.ChosenCell(), std::nullopt);

  // A finding about the whole map, or a row that is not there, chooses nothing.
  list.SetFindings({kUnreachable, kNoAuthor});
  // Something is chosen first, so that the first pass of the loop proves that a finding without a
  // cell clears an earlier choice.
  EXPECT_TRUE(list.Choose(0).has_value());
  // Row 1 exists but has no cell, 2 is just past the end and -1 lies before the start.
  for (const int row : {1, 2, -1}) {
    EXPECT_EQ(list.Choose(row), std::nullopt) << row;
    EXPECT_EQ(list.ChosenRow(), -1) << row;
  }
}

// With no findings the summary is a sentence of its own. Otherwise both counts appear, a zero too,
// and the singular is used for exactly one: "0 errors, 1 warning". Equal findings are counted
// separately, so kNoAuthor given twice makes two warnings.
TEST(MapCheckList, SummaryCountsErrorsAndWarnings) {
  const struct {
    std::vector<TMapFinding> findings;
    const char* german;
    const char* english;
  } cases[] = {
      {{}, "Keine Fehler und keine Warnungen", "No errors and no warnings"},
      {{kNoAuthor}, "0 Fehler, 1 Warnung", "0 errors, 1 warning"},
      {{kUnreachable, kOpenEdge, kNoAuthor, kNoAuthor},
       "2 Fehler, 2 Warnungen",
       "2 errors, 2 warnings"},
      {{kUnreachable}, "1 Fehler, 0 Warnungen", "1 error, 0 warnings"},
  };
  for (const auto& c : cases) {
    // A new list for each case starts in German again; a shared one would still be in English from
    // the case before.
    TMapCheckList list;
    list.SetFindings(c.findings);
    EXPECT_EQ(list.Summary().toStdString(), c.german);
    list.SetLanguage(platform::TLanguage::English);
    EXPECT_EQ(list.Summary().toStdString(), c.english);
  }
}
