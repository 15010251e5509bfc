// vorttool map dump FILE: the map as JSON. vorttool map upgrade IN OUT: rewrite as version "1.4".
#include "game/FusewickMapFile.h"
#include "platform/Codepage.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBox.h"
#include "tools/vorttool/Command.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <exception>

namespace vorttool {
namespace {

QJsonObject CellJson(const TFieldType& cell) {
  return QJsonObject{{QStringLiteral("texture"), platform::FromWindows1252(cell.Texture)},
                     {QStringLiteral("fieldtype"), cell.FieldType},
                     {QStringLiteral("special"), cell.Special},
                     {QStringLiteral("object"), platform::FromWindows1252(cell.Object)}};
}

QJsonObject MapJson(const TMap& map) {
  QJsonArray columns;
  for (const std::vector<TFieldType>& column : map.Fields) {
    QJsonArray cells;
    for (const TFieldType& cell : column) {
      cells.append(CellJson(cell));
    }
    columns.append(cells);
  }
  return QJsonObject{{QStringLiteral("author"), platform::FromWindows1252(map.Author)},
                     {QStringLiteral("background"), platform::FromWindows1252(map.Background)},
                     {QStringLiteral("waterplane"), map.WaterPlane},
                     {QStringLiteral("snow"), map.Snow},
                     {QStringLiteral("rain"), map.Rain},
                     {QStringLiteral("underwater"), map.UnderWater},
                     {QStringLiteral("size"), static_cast<qint64>(map.Fields.size())},
                     {QStringLiteral("cells"), columns}};
}

const Command kDump{"map", "dump", "FILE", [](const std::vector<std::string>& args) {
                      if (args.size() != 1) {
                        return UsageError(kDump);
                      }
                      return RunReportingErrors([&] {
                        TMap map;
                        LoadMap(map, args[0]);
                        PrintJson(MapJson(map));
                      });
                    }};

const Command kUpgrade{"map", "upgrade", "IN OUT", [](const std::vector<std::string>& args) {
                         if (args.size() != 2) {
                           return UsageError(kUpgrade);
                         }
                         return RunReportingErrors([&] {
                           TMap map;
                           LoadMap(map, args[0]);
                           SaveMap(map, args[1]);
                         });
                       }};

const CommandRegistration kDumpRegistration(kDump);
const CommandRegistration kUpgradeRegistration(kUpgrade);

}  // namespace
}  // namespace vorttool
