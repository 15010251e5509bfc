// vorttool map textconv FILE: the map as text, its values one a line and then one line per cell
// with its place and every part, for git's text conversion (git diff, git log -p, --word-diff).
#include "game/MapChangeText.h"
#include "game/MapDiff.h"
#include "tools/vorttool/Command.h"
#include "tools/vorttool/MapLines.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vorttool {
namespace {

// Standard output in large pieces: a large map has millions of lines.
constexpr std::size_t kFlushAt = std::size_t{1} << 20;

void PrintMapText(const TMap& map) {
  std::string out;
  AppendHeaderText(out, TMapHeader::Of(map));
  for (std::size_t x = 0; x < map.Fields.size(); ++x) {
    for (std::size_t z = 0; z < map.Fields[x].size(); ++z) {
      AppendCellText(out, TCellPos{static_cast<std::int32_t>(x), static_cast<std::int32_t>(z)},
                     map.Fields[x][z]);
      if (out.size() >= kFlushAt) {
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
      }
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
}

extern const Command kTextconv;

int Textconv(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    return UsageError(kTextconv);
  }
  BindMessagesToStandardError();
  TMap map;
  if (!LoadMapReporting(args[0], map)) {
    return kExitTrouble;
  }
  PrintMapText(map);
  return 0;
}

const Command kTextconv{"map", "textconv", "FILE", Textconv};
const CommandRegistration kTextconvRegistration(kTextconv);

}  // namespace
}  // namespace vorttool
