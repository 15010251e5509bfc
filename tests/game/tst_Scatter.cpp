// The scatter rule on small maps drawn by the test: what it fills and what it leaves, the cells
// kept free near start points, symmetry and the selected area, items, seeds and refusals.
#include "game/Fairness.h"
#include "game/Scatter.h"
#include "tests/support/MapPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testsupport::DrawMap;
using testsupport::MapRows;

TScatterSettings Fill(double density, double items = 0) {
  TScatterSettings settings;
  settings.Shares.Density = density;
  settings.Shares.Items = items;
  settings.Texture = "crate";
  settings.Seed = 5;
  return settings;
}

TFieldType& At(TMap& map, std::int32_t x, std::int32_t z) {
  return map.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
}

// Water, a block, an empty cell, a bombable block, an object (4,4) and an item on floor (3,5).
TMap Room() {
  TMap map = DrawMap({"#########", "#1......#", "#.#~_+..#", "#.......#", "#.......#", "#.......#",
                      "#.......#", "#......2#", "#########"});
  At(map, 4, 4).Object = "tree.3ds";
  At(map, 3, 5).Special = special::kItemRange;
  return map;
}

TEST(Scatter, FillsOnlyFreeFloorAndKeepsTheStartAreasFree) {
  struct Case {
    TSymmetry symmetry;
    std::vector<std::string_view> rows;
  };
  // Everything the scatter may take it takes at density 1. With left/right symmetry the images
  // of the start areas stay free as well, and the free images of cells it may not take are filled.
  const Case cases[] = {
      {TSymmetry::Off,
       {"#########", "#1..++++#", "#.#~_+++#", "#.++++++#", "#+++.+++#", "#++.+++.#", "#+++++..#",
        "#++++..2#", "#########"}},
      {TSymmetry::MirrorLeftRight,
       {"#########", "#1..+...#", "#.#~_++.#", "#.+++++.#", "#+++.+++#", "#.+.+++.#", "#..+++..#",
        "#...+..2#", "#########"}},
  };
  for (const Case& c : cases) {
    TMap map = Room();
    TScatterSettings settings = Fill(1);
    settings.Symmetry = c.symmetry;
    const TScatterPlan plan = PlanScatter(map, settings);
    ApplyScatter(map, plan);
    EXPECT_EQ(MapRows(map), std::vector<std::string>(c.rows.begin(), c.rows.end()))
        << static_cast<int>(c.symmetry);
    EXPECT_EQ(plan.FreeCells, static_cast<std::int64_t>(plan.Cells.size()));
    EXPECT_EQ(At(map, 4, 4).Object, "tree.3ds");
    EXPECT_EQ(At(map, 3, 5).Special, special::kItemRange);
    EXPECT_EQ(At(map, 3, 2).FieldType, fieldtype::kWater);
    for (const TScatterCell& cell : plan.Cells) {
      EXPECT_EQ(At(map, cell.At.X, cell.At.Z).Texture, "crate");
    }
  }
}

TEST(Scatter, CountsTheSafeStepsOverFloorOnly) {
  // A bombable block two steps along the corridor stops the safe area however large K is.
  struct Case {
    std::int32_t steps;
    std::string_view corridor;
  };
  const Case cases[] = {{0, "#1++++++#"}, {1, "#1.+++++#"}, {2, "#1..++++#"}, {9, "#1..++++#"}};
  for (const Case& c : cases) {
    TMap map = DrawMap({"#########", "#1..+...#", "#########", "#########", "#########",
                        "#########", "#########", "#########", "#########"});
    TScatterSettings settings = Fill(1);
    settings.Shares.SafeSteps = c.steps;
    ApplyScatter(map, PlanScatter(map, settings));
    EXPECT_EQ(MapRows(map)[1], c.corridor) << "K " << c.steps;
  }
}

// Four players in the quadrants' corners of an open 11 x 11 map with pillars: symmetric under
// every mode.
TMap OpenArena() {
  TMap map = DrawMap({"###########", "#1.......2#", "#.#.#.#.#.#", "#.........#", "#.#.#.#.#.#",
                      "#.........#", "#.#.#.#.#.#", "#.........#", "#.#.#.#.#.#", "#4.......3#",
                      "###########"});
  return map;
}

