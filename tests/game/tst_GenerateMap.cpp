// Generated arenas: every one the settings allow is a map the check passes and the fairness
// analysis finds fair, over sizes, player counts, symmetries and seeds; the asked shares hold on
// large maps; the layout's own parts sit where they should.
#include "game/Fairness.h"
#include "game/FusewickMapOps.h"
#include "game/GenerateMap.h"
#include "game/MapCheck.h"
#include "tests/support/MapPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Built once and shared, since the sweep below checks hundreds of maps. It knows the four default
// arena textures, so the arenas have to be generated with those for the check to recognise their
// names.
const TAssetPack& DefaultPack() {
  const TArenaTextures textures;
  static const TAssetPack pack(
      TAssetNames{{textures.Border, textures.Floor, textures.Pillar, textures.Bombable}, {}});
  return pack;
}

// Pillars and shares keep their defaults; tests that need others change them on the returned
// value.
TGenerateSettings Arena(std::int32_t size, int players, TSymmetry symmetry,
                        std::uint64_t seed = 0) {
  TGenerateSettings settings;
  settings.Size = size;
  settings.Players = players;
  settings.Symmetry = symmetry;
  settings.Seed = seed;
  return settings;
}

std::string Describe(const TGenerateSettings& settings) {
  return "size " + std::to_string(settings.Size) + ", " + std::to_string(settings.Players) +
         " players, symmetry " + std::to_string(static_cast<int>(settings.Symmetry)) + ", seed " +
         std::to_string(settings.Seed) + (settings.Pillars ? "" : ", no pillars");
}

// The map check finds no error, and the fairness analysis under the arena's own symmetry
// nothing at all.
void ExpectFair(const TGenerateSettings& settings, const TMap& map) {
  // Findings below the level of an error are accepted here. The assertion leaves only this
  // function, not the calling test.
  for (const TMapFinding& finding : CheckMap(map, DefaultPack())) {
    ASSERT_NE(finding.Severity, TFindingSeverity::Error)
        << Describe(settings) << ": " << finding.English.toStdString();
  }
  for (const TMapFinding& finding :
       AnalyseFairness(map, {.Symmetry = settings.Symmetry}).Findings) {
    // Reports the first finding and stops, so one unfair map doesn't bury the settings under a
    // long list.
    ADD_FAILURE() << Describe(settings) << ": " << finding.English.toStdString();
    return;
  }
}

class GeneratedArenas : public testing::TestWithParam<int> {};

