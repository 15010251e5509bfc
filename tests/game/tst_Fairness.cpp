// The fairness analysis on small maps drawn by code, every figure worked out by hand in the
// comment of its case.
#include "game/Fairness.h"

#include "tests/game/MapCheckTestSupport.h"
#include "tests/support/MapPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using mapchecktest::At;
using mapchecktest::CodesAndCells;
using mapchecktest::Expected;
using testsupport::DrawMap;
using namespace mapcheck;
constexpr auto kNone = std::nullopt;

struct Figures {
  int player;
  TMapCell start;
  std::int64_t pocket;
  std::int64_t escape;
  std::int64_t territory;
  std::int64_t bombable;
  std::array<std::int64_t, kItemKinds> items;  // bomb, range, speed, skull
  std::vector<std::pair<int, std::optional<std::int64_t>>> costTo;
  std::optional<std::int64_t> nearest;

  bool operator==(const Figures&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Figures& f) {
  out << "player " << f.player << " at " << f.start.X << "," << f.start.Z << ": pocket " << f.pocket
      << ", escape " << f.escape << ", territory " << f.territory << " (" << f.bombable
      << " bombable; items";
  for (const std::int64_t count : f.items) out << " " << count;
  out << "), cost to";
  for (const auto& [player, cost] : f.costTo) {
    out << " " << player << ":" << (cost ? std::to_string(*cost) : "none");
  }
  return out << ", nearest " << (f.nearest ? std::to_string(*f.nearest) : "none");
}

Figures FiguresOf(const TPlayerFairness& p) {
  Figures f{p.Player,         p.Start, p.Pocket,         p.Escape, p.Territory, p.TerritoryBombable,
            p.TerritoryItems, {},      p.NearestOpponent};
  for (const TOpponentCost& cost : p.CostTo) f.costTo.emplace_back(cost.Player, cost.Cost);
  return f;
}

struct FairnessCase {
  const char* name;
  std::vector<std::string_view> rows;
  std::function<void(TMap&)> change;
  TFairnessOptions options;
  std::vector<Figures> players;
  std::int64_t contested;
  std::vector<Expected> findings;
};

void PrintTo(const FairnessCase& c, std::ostream* out) { *out << c.name; }

class FairnessTest : public ::testing::TestWithParam<FairnessCase> {};

TEST_P(FairnessTest, GivesTheHandWorkedFigures) {
  TMap map = DrawMap(GetParam().rows);
  if (GetParam().change) GetParam().change(map);
  const TFairness fairness = AnalyseFairness(map, GetParam().options);
  std::vector<Figures> players;
  for (const TPlayerFairness& player : fairness.Players) players.push_back(FiguresOf(player));
  EXPECT_EQ(players, GetParam().players);
  EXPECT_EQ(fairness.Contested, GetParam().contested);
  for (const TMapFinding& finding : fairness.Findings) {
    EXPECT_EQ(finding.Severity, TFindingSeverity::Warning);
    EXPECT_FALSE(finding.German.isEmpty() || finding.English.isEmpty()) << finding.Code;
  }
  EXPECT_EQ(CodesAndCells(fairness.Findings), GetParam().findings);
  EXPECT_TRUE(fairness.Cells.Owner.empty());

  // Kept, the cells give the same figures and nothing else changes.
  TFairnessOptions keep = GetParam().options;
  keep.KeepCells = true;
  const TFairness kept = AnalyseFairness(map, keep);
  ASSERT_EQ(kept.Cells.Size, static_cast<std::int32_t>(map.Fields.size()));
  std::int64_t contested = 0;
  for (const std::uint8_t owner : kept.Cells.Owner) {
    contested += owner == TFairnessCells::kContested ? 1 : 0;
  }
  EXPECT_EQ(contested, fairness.Contested);
  for (const TPlayerFairness& player : kept.Players) {
    const auto bit = static_cast<std::uint8_t>(1u << (player.Player - 1));
    EXPECT_EQ(std::count(kept.Cells.Owner.begin(), kept.Cells.Owner.end(), player.Player),
              player.Territory);
    EXPECT_EQ(std::count_if(kept.Cells.Pockets.begin(), kept.Cells.Pockets.end(),
                            [bit](std::uint8_t bits) { return (bits & bit) != 0; }),
              player.Pocket);
  }
  EXPECT_EQ(kept.Players.size(), fairness.Players.size());
  EXPECT_EQ(CodesAndCells(kept.Findings), GetParam().findings);
}

constexpr TFairnessOptions kRange1{.FlameRange = 1};

const FairnessCase kCases[] = {
    // Player 1's pocket is the corridor (1,1) to (3,1). With R = 1 a bomb at an end burns two of
    // its cells and leaves one; with R = 2 every bomb burns all three. Player 2's pocket is its
    // start. Costs from 1: 1, 2, 7 (the bombable block), 8; from 2: 5, 6, 7, 8. So 1 holds the
    // corridor (2 < 6), 2 the block (5 < 7) and its start: 3 against 2 cells, 1.5 > 1.25.
    {"StraightPocketWithRange1",
     {"#######", "#1..+2#", "#######"},
     nullptr,
     kRange1,
     {{1, {1, 1}, 3, 1, 3, 0, {}, {{2, 8}}, 8}, {2, {5, 1}, 1, 0, 2, 1, {}, {{1, 8}}, 8}},
     0,
     {{kNoEscape, TMapCell{5, 1}}, {kUnfairTerritory, kNone}}},
    {"StraightPocketWithRange2",
     {"#######", "#1..+2#", "#######"},
     nullptr,
     {},
     {{1, {1, 1}, 3, 0, 3, 0, {}, {{2, 8}}, 8}, {2, {5, 1}, 1, 0, 2, 1, {}, {{1, 8}}, 8}},
     0,
     {{kNoEscape, TMapCell{1, 1}}, {kNoEscape, TMapCell{5, 1}}, {kUnfairTerritory, kNone}}},
    // A corner pocket of three cells, (1,1), (2,1) and (1,2): a bomb on either arm burns the
    // corner and itself and leaves the other arm, with R = 1 as with R = 2 (the wall stops it).
    {"CornerPocketWithRange1",
     {"######", "#1.+2#", "#.####", "######"},
     nullptr,
     kRange1,
     {{1, {1, 1}, 3, 1, 3, 0, {}, {{2, 7}}, 7}, {2, {4, 1}, 1, 0, 2, 1, {}, {{1, 7}}, 7}},
     0,
     {{kNoEscape, TMapCell{4, 1}}, {kUnfairTerritory, kNone}}},
    {"CornerPocketWithRange2",
     {"######", "#1.+2#", "#.####", "######"},
     nullptr,
     {},
     {{1, {1, 1}, 3, 1, 3, 0, {}, {{2, 7}}, 7}, {2, {4, 1}, 1, 0, 2, 1, {}, {{1, 7}}, 7}},
     0,
     {{kNoEscape, TMapCell{4, 1}}, {kUnfairTerritory, kNone}}},
    // (2,1) costs 1 from both: contested. Start points count as floor whatever lies under them:
    // the water under 1 and the bombable block under 2 cost a plain step and are in the pocket.
    {"TieCellAndStartsAsFloor",
     {"#####", "#1.2#", "#####"},
     [](TMap& m) {
       At(m, 1, 1).FieldType = fieldtype::kWater;
       At(m, 3, 1).FieldType = fieldtype::kBombable;
     },
     kRange1,
     {{1, {1, 1}, 3, 1, 1, 0, {}, {{2, 2}}, 2}, {2, {3, 1}, 3, 1, 1, 0, {}, {{1, 2}}, 2}},
     1,
     {}},
    // Player 3 is walled off: no costs to or from it, no nearest opponent, so only 1 and 2 (2
    // each) are compared for the distance. Territories 1, 1 and 2; (2,1) is contested. R = 1:
    // the pocket of 1 and 2 keeps one cell from a bomb at an end; 3's two cells burn at once.
    {"UnreachablePlayer",
     {"########", "#1.2#.3#", "########"},
     nullptr,
     kRange1,
     {{1, {1, 1}, 3, 1, 1, 0, {}, {{2, 2}, {3, kNone}}, 2},
      {2, {3, 1}, 3, 1, 1, 0, {}, {{1, 2}, {3, kNone}}, 2},
      {3, {6, 1}, 2, 0, 2, 0, {}, {{1, kNone}, {2, kNone}}, kNone}},
     1,
     {{kNoEscape, TMapCell{6, 1}}, {kUnfairTerritory, kNone}}},
    // Water (3,1) and the empty cell (6,1) are no way and stop the flames. Costs from 1 go round
    // the water below: (2,2) 2, (3,2) 3, (4,2) 4, (4,1) 5, (5,1) 6; from 2 (4,1) 1, (4,2) 2,
    // (3,2) 3, (2,2) 4. Territories 4 and 5 with (3,2) contested: 5 / 4 = 1.25 is still fair.
    // Every floor cell beside the water or the empty cell burns only two more: escape 10 - 3.
    {"WaterAndEmptyCells",
     {"########", "#1.~.2_#", "#......#", "########"},
     nullptr,
     {},
     {{1, {1, 1}, 10, 7, 4, 0, {}, {{2, 6}}, 6}, {2, {5, 1}, 10, 7, 5, 0, {}, {{1, 6}}, 6}},
     1,
     {}},
    // Three bombable blocks in a row between the players: costs 5, 6, 11, 12, 17, 18 from each
    // end, so (4,1) is contested and each holds three cells with one bombable block. Items count
    // under bombable blocks as on floor: two bombs for 1 against none for 2 is unfair, a skull
    // more is not; the speed item on the contested cell counts for nobody.
    {"ItemsUnderBombableBlocks",
     {"#########", "#1+.+.+2#", "#########"},
     [](TMap& m) {
       At(m, 2, 1).Special = special::kItemBomb;
       At(m, 3, 1).Special = special::kItemBomb;
       At(m, 4, 1).Special = special::kItemSpeed;
       At(m, 6, 1).Special = special::kItemSkull;
       At(m, 4, 0).Special = special::kItemRange;  // in the wall: nobody's
     },
     {},
     {{1, {1, 1}, 1, 0, 3, 1, {2, 0, 0, 0}, {{2, 18}}, 18},
      {2, {7, 1}, 1, 0, 3, 1, {0, 0, 0, 1}, {{1, 18}}, 18}},
     1,
     {{kNoEscape, TMapCell{1, 1}}, {kNoEscape, TMapCell{7, 1}}, {kUnfairItems, kNone}}},
    // Nearest opponents 2, 2 and 4 (player 3 to player 2): 4 / 2 is unfair. Territories 1, 2
    // and 2, with (2,1) and (5,1) contested.
    {"UnequalWays",
     {"#########", "#1.2...3#", "#########"},
     nullptr,
     {},
     {{1, {1, 1}, 7, 4, 1, 0, {}, {{2, 2}, {3, 6}}, 2},
      {2, {3, 1}, 7, 4, 2, 0, {}, {{1, 2}, {3, 4}}, 2},
      {3, {7, 1}, 7, 4, 2, 0, {}, {{1, 6}, {2, 4}}, 4}},
     2,
     {{kUnfairTerritory, kNone}, {kUnfairDistance, kNone}}},
    // A bombable block costs what the options say: with B = 0 it is a plain step.
    {"BombCostZero",
     {"#######", "#1..+2#", "#######"},
     nullptr,
     {.BombCost = 0, .FlameRange = 1},
     {{1, {1, 1}, 3, 1, 2, 0, {}, {{2, 4}}, 4}, {2, {5, 1}, 1, 0, 2, 1, {}, {{1, 4}}, 4}},
     1,
     {{kNoEscape, TMapCell{5, 1}}}},
    // One player alone: the figures, no comparison.
    {"OnePlayer",
     {"#####", "#1..#", "#####"},
     nullptr,
     kRange1,
     {{1, {1, 1}, 3, 1, 3, 0, {}, {}, kNone}},
     0,
     {}},
    {"NoPlayers", {"###", "#.#", "###"}, nullptr, {}, {}, 0, {}},
    {"EmptyGrid", {}, nullptr, {}, {}, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Maps, FairnessTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Owners as digits (c contested), and the pockets' player bits, over the map's rows.
std::vector<std::string> OwnerPicture(const TFairnessCells& cells, bool pockets) {
  std::vector<std::string> rows(static_cast<std::size_t>(cells.Size),
                                std::string(static_cast<std::size_t>(cells.Size), '.'));
  for (std::int32_t x = 0; x < cells.Size; ++x) {
    for (std::int32_t z = 0; z < cells.Size; ++z) {
      const std::uint8_t value = pockets ? cells.PocketsAt(x, z) : cells.OwnerAt(x, z);
      char& sign = rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)];
      sign = value == TFairnessCells::kContested ? 'c'
             : value == 0                        ? '.'
                                                 : static_cast<char>('0' + value);
    }
  }
  return rows;
}

TEST(FairnessCells, GiveEachCellsOwnerAndThePockets) {
  // The case WaterAndEmptyCells: territories 4 and 5, (3,2) contested; both players share one
  // pocket of the ten floor cells (bits 1 and 2: 3). Walls, water and the empty cell are nobody's.
  const TMap map = DrawMap({"########", "#1.~.2_#", "#......#", "########"});
  const TFairness fairness = AnalyseFairness(map, {.KeepCells = true});
  const std::vector<std::string> owners = OwnerPicture(fairness.Cells, false);
  const std::vector<std::string> pockets = OwnerPicture(fairness.Cells, true);
  // The picture is square; the rows below the map's four are cells it does not have.
  EXPECT_EQ(owners, (std::vector<std::string>{"........", ".11.22..", ".11c222.", "........",
                                              "........", "........", "........", "........"}));
  EXPECT_EQ(pockets, (std::vector<std::string>{"........", ".33.33..", ".333333.", "........",
                                               "........", "........", "........", "........"}));
  // Separate pockets: each player's own bit.
  const TFairness apart =
      AnalyseFairness(DrawMap({"######", "#1#.2#", "######"}), {.KeepCells = true});
  EXPECT_EQ(OwnerPicture(apart.Cells, true)[1], ".1.22.");
}

TEST(FairnessMessages, NameThePlayersAndTheirFiguresInBothLanguages) {
  TMap items = DrawMap({"#########", "#1+.+.+2#", "#########"});
  At(items, 6, 1).Special = special::kItemRange;
  At(items, 5, 1).Special = special::kItemRange;
  const TMap ways = DrawMap({"#########", "#1.2...3#", "#########"});
  std::vector<TMapFinding> findings = AnalyseFairness(items).Findings;
  const std::vector<TMapFinding> more = AnalyseFairness(ways).Findings;
  findings.insert(findings.end(), more.begin(), more.end());
  std::vector<std::pair<QString, QString>> texts;
  texts.reserve(findings.size());
  for (const TMapFinding& finding : findings) texts.emplace_back(finding.English, finding.German);
  const std::vector<std::pair<QString, QString>> expected = {
      {QStringLiteral("player 1 has no cell in the start area that is safe from their own first "
                      "bomb"),
       QStringLiteral("Spieler 1 hat im Startbereich keine Zelle, die vor der eigenen ersten "
                      "Bombe sicher ist")},
      {QStringLiteral("player 2 has no cell in the start area that is safe from their own first "
                      "bomb"),
       QStringLiteral("Spieler 2 hat im Startbereich keine Zelle, die vor der eigenen ersten "
                      "Bombe sicher ist")},
      {QStringLiteral("the territories hold unequal numbers of \"range\" items: player 2 has 2, "
                      "player 1 only 0"),
       QStringLiteral("die Gebiete haben ungleich viele Gegenstände \"Reichweite\": Spieler 2 hat "
                      "2, Spieler 1 nur 0")},
      {QStringLiteral("the territories differ in size (cells): player 2 has 2, player 1 only 1"),
       QStringLiteral("die Gebiete sind ungleich groß (Zellen): Spieler 2 hat 2, Spieler 1 nur 1")},
      {QStringLiteral("the ways to the nearest opponent differ in length (cost): player 3 has 4, "
                      "player 1 only 2"),
       QStringLiteral("die Wege zum nächsten Gegner sind ungleich weit (Kosten): Spieler 3 hat 4, "
                      "Spieler 1 nur 2")},
  };
  EXPECT_EQ(texts, expected);
}

// Codes and cells of the symmetry breaks only.
std::vector<Expected> SymmetryBreaks(const TMap& map, TSymmetry symmetry) {
  std::vector<Expected> breaks;
  for (const TMapFinding& finding : AnalyseFairness(map, {.Symmetry = symmetry}).Findings) {
    if (finding.Code == kSymmetryBreak) breaks.push_back({finding.Code, finding.Cell});
  }
  return breaks;
}

std::vector<Expected> BreaksAt(std::initializer_list<TMapCell> cells) {
  std::vector<Expected> breaks;
  for (const TMapCell cell : cells) breaks.push_back({kSymmetryBreak, cell});
  return breaks;
}

// A 5 x 5 ring, symmetric in every way, with the start points numbered as the editor numbers
// the quadrants: 1 top left, 2 top right, 3 bottom right, 4 bottom left.
const std::vector<std::string_view> kSquare = {"#####", "#1.2#", "#...#", "#4.3#", "#####"};

TEST(FairnessSymmetry, EveryModeFindsTheCellsThatDifferFromTheirImages) {
  const struct {
    TSymmetry symmetry;
    std::vector<Expected> textureBreaks;  // the texture of (1,2) changed
    // Players 3 and 4 swapped, as the sample maps have them: only the quadrant symmetries give
    // each corner its player; under a two-way one any start point is a start point's image.
    std::vector<Expected> swappedStarts;
  } cases[] = {
      {TSymmetry::Off, {}, {}},
      {TSymmetry::MirrorLeftRight, BreaksAt({{1, 2}, {3, 2}}), {}},
      {TSymmetry::MirrorTopBottom, {}, {}},
      {TSymmetry::FourWay, BreaksAt({{1, 2}, {3, 2}}), BreaksAt({{1, 1}, {1, 3}, {3, 1}, {3, 3}})},
      {TSymmetry::Rotate180, BreaksAt({{1, 2}, {3, 2}}), {}},
      {TSymmetry::Rotate90, BreaksAt({{1, 2}, {2, 1}, {2, 3}, {3, 2}}),
       BreaksAt({{1, 1}, {1, 3}, {3, 1}, {3, 3}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.symmetry));
    const TMap square = DrawMap(kSquare);
    EXPECT_EQ(SymmetryBreaks(square, c.symmetry), std::vector<Expected>{});
    TMap texture = square;
    At(texture, 1, 2).Texture = "grass";
    EXPECT_EQ(SymmetryBreaks(texture, c.symmetry), c.textureBreaks);
    TMap swapped = square;
    std::swap(At(swapped, 1, 3).Special, At(swapped, 3, 3).Special);
    EXPECT_EQ(SymmetryBreaks(swapped, c.symmetry), c.swappedStarts);
  }
}

TEST(FairnessSymmetry, FieldTypeObjectAndItemCountStartPointsOnAnAxisBreak) {
  const std::function<void(TMap&)> changes[] = {
      [](TMap& m) { At(m, 1, 2).FieldType = fieldtype::kBombable; },
      [](TMap& m) { At(m, 1, 2).Object = "tree.3ds"; },
      [](TMap& m) { At(m, 1, 2).Special = special::kItemSpeed; },
  };
  for (const auto& change : changes) {
    TMap map = DrawMap(kSquare);
    change(map);
    EXPECT_EQ(SymmetryBreaks(map, TSymmetry::MirrorLeftRight), BreaksAt({{1, 2}, {3, 2}}));
  }
  // Explosions are no items; a start point on the mirror axis is its own image.
  TMap map = DrawMap(kSquare);
  At(map, 1, 2).Special = special::kExplosionFirstHalf;
  EXPECT_EQ(SymmetryBreaks(map, TSymmetry::MirrorLeftRight), std::vector<Expected>{});
  std::swap(At(map, 1, 1).Special, At(map, 2, 1).Special);
  // Player 2's image is no start point any more.
  EXPECT_EQ(SymmetryBreaks(map, TSymmetry::MirrorLeftRight), BreaksAt({{3, 1}}));
}

TEST(FairnessSymmetry, TextsNameTheImageAndWhatDiffers) {
  const auto breaksOf = [](const TMap& map, TSymmetry symmetry) {
    std::vector<TMapFinding> breaks;
    for (const TMapFinding& finding : AnalyseFairness(map, {.Symmetry = symmetry}).Findings) {
      if (finding.Code == kSymmetryBreak) breaks.push_back(finding);
    }
    return breaks;
  };
  // Under a quadrant symmetry every start point must be its player's: 2 and 3 swapped.
  TMap swapped = DrawMap(kSquare);
  std::swap(At(swapped, 3, 1).Special, At(swapped, 3, 3).Special);
  const std::vector<TMapFinding> quadrant = breaksOf(swapped, TSymmetry::FourWay);
  ASSERT_EQ(quadrant.size(), 4u);
  EXPECT_EQ(quadrant[0].Cell, (TMapCell{1, 1}));
  EXPECT_EQ(quadrant[0].English,
            QStringLiteral("not symmetric: the image 3,1 of player 1's start point is not player "
                           "2's start point"));
  EXPECT_EQ(quadrant[0].German,
            QStringLiteral("nicht symmetrisch: das Gegenstück 3,1 des Startpunkts von Spieler 1 "
                           "ist nicht der Startpunkt von Spieler 2"));

  // Under a mirror: player 2's start point gone, and a cell beside the axis changed.
  TMap map = DrawMap(kSquare);
  At(map, 1, 2).Texture = "grass";
  At(map, 1, 2).Special = special::kItemBomb;
  At(map, 3, 1).Special = special::kNone;
  const std::vector<TMapFinding> mirror = breaksOf(map, TSymmetry::MirrorLeftRight);
  std::vector<const TMapFinding*> breaks;
  breaks.reserve(mirror.size());
  for (const TMapFinding& finding : mirror) breaks.push_back(&finding);
  // Player 1's start point and the two cells beside the axis, in file order.
  ASSERT_EQ(breaks.size(), 3u);
  EXPECT_EQ(breaks[0]->Cell, (TMapCell{1, 1}));
  EXPECT_EQ(breaks[0]->English,
            QStringLiteral("not symmetric: the image 3,1 of player 1's start point is no start "
                           "point"));
  EXPECT_EQ(breaks[0]->German,
            QStringLiteral("nicht symmetrisch: das Gegenstück 3,1 des Startpunkts von Spieler 1 "
                           "ist kein Startpunkt"));
  EXPECT_EQ(breaks[1]->Cell, (TMapCell{1, 2}));
  EXPECT_EQ(breaks[1]->English,
            QStringLiteral("not symmetric: the image cell 3,2 differs (texture, item)"));
  EXPECT_EQ(breaks[1]->German,
            QStringLiteral("nicht symmetrisch: das Gegenstück 3,2 weicht ab (Textur, Gegenstand)"));
}

TEST(FairnessSymmetry, ABrokenMapGivesAShortListAndTheMapCheckUsesTheMode) {
  // A 30 x 30 floor with a texture per column: every cell off the axis breaks the mirror.
  TMap map;
  map.Fields.resize(30);
  for (std::size_t x = 0; x < 30; ++x) {
    map.Fields[x].assign(30, TFieldType{"floor" + std::to_string(x), "", 0, 0, 0, 0, 0});
  }
  const std::vector<Expected> breaks = SymmetryBreaks(map, TSymmetry::MirrorLeftRight);
  ASSERT_EQ(breaks.size(), kMaxCellFindingsPerCode + 1u);
  EXPECT_FALSE(breaks.back().cell.has_value());
  const TFairness fairness = AnalyseFairness(map, {.Symmetry = TSymmetry::MirrorLeftRight});
  EXPECT_EQ(fairness.Findings.back().English, QStringLiteral("and 880 more cells like this"));

  const TAssetPack pack(TAssetNames{{"wall", "floor", "sky"}, {}});
  TMap texture = DrawMap(kSquare);
  At(texture, 1, 2).Texture = "floor.jpg";
  const auto codes = [&](TSymmetry symmetry) {
    std::vector<std::string_view> found;
    for (const TMapFinding& finding : CheckMap(texture, pack, symmetry)) {
      found.push_back(finding.Code);
    }
    return found;
  };
  EXPECT_EQ(codes(TSymmetry::Off), std::vector<std::string_view>{});
  EXPECT_EQ(codes(TSymmetry::MirrorLeftRight),
            (std::vector<std::string_view>{kSymmetryBreak, kSymmetryBreak}));
}

}  // namespace
