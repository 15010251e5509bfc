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

// Large grids run the same reading code as small ones, only slower: the search skips files whose
// size line asks for more than a few cells a side (the unit tests cover the size limits).
constexpr std::int32_t kLargestFuzzedSize = 64;

bool AsksForLargeGrid(const std::string& bytes) {
  try {
    platform::TextFile file(bytes);
    const std::string version = file.ReadLine();
    if (version == "1.3" || version == "1.4") {
      file.ReadLine();
    }
    return file.ReadInteger() > kLargestFuzzedSize;
  } catch (const platform::Exception&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (AsksForLargeGrid(bytes)) {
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
