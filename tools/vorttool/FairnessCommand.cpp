// vorttool map fairness FILE... [--json] [--bomb-cost B] [--flame R] [--symmetry MODE]
// [--lang de|en]: each player's chances on each map, one table row per player, and the fairness
// findings as the map check prints them. Exit code 0, 2 when a file cannot be read.
#include "game/Fairness.h"
#include "game/FairnessTable.h"
#include "game/FusewickMapFile.h"
#include "platform/ErrorReport.h"
#include "tools/vorttool/Command.h"
#include "tools/vorttool/MapReport.h"
#include "tools/vorttool/SymmetryNames.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vorttool {
namespace {

// The same number UsageError returns, so a caller that sees only the exit code cannot tell an
// unreadable map from a bad command line.
constexpr int kExitUnreadable = 2;

struct FairnessRun {
  MapFileOptions files;
  TFairnessOptions analysis;
};

// Returns false every time, so TakeOption can print its reason and turn the option down in one
// return statement.
bool Refuse(const char* what) {
  std::fprintf(stderr, "vorttool map fairness: %s\n", what);
  return false;
}

// True means the option was taken. False means either a bad value, whose reason has been printed,
// or an unknown option, for which nothing is printed. `analysis` changes only after the value has
// parsed.
bool TakeOption(const std::string& option, const std::string& value, TFairnessOptions& analysis) {
  if (option == "--bomb-cost" || option == "--flame") {
    // The upper bound is 2147483647, so 2147483648 is refused instead of wrapping to a negative
    // number; "-1" and "1.5" are refused too.
    const std::optional<int> number =
        ParseWholeNumber(value, 0, std::numeric_limits<std::int32_t>::max());
    if (!number) {
      return Refuse(option == "--flame" ? "--flame wants a whole number, 0 or more"
                                        : "--bomb-cost wants a whole number, 0 or more");
    }
    (option == "--flame" ? analysis.FlameRange : analysis.BombCost) = *number;
    return true;
  }
  if (option == "--symmetry") {
    const std::optional<TSymmetry> symmetry = SymmetryNamed(value);
    if (!symmetry) {
      // The temporary string lives until the whole expression ends, so the pointer stays valid
      // while Refuse prints it.
      return Refuse((std::string("--symmetry wants ") + kSymmetryChoices).c_str());
    }
    analysis.Symmetry = *symmetry;
    return true;
  }
  return false;
}

// The callback writes the analysis options straight into `run` while ParseMapFileOptions works
// through the arguments; the file options come back as its result and are moved in afterwards.
std::optional<FairnessRun> ParseOptions(const std::vector<std::string>& args) {
  FairnessRun run;
  std::optional<MapFileOptions> files =
      ParseMapFileOptions(args, [&](const std::string& option, const std::string& value) {
        return TakeOption(option, value, run.analysis);
      });
  if (!files) {
    return std::nullopt;
  }
  run.files = std::move(*files);
  return run;
}

// An absent cost becomes null, so the key stays in the object. The cast picks one QJsonValue
// constructor: where std::int64_t is `long`, the call would be ambiguous without it.
QJsonValue CostJson(const std::optional<std::int64_t>& cost) {
  return cost ? QJsonValue(static_cast<qint64>(*cost)) : QJsonValue(QJsonValue::Null);
}

QJsonArray CellJson(TMapCell cell) { return {cell.X, cell.Z}; }

QJsonObject PlayerJson(const TPlayerFairness& player) {
  // JSON keys must be text, so opponent numbers become strings: a cost of 14 to player 2 and none
  // to player 3 gives {"2": 14, "3": null}.
  QJsonObject costTo;
  for (const TOpponentCost& other : player.CostTo) {
    costTo.insert(QString::number(other.Player), CostJson(other.Cost));
  }
  // The positions are fixed as 0 bomb, 1 range, 2 speed, 3 skull; a change of that order has to be
  // made in the keys below as well.
  const auto& items = player.TerritoryItems;
  return {{QStringLiteral("player"), player.Player},
          {QStringLiteral("start"), CellJson(player.Start)},
          {QStringLiteral("pocket"), static_cast<qint64>(player.Pocket)},
          {QStringLiteral("escape"), static_cast<qint64>(player.Escape)},
          {QStringLiteral("territory"), static_cast<qint64>(player.Territory)},
          {QStringLiteral("territory_bombable"), static_cast<qint64>(player.TerritoryBombable)},
          {QStringLiteral("territory_items"),
           QJsonObject{{QStringLiteral("bomb"), static_cast<qint64>(items[0])},
                       {QStringLiteral("range"), static_cast<qint64>(items[1])},
                       {QStringLiteral("speed"), static_cast<qint64>(items[2])},
                       {QStringLiteral("skull"), static_cast<qint64>(items[3])}}},
          {QStringLiteral("cost_to"), costTo},
          {QStringLiteral("nearest_opponent"), CostJson(player.NearestOpponent)}};
}

// Prints one object on one line per map, so a run over several files gives one JSON document per
// line, not one array.
void PrintFairnessJson(const QString& file, const TFairness& fairness,
                       platform::TLanguage language) {
  QJsonArray players;
  for (const TPlayerFairness& player : fairness.Players) {
    players.append(PlayerJson(player));
  }
  QJsonArray findings;
  for (const TMapFinding& finding : fairness.Findings) {
    QJsonObject object = FindingJson(finding, language);
    // A finding without a cell gets an explicit null; one with a cell gets [x, z], the same form
    // as a player's start. Insert replaces a "cell" value already in the object.
    object.insert(QStringLiteral("cell"),
                  finding.Cell ? QJsonValue(CellJson(*finding.Cell)) : QJsonValue());
    findings.append(object);
  }
  PrintJson({{QStringLiteral("file"), file},
             {QStringLiteral("players"), players},
             {QStringLiteral("contested"), static_cast<qint64>(fairness.Contested)},
             {QStringLiteral("findings"), findings}});
}

// Columns aligned to the right at their widest cell, two blanks apart.
void PrintTable(const std::vector<QStringList>& rows) {
  // The first pass finds the widest cell of each column, the second prints. With "7" and "12" in a
  // column the width is 2, so "7" comes out as " 7". Sizes count QString characters, not bytes, so
  // an umlaut in a German heading takes one place.
  std::vector<qsizetype> widths;
  for (const QStringList& row : rows) {
    // Rows may differ in length: the list of widths only grows, and a new column starts at 0.
    widths.resize(std::max(widths.size(), static_cast<std::size_t>(row.size())), 0);
    for (qsizetype i = 0; i < row.size(); ++i) {
      widths[static_cast<std::size_t>(i)] =
          std::max(widths[static_cast<std::size_t>(i)], row[i].size());
    }
  }
  for (const QStringList& row : rows) {
    QString line;
    for (qsizetype i = 0; i < row.size(); ++i) {
      line += (i == 0 ? QString() : QStringLiteral("  ")) +
              row[i].rightJustified(widths[static_cast<std::size_t>(i)]);
    }
    PrintLine(line);
  }
}

// The map's line, its table and its findings.
void PrintFairnessText(const QString& file, const TFairness& fairness,
                       platform::TLanguage language) {
  PrintLine(file + QStringLiteral(": ") + FairnessSummary(fairness, language));
  // A map without players gets no table, as the heading would stand alone; its findings still
  // follow.
  if (!fairness.Players.empty()) {
    std::vector<QStringList> rows{FairnessHeader(fairness, language)};
    for (const TPlayerFairness& player : fairness.Players) {
      rows.push_back(FairnessRow(player, fairness, language));
    }
    PrintTable(rows);
  }
  for (const TMapFinding& finding : fairness.Findings) {
    PrintLine(FindingLine(file, finding, language));
  }
}

// A file that cannot be read does not stop the run: the rest are still analysed, and the failure
// shows only in the exit code at the end.
int Analyse(const FairnessRun& run) {
  bool unreadable = false;
  for (const std::string& file : run.files.files) {
    // Declared inside the loop, so each file is loaded into a fresh map and nothing of the one
    // before remains.
    TMap map;
    try {
      LoadMap(map, file);
    } catch (...) {
      PrintUnreadable(file, platform::ExceptionMessage(std::current_exception()), run.files);
      unreadable = true;
      continue;
    }
    const TFairness fairness = AnalyseFairness(map, run.analysis);
    if (run.files.json) {
      PrintFairnessJson(FileName(file), fairness, run.files.language);
    } else {
      PrintFairnessText(FileName(file), fairness, run.files.language);
    }
  }
  return unreadable ? kExitUnreadable : 0;
}

const Command kFairness{"map", "fairness",
                        "FILE... [--json] [--bomb-cost B] [--flame R] "
                        "[--symmetry off|leftright|topbottom|fourway|rot180|rot90] [--lang de|en]",
                        [](const std::vector<std::string>& args) {
                          const std::optional<FairnessRun> run = ParseOptions(args);
                          if (!run) {
                            return UsageError(kFairness);
                          }
                          // Bound before the first map is loaded, so a message box raised on the
                          // way goes to standard error instead of waiting for an answer.
                          BindMessagesToStandardError();
                          return Analyse(*run);
                        }};

// Objects in one file are initialised in the order they are defined, so this has to stay below
// kFairness.
const CommandRegistration kFairnessRegistration(kFairness);

}  // namespace
}  // namespace vorttool
