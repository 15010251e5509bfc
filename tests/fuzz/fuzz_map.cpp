// Map files: any bytes either load or raise one of the platform's errors; a loaded map written
// out again loads back the same, and the map check finishes on it with a short list.
#include "game/FusewickMapFile.h"
#include "game/MapCheck.h"
#include "platform/Exceptions.h"
#include "platform/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Past its end a map file reads as empty cells, so a few bytes whose size line asks for a large
// grid would load, check and write it whole: a run's cost would follow that line, not the input.
// A grid of more cells than the input has bytes is skipped (a cell takes three or four lines; the
// unit tests cover the size limits).
bool AsksForMoreCellsThanItHasBytes(const std::string& bytes) {
  try {
    platform::TextFile file(bytes);
    const std::string version = file.ReadLine();
    if (version == "1.3" || version == "1.4") {
      file.ReadLine();
    }
    const std::int64_t side = file.ReadInteger();
    return side * side > static_cast<std::int64_t>(bytes.size());
  } catch (const platform::Exception&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (AsksForMoreCellsThanItHasBytes(bytes)) {
    return 0;
  }
  TMap map;
  try {
    LoadMapFromBytes(map, bytes);
  } catch (const platform::Exception&) {
    return 0;
  }
  static const TAssetPack pack(TAssetNames{{"wall", "floor", "sky"}, {"Tree.3ds"}});
  // Per code at most the shown cells and one summary, and a handful about the whole map.
  constexpr std::size_t kCodes = 21;
  if (CheckMap(map, pack).size() > kCodes * (mapcheck::kMaxCellFindingsPerCode + 1) + 8) {
    std::abort();
  }
  TMap again;
  LoadMapFromBytes(again, MapFileBytes(map));
  again.WaterPhase = map.WaterPhase;
  if (!(again == map)) {
    std::abort();
  }
  return 0;
}