TEST(Scatter, KeepsASymmetricMapSymmetricInTheAreaAndItsImages) {
  for (const TSymmetry symmetry : kSymmetries) {
    for (const bool selected : {false, true}) {
      TMap map = OpenArena();
      TScatterSettings settings = Fill(0.5, 0.5);
      settings.Symmetry = symmetry;
      if (selected) settings.Area = TScatterArea{0, 0, 4, 4};
      const TScatterPlan plan = PlanScatter(map, settings);
      ApplyScatter(map, plan);
      ASSERT_FALSE(plan.Cells.empty());
      const TFairness fairness = AnalyseFairness(map, {.Symmetry = symmetry});
      EXPECT_TRUE(std::none_of(
          fairness.Findings.begin(), fairness.Findings.end(),
          [](const TMapFinding& finding) { return finding.Code == mapcheck::kSymmetryBreak; }))
          << static_cast<int>(symmetry);
      // Inside the area, or an image of a cell inside it.
      for (const TScatterCell& cell : plan.Cells) {
        const std::vector<TSymmetricCell> images = SymmetricCells(symmetry, 11, cell.At);
        EXPECT_TRUE(!selected || std::any_of(images.begin(), images.end(),
                                             [](const auto& image) {
                                               return image.At.X <= 4 && image.At.Z <= 4;
                                             }))
            << cell.At.X << "," << cell.At.Z;
      }
    }
  }
}

TEST(Scatter, HidesItemsByTheirWeightsAndRepeatsASeed) {
  TScatterSettings settings = Fill(0.6, 1);
  settings.Shares.ItemWeights = {0, 0, 1, 0};
  const TScatterPlan plan = PlanScatter(OpenArena(), settings);
  EXPECT_EQ(plan.Items, static_cast<std::int64_t>(plan.Cells.size()));
  for (const TScatterCell& cell : plan.Cells) EXPECT_EQ(cell.Special, special::kItemSpeed);

  settings.Shares.Items = 0.5;
  settings.Shares.ItemWeights = {1, 1, 1, 1};
  const auto cellsOf = [](const TScatterPlan& p) {
    std::vector<std::string> cells;
    for (const TScatterCell& cell : p.Cells) {
      cells.push_back(std::to_string(cell.At.X) + "," + std::to_string(cell.At.Z) + ":" +
                      std::to_string(cell.Special));
    }
    return cells;
  };
  const std::vector<std::string> first = cellsOf(PlanScatter(OpenArena(), settings));
  EXPECT_EQ(cellsOf(PlanScatter(OpenArena(), settings)), first);
  settings.Seed = 6;
  EXPECT_NE(cellsOf(PlanScatter(OpenArena(), settings)), first);
}

TEST(Scatter, RefusesSharesOutsideTheirRange) {
  const auto refused = [](auto change) {
    TScatterSettings settings = Fill(0.5, 0.5);
    change(settings.Shares);
    return settings;
  };
  const std::vector<TScatterSettings> cases = {
      refused([](TScatterShares& s) { s.Density = -0.01; }),
      refused([](TScatterShares& s) { s.Density = 1.01; }),
      refused([](TScatterShares& s) { s.Density = std::nan(""); }),
      refused([](TScatterShares& s) { s.Items = 2; }),
      refused([](TScatterShares& s) {
        s.ItemWeights = {0, 0, 0, 0};
      }),
      refused([](TScatterShares& s) { s.SafeSteps = -1; }),
  };
  for (const TScatterSettings& settings : cases) {
    EXPECT_THROW(PlanScatter(OpenArena(), settings), std::invalid_argument);
  }
  TScatterSettings noItems = Fill(0.5, 0);
  noItems.Shares.ItemWeights = {0, 0, 0, 0};
  EXPECT_NO_THROW(PlanScatter(OpenArena(), noItems));
}

}  // namespace
