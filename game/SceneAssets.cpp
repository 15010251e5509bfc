#include "game/SceneAssets.h"

#include "game/ObjectLibrary.h"
#include "platform/Directory.h"
#include "render/FusewickTextureManager.h"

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
