// Selections of single cells next to rectangles: what they hold, their outline, and the clipboard
// copied from them, whose holes a paste leaves alone.

#include "editor/document/CellSelection.h"

#include "tests/editor/document/MapFixtures.h"
#include "tests/editor/document/MapPictures.h"

#include "editor/document/MapEdit.h"
#include "editor/document/MapTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using editortest::MapOf;
using editortest::Picture;

namespace {

// An L of three cells: (1, 1), (1, 2) and (2, 2).
const std::vector<TCellPos> kL = {{1, 2}, {1, 1}, {2, 2}, {1, 1}};

TEST(CellSelection, ASetHoldsExactlyItsCellsAndAFullOneIsItsRectangle) {
  const TCellSelection l = TCellSelection::OfCells(kL);
  EXPECT_FALSE(l.IsRectangle());
  EXPECT_EQ(l.Bounds(), (TCellRect{1, 1, 2, 2}));
  EXPECT_EQ(l.Count(), 3u);
  std::vector<TCellPos> visited;
  l.ForEach([&](TCellPos at) { visited.push_back(at); });
  EXPECT_EQ(visited, (std::vector<TCellPos>{{1, 1}, {1, 2}, {2, 2}}));
  EXPECT_FALSE(l.Contains({2, 1}));
  EXPECT_FALSE(l.Contains({0, 0}));

  const TCellSelection full = TCellSelection::OfCells({{3, 4}, {4, 4}, {3, 5}, {4, 5}});
  EXPECT_TRUE(full.IsRectangle());
  EXPECT_EQ(full, (TCellRect{3, 4, 4, 5}));
  EXPECT_TRUE(TCellSelection::OfCells({}).Empty());
  EXPECT_TRUE(TCellSelection(TCellRect{}).Empty());

  // Cells beside the map go; what stays is still a set.
  const TCellSelection beside = TCellSelection::OfCells({{-1, 0}, {0, 0}, {1, 1}, {7, 7}});
  EXPECT_EQ(beside.ClippedTo(5), TCellSelection::OfCells({{0, 0}, {1, 1}}));
  EXPECT_EQ(TCellSelection(TCellRect{-2, -2, 9, 1}).ClippedTo(5), (TCellRect{0, 0, 4, 1}));
}

TEST(CellSelection, TheOutlineRunsAlongEveryBorderOfTheSet) {
  auto sorted = [](std::vector<TCellSelection::TEdge> edges) {
    std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) {
      return std::tie(a.X0, a.Z0, a.X1, a.Z1) < std::tie(b.X0, b.Z0, b.X1, b.Z1);
    });
    return edges;
  };
  using E = TCellSelection::TEdge;
  EXPECT_EQ(
      sorted(TCellSelection::OfCells(kL).Outline()),
      sorted({{1, 1, 2, 1}, {2, 2, 3, 2}, {1, 3, 3, 3}, {1, 1, 1, 3}, {2, 1, 2, 2}, {3, 2, 3, 3}}));
  EXPECT_EQ(sorted(TCellSelection(TCellRect{0, 0, 1, 0}).Outline()),
            sorted({E{0, 0, 2, 0}, E{0, 1, 2, 1}, E{0, 0, 0, 1}, E{2, 0, 2, 1}}));
  // Two cells that touch at a corner: the sides in one line between them are one line.
  EXPECT_EQ(TCellSelection::OfCells({{0, 0}, {1, 1}}).Outline().size(), 6u);
}

TEST(CellSelection, ItsClipboardHasHolesThatAPasteLeavesAlone) {
  const std::vector<std::string> source = {
      "gg.",
      "g..",
      "...",
  };
  // The g cells; the one floor cell between them stays out.
  TCellClipboard clipboard =
      TCellClipboard::Copy(MapOf(source), TCellSelection::OfCells({{0, 0}, {1, 0}, {0, 1}}));
  ASSERT_EQ(clipboard.Width(), 2);
  ASSERT_EQ(clipboard.Height(), 2);
  EXPECT_TRUE(clipboard.Has(0, 0));
  EXPECT_FALSE(clipboard.Has(1, 1));
  clipboard.Rotate();  // the hole moves to the bottom left
  EXPECT_FALSE(clipboard.Has(0, 1));
  clipboard.Flip();
  EXPECT_FALSE(clipboard.Has(1, 1));

  TMap map = MapOf({"###", "###", "###"});
  {
    TMapEdit edit(map);
    maptools::Paste(edit, TSymmetry::Off, clipboard, {1, 1});
  }
  EXPECT_EQ(Picture(map), (std::vector<std::string>{"gg#", "g##", "###"}));

  // The paste's preview and outline: exactly the cells it writes, the hole left out.
  const TCellSelection written = TCellSelection::OfCells({{0, 0}, {1, 0}, {0, 1}});
  EXPECT_EQ(clipboard.PlacedCells({1, 1}), written);
  const TMap before = MapOf({"###", "###", "###"});
  TMapEdit trial(before, TMapEdit::TTrial{});
  maptools::Paste(trial, TSymmetry::Off, clipboard, {1, 1});
  std::vector<TCellPos> shown;
  for (const TCellPreview& cell : trial.TrialChanges()) {
    shown.push_back(cell.At);
  }
  EXPECT_EQ(TCellSelection::OfCells(shown), written);
}

}  // namespace
