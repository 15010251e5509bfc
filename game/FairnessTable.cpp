/*
 * Turns the measured figures into lists of strings, one for the header, one for each player and a
 * summary line, in the language asked for. Header and row are built separately and match only by
 * position: ten fixed columns, one column for each entry of the same `fairness.Players`, then the
 * nearest opponent. A change to one needs the same change in the other, and both must be given the
 * same TFairness.
 */
#include "game/FairnessTable.h"

#include <algorithm>
#include <optional>

using platform::TLanguage;
using platform::TText;

QStringList FairnessHeader(const TFairness& fairness, TLanguage language) {
  static const TText kColumns[] = {{"Spieler", "player"},      {"Start", "start"},
                                   {"Startbereich", "pocket"}, {"Ausweg", "escape"},
                                   {"Gebiet", "territory"},    {"sprengbar", "bombable"},
                                   {"Bombe", "bomb"},          {"Reichweite", "range"},
                                   {"Tempo", "speed"},         {"Totenkopf", "skull"}};
  QStringList header;
  for (const TText& column : kColumns) {
    header << column.In(language);
  }
  // With four players the header has 10 + 4 + 1 = 15 entries.
  for (const TPlayerFairness& player : fairness.Players) {
    header << TText{"zu %1", "to %1"}.In(language).arg(player.Player);
  }
  header << TText{"nächster", "nearest"}.In(language);
  return header;
}

QStringList FairnessRow(const TPlayerFairness& player, const TFairness& fairness,
                        TLanguage language) {
  const auto cost = [language](const std::optional<std::int64_t>& value) {
    return value ? QString::number(*value) : TText{"keine", "none"}.In(language);
  };
  QStringList row{QString::number(player.Player),
                  QStringLiteral("%1,%2").arg(player.Start.X).arg(player.Start.Z),
                  QString::number(player.Pocket),
                  QString::number(player.Escape),
                  QString::number(player.Territory),
                  QString::number(player.TerritoryBombable)};
  for (const std::int64_t items : player.TerritoryItems) {
    row << QString::number(items);
  }
  // Goes over the players and not over CostTo, which has no entry for the player's own number;
  // that gap gives the "-". An opponent out of reach does have an entry, but one without a cost.
  for (const TPlayerFairness& other : fairness.Players) {
    const auto to = std::find_if(player.CostTo.begin(), player.CostTo.end(),
                                 [&](const TOpponentCost& c) { return c.Player == other.Player; });
    row << (to == player.CostTo.end() ? QStringLiteral("-") : cost(to->Cost));
  }
  row << cost(player.NearestOpponent);
  return row;
}

QString FairnessSummary(const TFairness& fairness, TLanguage language) {
  const auto players = static_cast<qint64>(fairness.Players.size());
  // Only 1 takes the singular, so 0 reads "0 players".
  const TText playerWords =
      players == 1 ? TText{"%1 Spieler", "%1 player"} : TText{"%1 Spieler", "%1 players"};
  const TText cellWords = fairness.Contested == 1
                              ? TText{"%1 umkämpfte Zelle", "%1 contested cell"}
                              : TText{"%1 umkämpfte Zellen", "%1 contested cells"};
  return playerWords.In(language).arg(players) + QStringLiteral(", ") +
         cellWords.In(language).arg(fairness.Contested);
}
