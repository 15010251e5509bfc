// The undo history as the history panel lists it, without a window: a row for the beginning and
// one per step named in the window's language, the current row bold and the undone ones grey, and
// choosing a row undoes or redoes up to it.

#include "editor/document/HistoryList.h"

#include "tests/editor/document/MapFixtures.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"
#include "game/FusewickMapOps.h"

#include <QBrush>
#include <QFont>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class HistoryListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map = editortest::StartMap(9);
    document = std::make_unique<TMapDocument>(
        map, fileName,
        TMapDocument::Places{QString::fromStdString(folder.Path()),
                             QString::fromStdString(folder.File("VortEdit.ini"))});
    list = std::make_unique<THistoryList>(*document);
  }

  QStringList Rows() const {
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row) {
      rows << list->data(list->index(row)).toString();
    }
    return rows;
  }

  testsupport::TempDir folder;
  TMap map;
  QString fileName;
  std::unique_ptr<TMapDocument> document;
  std::unique_ptr<THistoryList> list;
};

TEST_F(HistoryListTest, NamesEveryStepAndGoesToTheChosenOne) {
  TMapDocument& d = *document;
  // The map after each step, the beginning first.
  std::vector<TMap> states = {map};
  const maptools::TPaint sand{"sand", fieldtype::kFloor};
  // A stroke of three samples is one step.
  const std::uint64_t stroke = d.BeginStroke();
  d.PaintLine(TSymmetry::Off, {1, 1}, {3, 1}, 1, sand, stroke);
  d.PaintLine(TSymmetry::Off, {3, 1}, {3, 4}, 1, sand, stroke);
  states.push_back(map);
  d.BucketFill(TSymmetry::Off, {5, 5}, {"gras", fieldtype::kFloor});
  states.push_back(map);
  d.PlaceStartPoint(TSymmetry::Off, {2, 2}, 1);
  states.push_back(map);
  d.SetEffect(TMapEffect::Snow, true);
  states.push_back(map);
  d.Edit([](TMapEdit& edit) { edit.Cell(4, 4).Object = "baum.3ds"; });
  states.push_back(map);

  EXPECT_EQ(Rows(), (QStringList{u"Anfang"_s, u"Pinsel"_s, u"Füllen"_s, u"Startpunkt"_s,
                                 u"Schnee"_s, u"Änderung"_s}));
  list->SetLanguage(platform::TLanguage::English);
  EXPECT_EQ(Rows(), (QStringList{u"Beginning"_s, u"Brush"_s, u"Bucket fill"_s, u"Start point"_s,
                                 u"Snow"_s, u"Change"_s}));
  EXPECT_EQ(list->CurrentRow(), 5);

  // Back two steps, forward one, to the beginning and to the end: the map of that row each time.
  for (const int row : {3, 4, 0, 5, 2}) {
    list->Choose(row);
    EXPECT_EQ(list->CurrentRow(), row);
    EXPECT_EQ(editortest::Still(map), editortest::Still(states[static_cast<std::size_t>(row)]))
        << row;
    for (int other = 0; other < list->rowCount(); ++other) {
      const QModelIndex index = list->index(other);
      EXPECT_EQ(list->data(index, Qt::FontRole).value<QFont>().bold(), other == row);
      EXPECT_EQ(list->data(index, Qt::ForegroundRole).isValid(), other > row) << "grey when undone";
    }
  }
  EXPECT_EQ(Rows().size(), 6) << "going back and forth keeps the steps";
  // A new step after going back drops the undone ones.
  d.PlaceObject(TSymmetry::Off, {6, 6}, "fels.3ds");
  EXPECT_EQ(Rows(), (QStringList{u"Beginning"_s, u"Brush"_s, u"Bucket fill"_s, u"Place object"_s}));
  list->Choose(7);  // no such row
  EXPECT_EQ(list->CurrentRow(), 3);
}

}  // namespace
