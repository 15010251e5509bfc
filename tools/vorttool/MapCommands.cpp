// vorttool map dump FILE: the map as JSON. vorttool map upgrade IN OUT: rewrite as version "1.4".
#include "game/FusewickMapFile.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBox.h"
#include "tools/vorttool/Command.h"
#include "tools/vorttool/JsonOutput.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorttool {
namespace {

// The map as one line of compact JSON, written as it goes: the bytes a QJsonDocument of it gives
// (keys in order, Qt's escapes) without holding a document as large as the map.
void PrintMapJson(const TMap& map) {
  JsonOutput out;
  out << "{\"author\":";
  out.Text(map.Author) << ",\"background\":";
  out.Text(map.Background) << ",\"cells\":[";
  for (std::size_t x = 0; x < map.Fields.size(); ++x) {
    out << (x == 0 ? "[" : ",[");
    const std::vector<TFieldType>& column = map.Fields[x];
    for (std::size_t z = 0; z < column.size(); ++z) {
      const TFieldType& cell = column[z];
      out << (z == 0 ? "{\"fieldtype\":" : ",{\"fieldtype\":") << std::int64_t{cell.FieldType}
          << ",\"object\":";
      out.Text(cell.Object) << ",\"special\":" << std::int64_t{cell.Special} << ",\"texture\":";
      out.Text(cell.Texture) << "}";
    }
    out << "]";
  }
  out << "],\"rain\":" << map.Rain << ",\"size\":" << static_cast<std::int64_t>(map.Fields.size())
      << ",\"snow\":" << map.Snow << ",\"underwater\":" << map.UnderWater
      << ",\"waterplane\":" << map.WaterPlane << "}\n";
}

const Command kDump{"map", "dump", "FILE", [](const std::vector<std::string>& args) {
                      if (args.size() != 1) {
                        return UsageError(kDump);
                      }
                      return RunReportingErrors([&] {
                        TMap map;
                        LoadMap(map, args[0]);
                        PrintMapJson(map);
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
