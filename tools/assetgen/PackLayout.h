#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetgen {

// The folders of the pack; the install takes exactly these from the pack folder.
inline constexpr const char* kPackFolders[] = {"textures", "3ds", "maps"};

// The sample maps a pack folder holds, by path relative to it ("maps/arena.vmp"), with their bytes.
using SampleMapBytes = std::map<std::string, std::string>;
SampleMapBytes ReadSampleMaps(const std::string& pack);

// Empties the pack's folders of `pack`, so that it holds only what the generator writes next.
void ClearPack(const std::string& pack);

struct LayoutResult {
  int filesCopied = 0;
  std::vector<std::string> mapsKept;  // relative paths of sample maps left as the user changed them
};

// Copies every file of the pack folder `pack` to the same place below `assets`, the folder beside
// the programs. A sample map is copied only where `assets` has none yet or still holds what the
// build laid out last time (`previousMaps`, the pack's maps before this run) or the new bytes, so
// a map maker's edits of a sample in the build tree survive a rebuild.
LayoutResult LayOutPack(const std::string& pack, const std::string& assets,
                        const SampleMapBytes& previousMaps);

}  // namespace assetgen
