#pragma once

// The fairness figures as a table of words, one row per player, in either language: what
// `vorttool map fairness` prints and the editor's panel shows.

#include "game/Fairness.h"
#include "platform/Language.h"

#include <QString>
#include <QStringList>

// player, start, pocket, escape, territory, bombable, the four items, "to N" for each player on
// the map, nearest.
QStringList FairnessHeader(const TFairness& fairness, platform::TLanguage language);

// The player's figures under FairnessHeader: "-" in the player's own "to" column, "none" where
// there is no way.
QStringList FairnessRow(const TPlayerFairness& player, const TFairness& fairness,
                        platform::TLanguage language);

// "4 players, 25 contested cells".
QString FairnessSummary(const TFairness& fairness, platform::TLanguage language);
