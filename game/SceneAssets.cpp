#include "game/SceneAssets.h"

#include "game/ObjectLibrary.h"
#include "platform/Directory.h"
#include "platform/GameFolder.h"
#include "render/FusewickTextureManager.h"

#include <algorithm>
#include <memory>

bool LoadSceneAssets(const std::vector<std::string>& folders, bool compressTextures) {
  std::vector<std::string> existing;
  std::copy_if(folders.begin(), folders.end(), std::back_inserter(existing),
               [](const std::string& folder) { return platform::DirectoryExists(folder); });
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