// Runs once per player count and walks every symmetry that count allows, so a symmetry added to
// SymmetriesFor is covered without a change here.
TEST_P(GeneratedArenas, PassTheCheckAndAreFairForEverySizeSymmetryAndSeed) {
  const int players = GetParam();
  for (const TSymmetry symmetry : SymmetriesFor(players)) {
    for (std::int32_t size = kMinArenaSize; size <= 128; ++size) {
      // Four seeds a size, different for every size, and on a few sizes the other options.
      for (std::int32_t k = 0; k < 4; ++k) {
        // Size 15 gives the seeds 118785, 223514, 328243 and 432972. They are fixed, so a failure
        // can be repeated from the printed settings.
        const auto seed =
            static_cast<std::uint64_t>(size) * 7919u + static_cast<std::uint64_t>(k) * 104729u;
        TGenerateSettings settings = Arena(size, players, symmetry, seed);
        // At most one of a size's four arenas goes without pillars: for size 14 it is k = 1, for
        // size 15 k = 0, and for size 16 none.
        settings.Pillars = (size + k) % 5 != 0;
        // The extreme shares are tried with the fourth seed of every third size: full density, an
        // item in every block and a longer safe distance.
        if (k == 3 && size % 3 == 0) {
          settings.Shares.Density = 1;
          settings.Shares.Items = 1;
          settings.Shares.SafeSteps = 3;
        }
        ExpectFair(settings, GenerateMap(settings));
        // The assertions in ExpectFair don't end this test, so the first failure has to be looked
        // for here to stop the sweep.
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Players, GeneratedArenas, testing::Values(2, 3, 4));

TEST(GenerateMap, MeetsTheAskedSharesOnLargeMaps) {
  const std::vector<std::pair<double, double>> shares = {{0.7, 0.2}, {0.3, 0.5}, {0.95, 0.05}};
  for (const int players : {2, 3, 4}) {
    for (const std::int32_t size : {64, 65, 97, 128}) {
      for (const auto& [density, items] : shares) {
        TGenerateSettings settings =
            Arena(size, players, SymmetriesFor(players)[0],
                  static_cast<std::uint64_t>(size) * 4 + static_cast<std::uint64_t>(players));
        settings.Shares.Density = density;
        settings.Shares.Items = items;
        // Planned from the same settings and seed that GenerateMap gets below, so both must arrive
        // at the same blocks.
        const TScatterPlan plan = PlanScatter(LayOutArena(settings), ArenaScatter(settings));
        const auto blocks = static_cast<double>(plan.Cells.size());
        // Density is the share of free cells that get a block, and items the share of those blocks
        // that hide one. For density 0.3 and 1000 free cells, 280 to 320 blocks pass.
        EXPECT_NEAR(blocks / static_cast<double>(plan.FreeCells), density, 0.02)
            << Describe(settings);
        EXPECT_NEAR(static_cast<double>(plan.Items) / blocks, items, 0.02) << Describe(settings);
        // The generated map holds exactly the plan's blocks.
        std::size_t bombable = 0;
        for (const auto& column : GenerateMap(settings).Fields) {
          for (const TFieldType& cell : column) bombable += cell.FieldType == fieldtype::kBombable;
        }
        EXPECT_EQ(bombable, plan.Cells.size()) << Describe(settings);
      }
    }
  }
}

// Works on its own copy, so a layout in the table can be written as one expression.
TGenerateSettings WithoutPillars(TGenerateSettings settings) {
  settings.Pillars = false;
  return settings;
}

TEST(GenerateMap, LaysOutBorderPillarsStartsAndRooms) {
  struct Layout {
    TGenerateSettings settings;
    std::vector<std::string> rows;
  };
  // In the pictures # is a solid cell, a dot a free one and a digit the start of that player. Only
  // the layout step runs, so no bombable blocks appear. In the size 8 arena the pillars stand at
  // columns 2 and 5, each two cells from its nearer border.
  const std::vector<Layout> layouts = {
      {Arena(7, 4, TSymmetry::FourWay),
       {"#######", "#1...2#", "#.#.#.#", "#.....#", "#.#.#.#", "#4...3#", "#######"}},
      // Even sizes count the pillars from the nearer border, so they stay symmetric.
      {Arena(8, 2, TSymmetry::Rotate180),
       {"########", "#1.....#", "#.#..#.#", "#......#", "#......#", "#.#..#.#", "#.....2#",
        "########"}},
      {WithoutPillars(Arena(9, 4, TSymmetry::Rotate90)),
       {"#########", "#1.....2#", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#",
        "#4.....3#", "#########"}},
      // Three rooms joined by doors; the bottom left quadrant is walled up.
      {Arena(9, 3, TSymmetry::Off),
       {"#########", "#1..#..2#", "#.#.#.#.#", "#.......#", "#####.###", "#####...#", "#####.#.#",
        "#####..3#", "#########"}},
      {Arena(11, 3, TSymmetry::Off),
       {"###########", "#1...#...2#", "#.#.###.#.#", "#.........#", "#.#.###.#.#", "#######.###",
        "#######.#.#", "######....#", "#######.#.#", "######...3#", "###########"}},
  };
  for (const Layout& layout : layouts) {
    EXPECT_EQ(testsupport::MapRows(LayOutArena(layout.settings)), layout.rows)
        << Describe(layout.settings);
  }
}

TEST(GenerateMap, RefusesSettingsWithoutAFairArena) {
  std::vector<TGenerateSettings> refused = {Arena(kMinArenaSize - 1, 4, TSymmetry::FourWay),
                                            Arena(kMaxMapSize + 1, 4, TSymmetry::FourWay),
                                            Arena(15, 1, TSymmetry::Off),
                                            Arena(15, 5, TSymmetry::FourWay),
                                            Arena(15, 4, TSymmetry::MirrorLeftRight),
                                            Arena(15, 4, TSymmetry::Rotate180),
                                            Arena(15, 2, TSymmetry::Off),
                                            Arena(15, 3, TSymmetry::FourWay),
                                            Arena(15, 4, TSymmetry::FourWay),
                                            Arena(15, 4, TSymmetry::FourWay),
                                            Arena(15, 4, TSymmetry::FourWay)};
  // The last three entries start out as the same valid arena, and each gets one bad share here.
  // They are found by counting from the end, so new cases belong before them.
  refused[refused.size() - 3].Shares.Density = 1.5;
  refused[refused.size() - 2].Shares.ItemWeights = {0, 0, 0, 0};
  refused[refused.size() - 1].Shares.SafeSteps = -1;
  for (const TGenerateSettings& settings : refused) {
    EXPECT_THROW(GenerateMap(settings), std::invalid_argument) << Describe(settings);
  }
}

}  // namespace
