// The start points: every player has one, on floor, and can reach another player's.
#include "game/FusewickMapOps.h"
#include "game/MapCheckDetail.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace mapcheck::detail {

namespace {

constexpr int kPlayers = special::kPlayer4 - special::kPlayer1 + 1;

bool IsStartPoint(const TFieldType& cell) {
  return cell.Special >= special::kPlayer1 && cell.Special <= special::kPlayer4;
}

struct StartPoint {
  int player;  // 1 to 4
  TMapCell cell;
};

std::vector<StartPoint> FindStartPoints(const TMap& map) {
  std::vector<StartPoint> starts;
  ForEachCell(map, [&](TMapCell cell, const TFieldType& field) {
    if (IsStartPoint(field)) {
      starts.push_back({field.Special - special::kPlayer1 + 1, cell});
    }
  });
  return starts;
}

// The regions players move in: cells joined side by side over walkable cells and start points.
// A region is filled when one of its cells is first asked for, so the cost stays with the map's
// size however many start points there are.
class Regions {
 public:
  explicit Regions(const TMap& map) {
    std::size_t cells = 0;
    for (const std::vector<TFieldType>& column : map.Fields) {
      mColumnStart.push_back(cells);
      mColumnSize.push_back(column.size());
      cells += column.size();
    }
    // One pass that settles which cells can be crossed; the fill then reads only this.
    mLabel.reserve(cells);
    ForEachCell(map, [&](TMapCell, const TFieldType& field) {
      const FieldRule* rule = RuleOf(field.FieldType);
      const bool open = IsStartPoint(field) || (rule != nullptr && rule->walkable);
      mLabel.push_back(open ? kUnlabelled : kBlocked);
    });
  }

  // The region of a start point.
  std::size_t Of(TMapCell start) {
    if (mLabel[Index(start)] == kUnlabelled) {
      Fill(start, mRegions++);
    }
    return mLabel[Index(start)];
  }

  std::size_t Count() const { return mRegions; }

 private:
  static constexpr std::size_t kUnlabelled = static_cast<std::size_t>(-1);
  static constexpr std::size_t kBlocked = static_cast<std::size_t>(-2);

  std::size_t Index(TMapCell cell) const {
    return mColumnStart[static_cast<std::size_t>(cell.X)] + static_cast<std::size_t>(cell.Z);
  }

  bool Inside(TMapCell cell) const {
    return cell.X >= 0 && static_cast<std::size_t>(cell.X) < mColumnSize.size() && cell.Z >= 0 &&
           static_cast<std::size_t>(cell.Z) < mColumnSize[static_cast<std::size_t>(cell.X)];
  }

  void Fill(TMapCell start, std::size_t label) {
    std::vector<TMapCell> pending{start};
    mLabel[Index(start)] = label;
    while (!pending.empty()) {
      const TMapCell cell = pending.back();
      pending.pop_back();
      const TMapCell neighbours[] = {
          {cell.X - 1, cell.Z}, {cell.X + 1, cell.Z}, {cell.X, cell.Z - 1}, {cell.X, cell.Z + 1}};
      for (const TMapCell next : neighbours) {
        if (Inside(next) && mLabel[Index(next)] == kUnlabelled) {
          mLabel[Index(next)] = label;
          pending.push_back(next);
        }
      }
    }
  }

  std::vector<std::size_t> mColumnStart;
  std::vector<std::size_t> mColumnSize;
  std::vector<std::size_t> mLabel;  // region, or kUnlabelled / kBlocked
  std::size_t mRegions = 0;
};

void CheckReach(const TMap& map, const std::vector<StartPoint>& starts, FindingList& findings) {
  Regions regions(map);
  std::vector<std::size_t> regionOf;
  regionOf.reserve(starts.size());
  for (const StartPoint& start : starts) {
    regionOf.push_back(regions.Of(start.cell));
  }
  // Which players start in each region, one bit a player.
  std::vector<std::uint8_t> players(regions.Count(), 0);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    players[regionOf[i]] |= static_cast<std::uint8_t>(1u << (starts[i].player - 1));
  }
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const auto own = static_cast<std::uint8_t>(1u << (starts[i].player - 1));
    if ((players[regionOf[i]] & ~own) == 0) {
      findings.Add(TFindingSeverity::Error, starts[i].cell, kUnreachableStart,
                   QStringLiteral("Spieler %1 kann keinen anderen Startpunkt erreichen"),
                   QStringLiteral("player %1 cannot reach any other start point"),
                   starts[i].player);
    }
  }
}

}  // namespace

void CheckStartPoints(const TMap& map, FindingList& findings) {
  const std::vector<StartPoint> starts = FindStartPoints(map);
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
  std::array<int, kPlayers> counted{};
  for (const StartPoint& start : starts) {
    if (++counted[static_cast<std::size_t>(start.player - 1)] > 1) {
      findings.Add(TFindingSeverity::Warning, start.cell, kDuplicateStartPoint,
                   QStringLiteral("Spieler %1 hat hier einen weiteren Startpunkt"),
                   QStringLiteral("player %1 has another start point here"), start.player);
    }
    const TFieldType& field = FieldAt(map, start.cell.X, start.cell.Z);
    if (field.FieldType != fieldtype::kFloor) {
      findings.Add(TFindingSeverity::Error, start.cell, kStartNotFloor,
                   QStringLiteral("der Startpunkt von Spieler %1 liegt nicht auf Boden"),
                   QStringLiteral("the start point of player %1 is not on floor"), start.player);
    }
  }
  // With one player alone there is no other start point to reach; the missing ones are reported.
  if (playersWithStart > 1) {
    CheckReach(map, starts, findings);
  }
}

}  // namespace mapcheck::detail
