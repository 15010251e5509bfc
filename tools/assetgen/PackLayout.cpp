/*
 * Copies the files below the pack's kPackFolders into the assets folder without overwriting a
 * sample map that was changed there. The old bytes from ReadSampleMaps let LayOutPack tell an
 * untouched earlier copy from an edited one, so they have to be read before ClearPack removes the
 * folders and new maps are written. Files that the pack no longer has stay in the assets folder.
 */
#include "tools/assetgen/PackLayout.h"

#include "platform/Files.h"

#include <algorithm>
#include <filesystem>

namespace assetgen {

namespace {

namespace fs = std::filesystem;

// Far above any file of the pack; only a bound for the reads.
constexpr std::size_t kMaxPackFile = 64u << 20;

// Paths relative to `root` of the regular files below its `folder`, in a stable order.
std::vector<std::string> FilesBelow(const fs::path& root, const char* folder) {
  std::vector<std::string> files;
  const fs::path start = root / folder;
  // A missing folder counts as empty; the iterator would throw on it.
  if (!fs::is_directory(start)) {
    return files;
  }
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(start)) {
    if (entry.is_regular_file()) {
      // Forward slashes on every platform, which the "maps/" test relies on.
      files.push_back(fs::relative(entry.path(), root).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool IsSampleMap(const std::string& relative) { return relative.rfind("maps/", 0) == 0; }

}  // namespace

SampleMapBytes ReadSampleMaps(const std::string& pack) {
  SampleMapBytes maps;
  for (const std::string& relative : FilesBelow(pack, "maps")) {
    maps[relative] = platform::ReadFile((fs::path(pack) / relative).string(), kMaxPackFile);
  }
  return maps;
}

void ClearPack(const std::string& pack) {
  for (const char* folder : kPackFolders) {
    fs::remove_all(fs::path(pack) / folder);
  }
}

LayoutResult LayOutPack(const std::string& pack, const std::string& assets,
                        const SampleMapBytes& previousMaps) {
  LayoutResult result;
  for (const char* folder : kPackFolders) {
    for (const std::string& relative : FilesBelow(pack, folder)) {
      const std::string bytes =
          platform::ReadFile((fs::path(pack) / relative).string(), kMaxPackFile);
      const fs::path target = fs::path(assets) / relative;
      if (IsSampleMap(relative) && fs::exists(target)) {
        const std::string present = platform::ReadFile(target.string(), kMaxPackFile);
        const auto previous = previousMaps.find(relative);
        // With old bytes A and new bytes B, a present A is replaced, a present B is left as it is,
        // and anything else is kept and reported. Without an old entry only B counts as the
        // build's own.
        const bool buildsOwn =
            present == bytes || (previous != previousMaps.end() && present == previous->second);
        if (!buildsOwn) {
          result.mapsKept.push_back(relative);
          continue;
        }
        if (present == bytes) {
          continue;
        }
      }
      fs::create_directories(target.parent_path());
      platform::ReplaceFile(target.string(), bytes);
      ++result.filesCopied;
    }
  }
  return result;
}

}  // namespace assetgen
