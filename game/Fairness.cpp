// The fairness analysis's frame: the players, their figures, and the findings the figures give.
#include "game/Fairness.h"

#include "game/FairnessDetail.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace fairness::detail {

namespace {

// The players with the largest and the smallest of a figure, the first of equal ones by number.
struct Extremes {
  std::uint8_t largestPlayer = 0;
  std::int64_t largest = 0;
  std::uint8_t smallestPlayer = 0;
  std::int64_t smallest = 0;
};

// Over the players that have the figure; none unless two have it.
std::optional<Extremes> ExtremesOf(
    const std::vector<TPlayerFairness>& players,
    const std::function<std::optional<std::int64_t>(const TPlayerFairness&)>& figure) {
  std::optional<Extremes> extremes;
  // The count tells the first figure, which seeds both ends, from the later ones, so `extremes` is
  // set before any comparison reads it.
  int counted = 0;
  for (const TPlayerFairness& player : players) {
    const std::optional<std::int64_t> value = figure(player);
    if (!value) continue;
    if (counted++ == 0) {
      extremes = Extremes{player.Player, *value, player.Player, *value};
      continue;
    }
    // Both comparisons are strict, so on a tie the earlier player stays; that is the lowest number
    // only because the caller's list is sorted by number.
    if (*value > extremes->largest) {
      extremes->largestPlayer = player.Player;
      extremes->largest = *value;
    }
    if (*value < extremes->smallest) {
      extremes->smallestPlayer = player.Player;
      extremes->smallest = *value;
    }
  }
  // With one figure both ends would name the same player, so a lone figure gives none.
  return counted >= 2 ? extremes : std::nullopt;
}

// Cross-multiplied to stay in whole numbers, and strict, so the exact ratio still passes: 50
// against 40 gives 200 > 200 and is fair, 51 against 40 gives 204 > 200 and is not. A smallest of
// 0 makes any positive largest unfair, while 0 against 0 is fair.
bool Unfair(const Extremes& extremes) {
  return extremes.largest * kFairRatioDenominator > extremes.smallest * kFairRatioNumerator;
}

// Reads the Escape that MeasurePockets left: 0 means that even the bomb with the smallest blast
// burns the whole pocket. The finding sits on the player's start cell.
void AddNoEscape(const std::vector<TPlayerFairness>& players, FindingList& findings) {
  for (const TPlayerFairness& player : players) {
    if (player.Escape == 0) {
      findings.Add(TFindingSeverity::Warning, player.Start, mapcheck::kNoEscape,
                   QStringLiteral("Spieler %1 hat im Startbereich keine Zelle, die vor der "
                                  "eigenen ersten Bombe sicher ist"),
                   QStringLiteral("player %1 has no cell in the start area that is safe from "
                                  "their own first bomb"),
                   player.Player);
    }
  }
}

// "player 1 has 30, player 2 only 20" in both languages, after the finding's own words.
void AddUnequal(std::string_view code, const Extremes& e, const QString& german,
                const QString& english, FindingList& findings) {
  // The finding carries no cell, since it compares two players. The `.arg` calls bind to the
  // literal before the `+` joins it, so `german` and `english` must arrive with their own markers
  // already filled.
  findings.Add(TFindingSeverity::Warning, std::nullopt, code,
               german + QStringLiteral(": Spieler %1 hat %2, Spieler %3 nur %4")
                            .arg(e.largestPlayer)
                            .arg(e.largest)
                            .arg(e.smallestPlayer)
                            .arg(e.smallest),
               english + QStringLiteral(": player %1 has %2, player %3 only %4")
                             .arg(e.largestPlayer)
                             .arg(e.largest)
                             .arg(e.smallestPlayer)
                             .arg(e.smallest));
}

void AddUnfairShares(const std::vector<TPlayerFairness>& players, FindingList& findings) {
  // Every player has a territory count, so a territory of 0 takes part and is not skipped as a
  // missing figure.
  const std::optional<Extremes> territory =
      ExtremesOf(players, [](const TPlayerFairness& p) { return std::optional(p.Territory); });
  if (territory && Unfair(*territory)) {
    AddUnequal(mapcheck::kUnfairTerritory, *territory,
               QStringLiteral("die Gebiete sind ungleich groß (Zellen)"),
               QStringLiteral("the territories differ in size (cells)"), findings);
  }
  // A player who reaches no opponent has no figure here and drops out of the comparison, so being
  // walled off is not reported as an unequal distance.
  const std::optional<Extremes> distance =
      ExtremesOf(players, [](const TPlayerFairness& p) { return p.NearestOpponent; });
  if (distance && Unfair(*distance)) {
    AddUnequal(mapcheck::kUnfairDistance, *distance,
               QStringLiteral("die Wege zum nächsten Gegner sind ungleich weit (Kosten)"),
               QStringLiteral("the ways to the nearest opponent differ in length (cost)"),
               findings);
  }
  // Both lists are indexed by the same `kind` as TerritoryItems, which MeasureTerritories fills at
  // Special minus kItemBomb, so their order must follow the item codes.
  const char* const germanItems[] = {"Bombe", "Reichweite", "Tempo", "Totenkopf"};
  const char* const englishItems[] = {"bomb", "range", "speed", "skull"};
  for (std::size_t kind = 0; kind < kItemKinds; ++kind) {
    const std::optional<Extremes> items = ExtremesOf(
        players, [&](const TPlayerFairness& p) { return std::optional(p.TerritoryItems[kind]); });
    // Item counts are small, so a difference is tested instead of the ratio: 2 against 1 passes
    // here, though 8 > 5 would fail it under Unfair, and 3 against 1 is reported.
    if (items && items->largest - items->smallest > 1) {
      AddUnequal(mapcheck::kUnfairItems, *items,
                 QStringLiteral("die Gebiete haben ungleich viele Gegenstände \"%1\"")
                     .arg(QString::fromLatin1(germanItems[kind])),
                 QStringLiteral("the territories hold unequal numbers of \"%1\" items")
                     .arg(QString::fromLatin1(englishItems[kind])),
                 findings);
    }
  }
}

// Each player's first start point in file order, by player number.
std::vector<PlayerStart> PlayerStarts(const WalkGrid& grid) {
  std::vector<PlayerStart> starts;
  for (const mapcheck::detail::StartPoint& start : grid.StartPoints()) {
    const auto player = static_cast<std::uint8_t>(start.player);
    // Later start points of a player already listed are dropped, so each player gets one entry and
    // one search.
    const bool seen = std::any_of(starts.begin(), starts.end(),
                                  [&](const PlayerStart& s) { return s.player == player; });
    if (!seen) {
      starts.push_back({player, start.cell, grid.IndexOf(start.cell)});
    }
  }
  // The start points come in file order, so they need sorting. No two entries share a player,
  // which leaves the sorted order without ties.
  std::sort(starts.begin(), starts.end(),
            [](const PlayerStart& a, const PlayerStart& b) { return a.player < b.player; });
  return starts;
}

}  // namespace

