// The start points: every player has one, on floor, and can reach another player's.
#include "game/FusewickMapOps.h"
#include "game/MapCheckDetail.h"
#include "game/WalkGrid.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace mapcheck::detail {

namespace {

// The players' codes follow each other without a gap, so codes for players 1 to 4 give 4. The
// count sizes the arrays below, which are indexed by player - 1.
constexpr int kPlayers = special::kPlayer4 - special::kPlayer1 + 1;

// Works in two passes: the player bits of every region must be complete before a start point is
// judged, or the first one of a region would look alone. regionOf runs parallel to starts.
void CheckReach(const WalkGrid& grid, const std::vector<StartPoint>& starts,
                FindingList& findings) {
  Regions regions(grid, Regions::Through::AnyWalkable);
  std::vector<std::size_t> regionOf;
  regionOf.reserve(starts.size());
  for (const StartPoint& start : starts) {
    regionOf.push_back(regions.Of(grid.IndexOf(start.cell)));
  }
  // Which players start in each region, one bit a player.
  std::vector<std::uint8_t> players(regions.Count(), 0);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    // Player 1 sets bit 1 and player 3 sets bit 4, so a region where both start holds 5. Several
    // start points of one player set the same bit.
    players[regionOf[i]] |= static_cast<std::uint8_t>(1u << (starts[i].player - 1));
  }
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const auto own = static_cast<std::uint8_t>(1u << (starts[i].player - 1));
    // Taking out the player's own bit leaves the others: 5 without 1 is 4, so player 1 reaches
    // somebody. A region with two start points of player 1 alone holds 1, leaves 0, and both are
    // reported.
    if ((players[regionOf[i]] & ~own) == 0) {
      findings.Add(TFindingSeverity::Error, starts[i].cell, kUnreachableStart,
                   QStringLiteral("Spieler %1 kann keinen anderen Startpunkt erreichen"),
                   QStringLiteral("player %1 cannot reach any other start point"),
                   starts[i].player);
    }
  }
}

}  // namespace

void CheckStartPoints(const TMap& map, const WalkGrid& grid, FindingList& findings) {
  const std::vector<StartPoint>& starts = grid.StartPoints();
  // One finding for the whole map stands in for a warning for each player.
  if (starts.empty()) {
    findings.Add(TFindingSeverity::Error, std::nullopt, kNoStartPoints,
                 QStringLiteral("kein Spieler hat einen Startpunkt"),
                 QStringLiteral("no player has a start point"));
    return;
  }
  std::array<int, kPlayers> seen{};
  for (const StartPoint& start : starts) {
    ++seen[static_cast<std::size_t>(start.player - 1)];
  }
  int playersWithStart = 0;
  for (int player = 1; player <= kPlayers; ++player) {
    if (seen[static_cast<std::size_t>(player - 1)] > 0) {
      ++playersWithStart;
      continue;
    }
    findings.Add(TFindingSeverity::Warning, std::nullopt, kMissingStartPoint,
                 QStringLiteral("Spieler %1 hat keinen Startpunkt"),
                 QStringLiteral("player %1 has no start point"), player);
  }
  // Counts again from zero, so a player's first start point passes and each later one is reported:
  // of three, the second and the third.
  std::array<int, kPlayers> counted{};
  for (const StartPoint& start : starts) {
    if (++counted[static_cast<std::size_t>(start.player - 1)] > 1) {
      findings.Add(TFindingSeverity::Warning, start.cell, kDuplicateStartPoint,
                   QStringLiteral("Spieler %1 hat hier einen weiteren Startpunkt"),
                   QStringLiteral("player %1 has another start point here"), start.player);
    }
    const TFieldType& field = FieldAt(map, start.cell.X, start.cell.Z);
    // Duplicates are tested too, so one cell can get both findings.
    if (field.FieldType != fieldtype::kFloor) {
      findings.Add(TFindingSeverity::Error, start.cell, kStartNotFloor,
                   QStringLiteral("der Startpunkt von Spieler %1 liegt nicht auf Boden"),
                   QStringLiteral("the start point of player %1 is not on floor"), start.player);
    }
  }
  // With one player alone there is no other start point to reach; the missing ones are reported.
  if (playersWithStart > 1) {
    CheckReach(grid, starts, findings);
  }
}

}  // namespace mapcheck::detail
