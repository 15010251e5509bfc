/*
 * Keeps loaded textures and models in step with the asset folders while the program runs. Note
 * records the file stamps of what is loaded; Refresh lists the folders again, compares stamps and
 * appends, reloads or drops what differs, then keeps the new stamps for the next call. Note
 * belongs after loading and before the first Refresh, because a file without a noted stamp counts
 * as changed. Textures are tracked by path, models by upper-case file name. The texture registry
 * must already exist.
 */
#include "game/LiveAssets.h"

#include "game/ObjectLibrary.h"
#include "platform/Codepage.h"
#include "platform/GameFolder.h"
#include "render/FusewickTextureManager.h"
#include "render/TextureWorkers.h"

#include <set>
#include <unordered_map>
#include <utility>

TLiveAssets::TLiveAssets(std::vector<std::string> folders) : mFolders(std::move(folders)) {}

std::vector<TLiveAssets::TListedTexture> TLiveAssets::ListTextures() const {
  // As start-up lists them: scan by scan, each in every folder, missing folders adding nothing.
  std::vector<TListedTexture> listed;
  bool palette = true;
  for (const platform::TextureScan& scan : platform::kTextureScans) {
    for (const std::string& folder : mFolders) {
      const std::string path = platform::JoinPath(folder, scan.folder);
      if (!platform::DirectoryExists(path)) {
        continue;
      }
      for (render::TextureFile& file : render::ListTextureFolder(path, scan.mask)) {
        // Only regular files register, as in the registry.
        if (platform::FileExists(file.path)) {
          listed.push_back(
              {std::move(file.path), std::move(file.name), std::move(file.shownName), palette});
        }
      }
    }
    palette = false;  // the palette's scan is the first
  }
  return listed;
}

void TLiveAssets::Note() {
  mTextures.clear();
  const render::TTextureManager& registry = *render::TextureManager;
  for (std::size_t entry = 0; entry < registry.Count(); ++entry) {
    if (!registry.Retired(entry)) {
      if (const auto stamp = platform::StampOf(registry.FileOf(entry))) {
        mTextures[registry.FileOf(entry)] = *stamp;
      }
    }
  }
  mPalettePaths.clear();
  for (const TListedTexture& file : ListTextures()) {
    // Kept apart from the stamps because a deleted file is no longer listed, and Refresh must
    // still know that it belonged to the palette.
    if (file.Palette) {
      mPalettePaths.insert(file.Path);
    }
  }
  mModels.clear();
  for (const platform::ListedFile& file :
       platform::MergedListing(mFolders, platform::kObjectFolder, platform::kObjectMask)) {
    if (const auto stamp = platform::StampOf(file.Path)) {
      mModels[platform::UpperWindows1252(file.Name)] = {file.Path, *stamp};
    }
  }
}

TLiveAssets::TChanges TLiveAssets::Refresh(bool compress) {
  TChanges changes;
  changes.Textures = RefreshTextures(compress, changes.Palette);
  changes.Models = RefreshModels();
  return changes;
}

bool TLiveAssets::RefreshTextures(bool compress, bool& palette) {
  render::TTextureManager& registry = *render::TextureManager;
  // The live entries by their files.
  std::unordered_map<std::string, std::size_t> entries;
  for (std::size_t entry = 0; entry < registry.Count(); ++entry) {
    if (!registry.Retired(entry)) {
      entries[registry.FileOf(entry)] = entry;
    }
  }
  bool changed = false;
  std::vector<std::size_t> order;
  std::set<std::string> listedPaths;
  std::set<std::string> palettePaths;
  for (const TListedTexture& file : ListTextures()) {
    const std::optional<platform::FileStamp> stamp = platform::StampOf(file.Path);
    // The first listing of a path counts, later ones are skipped. A file without a stamp never
    // enters listedPaths, so its entry is retired below as if the file were gone.
    if (!stamp || !listedPaths.insert(file.Path).second) {
      continue;
    }
    if (file.Palette) {
      palettePaths.insert(file.Path);
    }
    const auto known = entries.find(file.Path);
    std::optional<std::size_t> entry;
    if (known == entries.end()) {
      entry = registry.Append({file.Path, file.ShownName, file.Name}, compress);
    } else {
      entry = known->second;
      const auto noted = mTextures.find(file.Path);
      if (noted != mTextures.end() && noted->second == *stamp) {
        // An unchanged file still needs its place, since the order is built anew from the listing.
        order.push_back(*entry);
        continue;
      }
      registry.Reload(*entry, compress);
    }
    changed = true;
    palette = palette || file.Palette;
    mTextures[file.Path] = *stamp;
    if (entry) {
      order.push_back(*entry);
    }
  }
  // Entries were collected before the listing, so one whose path was not listed has lost its file.
  for (const auto& [path, entry] : entries) {
    if (listedPaths.count(path) == 0) {
      registry.Retire(entry);
      mTextures.erase(path);
      changed = true;
      palette = palette || mPalettePaths.count(path) > 0;
    }
  }
  // Replaced only now: the loop above needs the previous set to recognise palette files that have
  // gone.
  mPalettePaths = std::move(palettePaths);
  if (changed) {
    // Lookup follows the listing, not the entry numbers. With a, b, c as entries 0, 1, 2, removing
    // b and listing a new file, entry 3, between a and c gives {0, 3, 2}.
    registry.SetLookupOrder(std::move(order));
  }
  return changed;
}

bool TLiveAssets::RefreshModels() {
  bool changed = false;
  std::set<std::string> listed;
  for (const platform::ListedFile& file :
       platform::MergedListing(mFolders, platform::kObjectFolder, platform::kObjectMask)) {
    const std::optional<platform::FileStamp> stamp = platform::StampOf(file.Path);
    if (!stamp) {
      continue;
    }
    const std::string key = platform::UpperWindows1252(file.Name);
    listed.insert(key);
    const auto noted = mModels.find(key);
    // The path is compared too, as a file of the same name in another folder may carry an equal
    // stamp.
    if (noted != mModels.end() && noted->second.Path == file.Path &&
        noted->second.Stamp == *stamp) {
      continue;
    }
    // A user's model of a pack's name takes the pack's place, and gives it back when it goes.
    ReloadModel(file);
    mModels[key] = {file.Path, *stamp};
    changed = true;
  }
  for (auto noted = mModels.begin(); noted != mModels.end();) {
    if (listed.count(noted->first) == 0) {
      // Must come before the erase, which destroys the key passed here.
      RemoveModel(noted->first);
      noted = mModels.erase(noted);
      changed = true;
    } else {
      ++noted;
    }
  }
  return changed;
}
