#include "game/SceneAssets.h"

#include "game/ObjectLibrary.h"
#include "platform/Directory.h"
#include "render/FusewickTextureManager.h"

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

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

TSceneAssetLoad::TSceneAssetLoad(const std::string& folder)
    : mFolder(folder), mExists(platform::DirectoryExists(folder)) {
  if (!mExists) {
    return;
  }
  std::vector<render::TextureFile> files;
  try {
    for (const TextureScan& scan : kTextureScans) {
      const std::string path = platform::JoinPath(folder, scan.folder);
      if (platform::DirectoryExists(path)) {
        std::vector<render::TextureFile> listed = render::ListTextureFolder(path, scan.mask);
        files.insert(files.end(), std::make_move_iterator(listed.begin()),
                     std::make_move_iterator(listed.end()));
      }
    }
  } catch (...) {
    // Raised by Finish, after what was listed before it.
    mListingError = std::current_exception();
  }
  mTextures = std::make_unique<render::TDecodedTextures>(std::move(files));
}

bool TSceneAssetLoad::Finish(bool compressTextures) {
  if (!mExists) {
    return false;
  }
  if (!render::TextureManager) {
    render::TextureManager = std::make_unique<render::TTextureManager>();
  }
  render::TextureManager->AddDecoded(*mTextures, compressTextures);
  if (mListingError) {
    std::rethrow_exception(mListingError);
  }
  LoadObjectFolder(platform::JoinPath(mFolder, kObjectFolder));
  return true;
}

bool LoadSceneAssets(const std::string& folder, bool compressTextures) {
  return TSceneAssetLoad(folder).Finish(compressTextures);
}
