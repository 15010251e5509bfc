#pragma once

// The fairness analysis: what each player's start gives them against the others, measured on the
// map alone. It needs no widgets and no context; the map check adds its findings as warnings.
//
//   const TFairness fairness = AnalyseFairness(map, {.Symmetry = TSymmetry::FourWay});
//   for (const TPlayerFairness& player : fairness.Players) ...
//
// Players walk over floor and bombable blocks (start points count as floor). A step onto floor
// costs 1, onto a bombable block 1 + BombCost. A player's territory are the walkable cells they
// reach at a lower cost than every other player; cells of equal least cost are contested.

#include "game/MapCheck.h"
#include "game/Symmetry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mapcheck {
inline constexpr std::string_view kNoEscape = "no-escape";
inline constexpr std::string_view kUnfairTerritory = "unfair-territory";
inline constexpr std::string_view kUnfairDistance = "unfair-distance";
inline constexpr std::string_view kUnfairItems = "unfair-items";
inline constexpr std::string_view kSymmetryBreak = "symmetry-break";
}  // namespace mapcheck

struct TFairnessOptions {
  std::int32_t BombCost = 4;            // B: what a bombable block costs beyond the step; 0 or more
  std::int32_t FlameRange = 2;          // R: cells a blast reaches in each direction; 0 or more
  TSymmetry Symmetry = TSymmetry::Off;  // the symmetry the map should have, Off for none
  bool KeepCells = false;               // keep TFairness::Cells, for a picture of the territories
};

// Whose each cell is, for a picture of the territories; two bytes a cell, so kept only when
// asked for.
struct TFairnessCells {
  static constexpr std::uint8_t kNobody = 0;        // closed, or reached by no player
  static constexpr std::uint8_t kContested = 0xFF;  // reached by two players or more at one cost
  std::int32_t Size = 0;              // cells per side of the map; a cell's index is x * Size + z
  std::vector<std::uint8_t> Owner;    // the player (1 to 4) whose territory it is, or the above
  std::vector<std::uint8_t> Pockets;  // bit (player - 1) set on the cells of the player's pocket

  std::uint8_t OwnerAt(std::int32_t x, std::int32_t z) const {
    return Owner[static_cast<std::size_t>(x) * static_cast<std::size_t>(Size) +
                 static_cast<std::size_t>(z)];
  }
  std::uint8_t PocketsAt(std::int32_t x, std::int32_t z) const {
    return Pockets[static_cast<std::size_t>(x) * static_cast<std::size_t>(Size) +
                   static_cast<std::size_t>(z)];
  }
};

// The items: bomb, range, speed and skull, the Special codes 7 to 10.
inline constexpr int kItemKinds = 4;

struct TOpponentCost {
  std::uint8_t Player = 0;
  std::optional<std::int64_t> Cost;  // none when the opponent cannot be reached
};

struct TPlayerFairness {
  std::uint8_t Player = 0;  // 1 to 4
  TMapCell Start;           // the player's first start point in file order
  // Floor cells reachable from the start over floor alone, the start included.
  std::int64_t Pocket = 0;
  // Pocket cells out of reach of the player's best first bomb: the most pocket cells outside the
  // blast of any one bomb in the pocket.
  std::int64_t Escape = 0;
  std::int64_t Territory = 0;
  std::int64_t TerritoryBombable = 0;
  std::array<std::int64_t, kItemKinds> TerritoryItems{};  // bomb, range, speed, skull
  std::vector<TOpponentCost> CostTo{};                    // every other player, by number
  std::optional<std::int64_t> NearestOpponent{};          // none when no opponent is reached
};

struct TFairness {
  std::vector<TPlayerFairness> Players;  // by number, the players with a start point
  std::int64_t Contested = 0;
  std::vector<TMapFinding> Findings;  // warnings only
  TFairnessCells Cells;               // empty unless TFairnessOptions::KeepCells
};

// Largest / smallest above this ratio makes territories or ways to the nearest opponent unfair.
inline constexpr int kFairRatioNumerator = 5;
inline constexpr int kFairRatioDenominator = 4;

TFairness AnalyseFairness(const TMap& map, const TFairnessOptions& options = {});
