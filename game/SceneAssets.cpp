#include "game/SceneAssets.h"

#include "game/ObjectLibrary.h"
#include "platform/Directory.h"
#include "platform/GameFolder.h"
#include "render/FusewickTextureManager.h"
#include "render/TextureNames.h"

#include <algorithm>
#include <memory>

namespace {

std::vector<std::string> ExistingFolders(const std::vector<std::string>& folders) {
  std::vector<std::string> existing;
  std::copy_if(folders.begin(), folders.end(), std::back_inserter(existing),
               [](const std::string& folder) { return platform::DirectoryExists(folder); });
  return existing;
}

}  // namespace

bool LoadSceneAssets(const std::vector<std::string>& folders, bool compressTextures) {
  const std::vector<std::string> existing = ExistingFolders(folders);
  if (existing.empty()) {
    return false;
  }
  if (!render::TextureManager) {
    render::TextureManager = std::make_unique<render::TTextureManager>();
  }
  // The texture registry finds the last texture of a name, so the later folder is scanned later.
  for (const std::string& folder : existing) {
    for (const platform::TextureScan& scan : platform::kTextureScans) {
      const std::string path = platform::JoinPath(folder, scan.folder);
      if (platform::DirectoryExists(path)) {
        render::TextureManager->AddTextureFolder(path, scan.mask, compressTextures);
      }
    }
  }
  LoadObjectFolders(existing);
  return true;
}

std::optional<TAssetNames> ListSceneAssetNames(const std::vector<std::string>& folders) {
  const std::vector<std::string> existing = ExistingFolders(folders);
  if (existing.empty()) {
    return std::nullopt;
  }
  // Only regular files register, as in the registry and the model loader.
  TAssetNames names;
  for (const std::string& folder : existing) {
    for (const platform::TextureScan& scan : platform::kTextureScans) {
      const std::string path = platform::JoinPath(folder, scan.folder);
      if (!platform::DirectoryExists(path)) {
        continue;
      }
      for (const platform::DirectoryEntry& entry : platform::ListAssetFolder(path, scan.mask)) {
        if (platform::FileExists(platform::JoinPath(path, entry.diskName))) {
          names.Textures.push_back(render::TextureShortName(entry.name));
        }
      }
    }
  }
  for (const platform::ListedFile& file :
       platform::MergedListing(existing, platform::kObjectFolder, platform::kObjectMask)) {
    if (platform::FileExists(file.Path)) {
      names.Models.push_back(file.Name);
    }
  }
  return names;
}
