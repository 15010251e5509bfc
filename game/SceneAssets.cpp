#include "game/SceneAssets.h"

#include "game/ObjectLibrary.h"
#include "platform/Directory.h"
#include "render/FusewickTextureManager.h"
#include "render/TextureNames.h"

#include <memory>

namespace {

struct TextureScan {
  const char* folder;
  const char* mask;
};

// The editor's start-up order: the palette textures first, then objects, specials and caustics.
constexpr TextureScan kTextureScans[] = {
    {"textures", "*.jpg"},
    {"textures/objekte", "*.tga"},
    {"textures/objekte", "*.bmp"},
    {"textures/objekte", "*.jpg"},
    {"textures/special", "*.tga"},
    {"textures/special", "*.jpg"},
    {"textures/special/caustics", "*.jpg"},
};

constexpr const char* kObjectFolder = "3ds/objekte";

}  // namespace

bool LoadSceneAssets(const std::string& folder, bool compressTextures) {
  if (!platform::DirectoryExists(folder)) {
    return false;
  }
  if (!render::TextureManager) {
    render::TextureManager = std::make_unique<render::TTextureManager>();
  }
  for (const TextureScan& scan : kTextureScans) {
    const std::string path = platform::JoinPath(folder, scan.folder);
    if (platform::DirectoryExists(path)) {
      render::TextureManager->AddTextureFolder(path, scan.mask, compressTextures);
    }
  }
  LoadObjectFolder(platform::JoinPath(folder, kObjectFolder));
  return true;
}

std::optional<TAssetNames> ListSceneAssetNames(const std::string& folder) {
  if (!platform::DirectoryExists(folder)) {
    return std::nullopt;
  }
  // Only regular files register, as in the registry and the model loader.
  auto files = [](const std::string& path, const char* mask) {
    std::vector<std::string> names;
    if (platform::DirectoryExists(path)) {
      for (const platform::DirectoryEntry& entry : platform::ListDirectory(path, mask)) {
        if (platform::FileExists(platform::JoinPath(path, entry.diskName))) {
          names.push_back(entry.name);
        }
      }
    }
    return names;
  };
  TAssetNames names;
  for (const TextureScan& scan : kTextureScans) {
    for (const std::string& file : files(platform::JoinPath(folder, scan.folder), scan.mask)) {
      names.Textures.push_back(render::TextureShortName(file));
    }
  }
  names.Models = files(platform::JoinPath(folder, kObjectFolder), "*.3ds");
  return names;
}