// Fills the figures and adds to the caller's list of findings; the Findings of the returned value
// stay empty here, and AnalyseFairness moves its own list into them.
TFairness MeasureFairness(const TMap& map, const WalkGrid& grid, const TFairnessOptions& options,
                          FindingList& findings) {
  const std::vector<PlayerStart> starts = PlayerStarts(grid);
  TFairness fairness;
  // Players gets one entry per start in the same order. The measuring functions rely on this, as
  // they write to `Players[i]` for `starts[i]`.
  for (const PlayerStart& start : starts) {
    fairness.Players.push_back({.Player = start.player, .Start = start.cell});
  }
  // The buffers must have their size before the measuring functions write into them. When they are
  // not kept, Size stays 0 and those functions skip the cells.
  if (options.KeepCells) {
    const std::size_t size = map.Fields.size();
    fairness.Cells.Size = static_cast<std::int32_t>(size);
    fairness.Cells.Owner.assign(size * size, TFairnessCells::kNobody);
    fairness.Cells.Pockets.assign(size * size, 0);
  }
  MeasurePockets(grid, starts, options.FlameRange, fairness);
  MeasureTerritories(map, grid, starts, options.BombCost, fairness);
  // Escape, the territories, the item counts and the nearest opponents must be measured before
  // these two calls, which only read them. The symmetry check after them needs the map alone.
  AddNoEscape(fairness.Players, findings);
  AddUnfairShares(fairness.Players, findings);
  AddSymmetryBreaks(map, options.Symmetry, findings);
  return fairness;
}

}  // namespace fairness::detail

TFairness AnalyseFairness(const TMap& map, const TFairnessOptions& options) {
  const mapcheck::detail::WalkGrid grid(map);
  mapcheck::detail::FindingList findings;
  TFairness fairness = fairness::detail::MeasureFairness(map, grid, options, findings);
  fairness.Findings = findings.Take();
  return fairness;
}
